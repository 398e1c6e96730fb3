#include "Model.h"

#include <tiny_gltf.h>

#include <filesystem>
#include <algorithm>
#include <cstring>
#include <functional>

#include <glm/gtc/type_ptr.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/matrix_decompose.hpp>

#include "Image.h"
#include "MeshRenderer.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"

namespace engine {

namespace {

// glTF's +x is the model's left; ours is its right.
glm::vec3 Mirror(glm::vec3 v) { return {-v.x, v.y, v.z}; }
glm::quat Mirror(glm::quat q) { return {q.w, q.x, -q.y, -q.z}; }

// One accessor's elements as floats, `width` per element; empty (with a line) when the
// accessor points outside its buffer or is not of floats.
std::vector<float> ReadFloats(const tinygltf::Model& m, int index, int width, const std::string& where) {
    if (index < 0 || static_cast<size_t>(index) >= m.accessors.size()) return {};
    const tinygltf::Accessor& a = m.accessors[static_cast<size_t>(index)];
    if (a.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT || tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type)) != width ||
        a.bufferView < 0 || static_cast<size_t>(a.bufferView) >= m.bufferViews.size()) {
        Log::Warning(where + ": an attribute of an unexpected kind is left out");
        return {};
    }
    const tinygltf::BufferView& view = m.bufferViews[static_cast<size_t>(a.bufferView)];
    if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= m.buffers.size()) return {};
    const auto& data = m.buffers[static_cast<size_t>(view.buffer)].data;
    size_t element = sizeof(float) * static_cast<size_t>(width);
    size_t stride = view.byteStride ? view.byteStride : element;
    size_t start = view.byteOffset + a.byteOffset;
    if (a.count > 0 && (start + stride * (a.count - 1) + element > data.size() ||
                        start + stride * (a.count - 1) + element > view.byteOffset + view.byteLength)) {
        Log::Warning(where + ": an attribute runs past its buffer and is left out");
        return {};
    }
    std::vector<float> out(a.count * static_cast<size_t>(width));
    for (size_t i = 0; i < a.count; ++i) std::memcpy(&out[i * static_cast<size_t>(width)], &data[start + stride * i], element);
    return out;
}

std::vector<uint32_t> ReadIndices(const tinygltf::Model& m, int index, const std::string& where, bool& ok) {
    ok = false;
    if (index < 0 || static_cast<size_t>(index) >= m.accessors.size()) return {};
    const tinygltf::Accessor& a = m.accessors[static_cast<size_t>(index)];
    if (a.bufferView < 0 || static_cast<size_t>(a.bufferView) >= m.bufferViews.size()) return {};
    const tinygltf::BufferView& view = m.bufferViews[static_cast<size_t>(a.bufferView)];
    if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= m.buffers.size()) return {};
    const auto& data = m.buffers[static_cast<size_t>(view.buffer)].data;
    size_t size = 0;
    switch (a.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: size = 1; break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: size = 2; break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: size = 4; break;
        default: Log::Warning(where + ": indices of an unexpected kind"); return {};
    }
    size_t stride = view.byteStride ? view.byteStride : size;
    size_t start = view.byteOffset + a.byteOffset;
    if (a.count > 0 && start + stride * (a.count - 1) + size > data.size()) {
        Log::Warning(where + ": indices run past their buffer");
        return {};
    }
    std::vector<uint32_t> out(a.count);
    for (size_t i = 0; i < a.count; ++i) {
        const unsigned char* p = &data[start + stride * i];
        if (size == 1) out[i] = p[0];
        if (size == 2) out[i] = static_cast<uint32_t>(p[0] | (p[1] << 8));
        if (size == 4) out[i] = static_cast<uint32_t>(p[0] | (p[1] << 8) | (p[2] << 16)) | (static_cast<uint32_t>(p[3]) << 24);
    }
    ok = true;
    return out;
}

// All triangle primitives of a glTF mesh as one mesh with a submesh each.
std::shared_ptr<Mesh> ReadMesh(const tinygltf::Model& m, const tinygltf::Mesh& gm, const std::string& where,
                               std::vector<int>& materials) {
    auto mesh = std::make_shared<Mesh>();
    for (const tinygltf::Primitive& p : gm.primitives) {
        if (p.mode != TINYGLTF_MODE_TRIANGLES) {
            Log::Warning(where + ": a primitive that is not triangles is left out");
            continue;
        }
        auto position = p.attributes.find("POSITION");
        if (position == p.attributes.end()) continue;
        std::vector<float> pos = ReadFloats(m, position->second, 3, where);
        if (pos.empty()) continue;
        size_t count = pos.size() / 3;
        std::vector<float> nor, uv;
        if (auto n = p.attributes.find("NORMAL"); n != p.attributes.end()) nor = ReadFloats(m, n->second, 3, where);
        if (auto t = p.attributes.find("TEXCOORD_0"); t != p.attributes.end()) uv = ReadFloats(m, t->second, 2, where);
        std::vector<uint32_t> idx;
        if (p.indices >= 0) {
            bool ok = false;
            idx = ReadIndices(m, p.indices, where, ok);
            if (!ok) continue;
        } else {
            for (uint32_t i = 0; i < count; ++i) idx.push_back(i);
        }
        auto base = static_cast<uint32_t>(mesh->positions.size());
        for (size_t i = 0; i < count; ++i) {
            mesh->positions.push_back(Mirror(glm::make_vec3(&pos[i * 3])));
            mesh->normals.push_back(nor.size() == pos.size() ? Mirror(glm::make_vec3(&nor[i * 3])) : glm::vec3(0, 1, 0));
            mesh->uvs.push_back(uv.size() == count * 2 ? glm::make_vec2(&uv[i * 2]) : glm::vec2(0.0f));
        }
        Submesh sub{static_cast<uint32_t>(mesh->indices.size()), 0};
        for (size_t i = 0; i + 2 < idx.size(); i += 3) {
            if (idx[i] >= count || idx[i + 1] >= count || idx[i + 2] >= count) continue;
            // Mirroring turns the winding over; swapping two corners turns it back.
            mesh->indices.insert(mesh->indices.end(), {base + idx[i], base + idx[i + 2], base + idx[i + 1]});
        }
        sub.indexCount = static_cast<uint32_t>(mesh->indices.size()) - sub.firstIndex;
        mesh->submeshes.push_back(sub);
        materials.push_back(p.material);
        if (nor.size() != pos.size()) mesh->RecalculateNormals();
    }
    if (mesh->submeshes.empty()) return nullptr;
    return mesh;
}

std::shared_ptr<Material> ReadMaterial(const tinygltf::Model& m, const tinygltf::Material& gm, const std::string& path) {
    auto out = std::make_shared<Material>();
    out->name = gm.name;
    const auto& f = gm.pbrMetallicRoughness.baseColorFactor;
    if (f.size() == 4) out->color = glm::vec4(f[0], f[1], f[2], f[3]);
    if (gm.alphaMode == "OPAQUE") out->color.a = 1.0f;
    if (gm.emissiveFactor.size() == 3) out->emission = glm::vec3(gm.emissiveFactor[0], gm.emissiveFactor[1], gm.emissiveFactor[2]);
    int texture = gm.pbrMetallicRoughness.baseColorTexture.index;
    if (texture >= 0 && static_cast<size_t>(texture) < m.textures.size()) {
        int source = m.textures[static_cast<size_t>(texture)].source;
        if (source >= 0 && static_cast<size_t>(source) < m.images.size()) {
            const tinygltf::Image& gi = m.images[static_cast<size_t>(source)];
            int channels = gi.component;
            size_t pixels = static_cast<size_t>(std::max(gi.width, 0)) * static_cast<size_t>(std::max(gi.height, 0));
            if (gi.bits == 8 && (channels == 3 || channels == 4) && pixels > 0 &&
                gi.image.size() == pixels * static_cast<size_t>(channels)) {
                auto image = std::make_shared<Image>();
                image->width = gi.width;
                image->height = gi.height;
                image->rgba.resize(pixels * 4);
                for (size_t i = 0; i < pixels; ++i) {
                    for (int c = 0; c < 4; ++c) {
                        image->rgba[i * 4 + static_cast<size_t>(c)] =
                            c < channels ? gi.image[i * static_cast<size_t>(channels) + static_cast<size_t>(c)] : 255;
                    }
                }
                out->texture = path + "#image" + std::to_string(source);
                Resources::Register<Image>(out->texture, image);
            } else {
                Log::Warning("model " + path + ": the picture of material " + gm.name + " cannot be used");
            }
        }
    }
    return out;
}

}  // namespace

std::shared_ptr<Model> Model::ReadFile(const std::string& file, const std::string& path) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model gm;
    std::string err, warn;
    bool binary = std::filesystem::path(file).extension() == ".glb";
    bool ok = binary ? loader.LoadBinaryFromFile(&gm, &err, &warn, file) : loader.LoadASCIIFromFile(&gm, &err, &warn, file);
    if (!warn.empty()) Log::Warning("model " + path + ": " + warn);
    if (!ok) {
        Log::Error("model " + path + " cannot be read" + (err.empty() ? std::string() : ": " + err));
        return nullptr;
    }
    auto model = std::make_shared<Model>();
    model->path = path;
    for (const tinygltf::Material& gmat : gm.materials) model->materials.push_back(ReadMaterial(gm, gmat, path));
    model->nodes.resize(gm.nodes.size());
    for (size_t i = 0; i < gm.nodes.size(); ++i) {
        const tinygltf::Node& g = gm.nodes[i];
        Node& n = model->nodes[i];
        n.name = g.name;
        if (g.matrix.size() == 16) {
            glm::dmat4 dm = glm::make_mat4(g.matrix.data());
            glm::vec3 skew;
            glm::vec4 perspective;
            glm::quat rotation;
            glm::decompose(glm::mat4(dm), n.scale, rotation, n.position, skew, perspective);
            n.position = Mirror(n.position);
            n.rotation = Mirror(rotation);
        } else {
            if (g.translation.size() == 3) n.position = Mirror(glm::vec3(g.translation[0], g.translation[1], g.translation[2]));
            if (g.rotation.size() == 4) {
                n.rotation = Mirror(glm::quat(static_cast<float>(g.rotation[3]), static_cast<float>(g.rotation[0]),
                                              static_cast<float>(g.rotation[1]), static_cast<float>(g.rotation[2])));
            }
            if (g.scale.size() == 3) n.scale = glm::vec3(g.scale[0], g.scale[1], g.scale[2]);
        }
        if (g.mesh >= 0 && static_cast<size_t>(g.mesh) < gm.meshes.size()) {
            n.mesh = ReadMesh(gm, gm.meshes[static_cast<size_t>(g.mesh)], "model " + path + ", node " + g.name, n.materials);
        }
        for (int c : g.children) {
            if (c >= 0 && static_cast<size_t>(c) < gm.nodes.size() && c != static_cast<int>(i)) n.children.push_back(c);
        }
    }
    int scene = gm.defaultScene >= 0 ? gm.defaultScene : 0;
    if (static_cast<size_t>(scene) < gm.scenes.size()) {
        for (int r : gm.scenes[static_cast<size_t>(scene)].nodes) {
            if (r >= 0 && static_cast<size_t>(r) < gm.nodes.size()) model->roots.push_back(r);
        }
    }
    return model;
}

std::shared_ptr<Model> Model::Load(const std::string& path) {
    if (auto kept = Resources::Load<Model>(path)) return kept;
    std::string file = Assets::Path(path);
    if (!std::filesystem::exists(file)) {
        Log::Error("model " + path + " is missing (looked for " + file + ")");
        return nullptr;
    }
    auto model = ReadFile(file, path);
    if (model) Resources::Register<Model>(path, model);
    return model;
}

bool Model::HasNode(const std::string& name) const {
    return std::any_of(nodes.begin(), nodes.end(), [&](const Node& n) { return n.name == name; });
}

SceneObject& Model::Spawn(Transform* parent) const {
    World& world = World::Get();
    SceneObject& holder = world.CreateObject(std::filesystem::path(path).stem().string(), parent);
    std::vector<std::shared_ptr<Material>> own;
    for (const auto& m : materials) own.push_back(std::make_shared<Material>(*m));
    auto fallback = std::make_shared<Material>();
    // A file whose node tree loops would never end; each node is built once.
    std::vector<bool> built(nodes.size(), false);
    std::function<void(int, Transform*)> build = [&](int index, Transform* under) {
        if (built[static_cast<size_t>(index)]) return;
        built[static_cast<size_t>(index)] = true;
        const Node& n = nodes[static_cast<size_t>(index)];
        SceneObject& o = world.CreateObject(n.name, under);
        o.transform().SetLocalPosition(n.position);
        o.transform().SetLocalRotation(n.rotation);
        o.transform().SetLocalScale(n.scale);
        if (n.mesh) {
            auto* r = o.AddComponent<MeshRenderer>();
            r->mesh = n.mesh;
            for (int m : n.materials) {
                r->materials.push_back(m >= 0 && static_cast<size_t>(m) < own.size() ? own[static_cast<size_t>(m)] : fallback);
            }
        }
        for (int c : n.children) build(c, &o.transform());
    };
    for (int r : roots) build(r, &holder.transform());
    return holder;
}

SceneObject* FindModelNode(SceneObject& holder, const std::string& model, const std::string& node) {
    std::function<SceneObject*(Transform&)> find = [&](Transform& t) -> SceneObject* {
        for (Transform* c : t.Children()) {
            if (c->sceneObject().name == node) return &c->sceneObject();
            if (SceneObject* below = find(*c)) return below;
        }
        return nullptr;
    };
    SceneObject* found = find(holder.transform());
    if (!found) Log::Error("model " + model + " has no node \"" + node + "\"");
    return found;
}

}  // namespace engine
