/*
 * Turns a glTF file, text or binary, into a Model and builds scene objects from it. Bytes pass
 * through ReadGltf, which checks the JSON with CheckDocument before tinygltf parses it; ReadBytes
 * then copies materials, nodes and meshes out, mirroring x on the way. Accessor data goes through
 * ReadAccessor, where each range is tested before it is read. Nodes, materials and children refer
 * to one another by index, so the lists keep the file's order. Load keeps the outcome, good or
 * bad, in the world's resources, and Spawn can then be called for each copy wanted.
 */
#include "Model.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <string_view>

#include <glm/gtc/type_ptr.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/matrix_decompose.hpp>

#include "Image.h"
#include "MeshRenderer.h"
#include "platform/core/FileRead.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/json/JsonNumbers.h"
#include "platform/json/OutsideJson.h"
#include "platform/ui/SpriteDecode.h"

namespace engine {

namespace {

// glTF's +x is the model's left; ours is its right.
glm::vec3 Mirror(glm::vec3 v) { return {-v.x, v.y, v.z}; }
// Under a mirror in x a turn about x stays as it is, while turns about y and z change direction. A
// quarter turn about y, (w 0.707, y 0.707), becomes (w 0.707, y -0.707). Positions, normals and
// rotations must all be mirrored together, or child nodes would land in the wrong place.
glm::quat Mirror(glm::quat q) { return {q.w, q.x, -q.y, -q.z}; }

constexpr size_t kMaxElements = size_t{1} << 20;  // of one accessor; the game's models have thousands
// The extensions a file may require and still be read: quantized attributes are read below.
const std::set<std::string, std::less<>> kReadableExtensions = {"KHR_mesh_quantization"};

// A double from the file as a float: out of range it would be undefined, so it is held at the
// largest float (a nonsense size, but a defined one).
float ToFloat(double v) {
    // Held as a double, so the clamp is done before the narrowing: 1e300 comes out as about
    // 3.4e38.
    constexpr double kMax = std::numeric_limits<float>::max();
    // NaN is tested first because std::clamp would hand it back unchanged: every comparison with
    // it is false.
    return std::isnan(v) ? 0.0f : static_cast<float>(std::clamp(v, -kMax, kMax));
}

// Whether `count` elements of `element` bytes, `stride` apart from `offset`, lie within `size`
// bytes. Worked by division, so no product of outside numbers can overflow.
bool Fits(size_t size, size_t offset, size_t count, size_t stride, size_t element) {
    // Must come before the subtraction below, which would wrap round to a huge room if the offset
    // lay past the end.
    if (offset > size) return false;
    // No elements take no bytes, so only the offset matters, and count - 1 below cannot wrap.
    if (count == 0) return true;
    size_t room = size - offset;
    // The last element needs only its own bytes, not a whole stride. With 28 bytes of room, a
    // stride of 16 and elements of 12, (28 - 12) / 16 is 1, so two elements fit: bytes 0 to 11 and
    // 16 to 27. The first two tests guard the subtraction and the division.
    return element <= room && stride > 0 && count - 1 <= (room - element) / stride;
}

// Zero stands for a type that is not read here, such as a double; ReadAccessor refuses an accessor
// on that answer, so Component is not reached with such a type.
size_t ComponentBytes(int type) {
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return 1;
        case TINYGLTF_COMPONENT_TYPE_SHORT:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return 2;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return 4;
        default: return 0;
    }
}

// The kinds glTF allows for indices, a primitive's or a sparse accessor's: unsigned only.
bool IsIndexType(int type) {
    return type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE || type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ||
           type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
}

// One component, little-endian as glTF stores it; a normalized integer is scaled to 0..1 (or
// -1..1 when signed), as the file's quantized positions, normals and texture places mean it.
double Component(const unsigned char* p, int type, bool normalized) {
    // Put together byte by byte, so neither the alignment of p nor the byte order of the machine
    // matters. The caller must already have checked that the whole component lies within its view.
    uint32_t u = p[0];
    if (ComponentBytes(type) >= 2) u |= static_cast<uint32_t>(p[1]) << 8;
    if (ComponentBytes(type) == 4) u |= static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: {
            auto v = static_cast<int8_t>(u);
            // The signed range has one more value below zero than above: -128 / 127 is about
            // -1.008, so it is held at -1.
            return normalized ? std::max(v / 127.0, -1.0) : v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return normalized ? u / 255.0 : u;
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
            auto v = static_cast<int16_t>(u);
            // As for the byte: -32768 / 32767 falls just below -1 and is held there.
            return normalized ? std::max(v / 32767.0, -1.0) : v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return normalized ? u / 65535.0 : u;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return normalized ? u / 4294967295.0 : u;
        default: {
            // Floats are what is left once the callers have checked the type. The bits are copied
            // as they are, not converted from the number in u.
            float f;
            std::memcpy(&f, &u, sizeof f);
            return f;
        }
    }
}

// A window on memory that the tinygltf model owns: it must not outlive that model or a change to
// its buffers.
struct Bytes {
    const unsigned char* data = nullptr;
    size_t size = 0;
};

// The bytes a buffer view covers; nothing, with a line, when they are not all in its buffer.
std::optional<Bytes> ViewBytes(const tinygltf::Model& m, int index, const std::string& where) {
    // The sign is tested before the cast, as a negative index would turn into a huge size_t.
    if (index < 0 || static_cast<size_t>(index) >= m.bufferViews.size()) {
        Log::Warning(where + ": an accessor names a buffer view the file lacks");
        return std::nullopt;
    }
    const tinygltf::BufferView& view = m.bufferViews[static_cast<size_t>(index)];
    if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= m.buffers.size()) return std::nullopt;
    const tinygltf::Buffer& buffer = m.buffers[static_cast<size_t>(view.buffer)];
    // A meshopt fallback buffer holds nothing: its data would only come from decompressing.
    if (auto ext = buffer.extensions.find("EXT_meshopt_compression"); ext != buffer.extensions.end()) {
        Log::Warning(where + ": data compressed with meshopt, which this game does not read, is left out");
        return std::nullopt;
    }
    // One element of byteLength bytes, so this asks whether the view as a whole lies in the
    // buffer. It is measured against the bytes really loaded, not the length the file declares.
    if (!Fits(buffer.data.size(), view.byteOffset, 1, 1, view.byteLength)) {
        Log::Warning(where + ": a buffer view runs past its buffer and is left out");
        return std::nullopt;
    }
    return Bytes{buffer.data.data() + view.byteOffset, view.byteLength};
}

// One accessor's components, `width` to an element, as numbers: dense from its view (or
// zeros without one), then its sparse substitutions. Nothing, with a line, when it is of
// another shape or any of it lies outside its view.
std::optional<std::vector<double>> ReadAccessor(const tinygltf::Model& m, int index, int width, const std::string& where) {
    // Also the way out for an index of -1, without a line in the log.
    if (index < 0 || static_cast<size_t>(index) >= m.accessors.size()) return std::nullopt;
    const tinygltf::Accessor& a = m.accessors[static_cast<size_t>(index)];
    const size_t componentBytes = ComponentBytes(a.componentType);
    // The width must match exactly: a four-part attribute asked for with width 3 is refused, not
    // cut short.
    if (componentBytes == 0 || tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type)) != width) {
        Log::Warning(where + ": an attribute of an unexpected kind is left out");
        return std::nullopt;
    }
    // Checked before the memory is taken: an accessor without a view has no bytes to back its
    // count, so a tiny file could otherwise ask for any amount. At the cap, three components an
    // element come to 24 MiB of doubles.
    if (a.count > kMaxElements) {
        Log::Warning(where + ": an accessor of " + std::to_string(a.count) + " elements, above the cap of " +
                     std::to_string(kMaxElements) + ", is left out");
        return std::nullopt;
    }
    const size_t w = static_cast<size_t>(width);
    const size_t element = componentBytes * w;
    // Starts as zeros, which is what glTF gives an accessor without a buffer view; sparse
    // substitutions then go on top.
    std::vector<double> out(a.count * w, 0.0);
    if (a.bufferView >= 0) {
        auto view = ViewBytes(m, a.bufferView, where);
        if (!view) return std::nullopt;
        size_t stride = m.bufferViews[static_cast<size_t>(a.bufferView)].byteStride;
        // A stride of 0 means the elements are packed end to end, so three floats are 12 bytes
        // apart.
        if (stride == 0) stride = element;
        // Measured against the view, not the buffer, so an accessor cannot read on into the data
        // of a neighbouring view.
        if (!Fits(view->size, a.byteOffset, a.count, stride, element)) {
            Log::Warning(where + ": an attribute runs past its buffer and is left out");
            return std::nullopt;
        }
        for (size_t i = 0; i < a.count; ++i) {
            const unsigned char* at = view->data + a.byteOffset + stride * i;
            for (size_t c = 0; c < w; ++c) out[i * w + c] = Component(at + c * componentBytes, a.componentType, a.normalized);
        }
    }
    if (a.sparse.isSparse) {
        const auto& sparse = a.sparse;
        const size_t indexBytes = ComponentBytes(sparse.indices.componentType);
        auto indices = ViewBytes(m, sparse.indices.bufferView, where);
        auto values = ViewBytes(m, sparse.values.bufferView, where);
        // The count and offsets are signed in tinygltf, so negatives are refused before the casts
        // below make them huge. The index type is settled here too, so indexBytes is 1, 2 or 4
        // from here on.
        if (sparse.count < 0 || static_cast<size_t>(sparse.count) > a.count || sparse.indices.byteOffset < 0 ||
            sparse.values.byteOffset < 0 || !IsIndexType(sparse.indices.componentType) || !indices || !values) {
            Log::Warning(where + ": a sparse accessor of an unexpected kind is left out");
            return std::nullopt;
        }
        const auto count = static_cast<size_t>(sparse.count);
        const auto indexAt = static_cast<size_t>(sparse.indices.byteOffset);
        const auto valueAt = static_cast<size_t>(sparse.values.byteOffset);
        // Sparse indices and values are read as packed, so the stride is the element's own size.
        // Any stride of the dense view does not apply to them.
        if (!Fits(indices->size, indexAt, count, indexBytes, indexBytes) || !Fits(values->size, valueAt, count, element, element)) {
            Log::Warning(where + ": a sparse accessor runs past its buffer and is left out");
            return std::nullopt;
        }
        for (size_t i = 0; i < count; ++i) {
            auto target = static_cast<size_t>(Component(indices->data + indexAt + i * indexBytes, sparse.indices.componentType, false));
            // The target comes from the file and is used to write into out, so it is held to the
            // accessor's count. One bad index gives up the whole accessor, including what was
            // already substituted.
            if (target >= a.count) {
                Log::Warning(where + ": a sparse accessor changes an element it does not have and is left out");
                return std::nullopt;
            }
            for (size_t c = 0; c < w; ++c) {
                out[target * w + c] = Component(values->data + valueAt + i * element + c * componentBytes, a.componentType, a.normalized);
            }
        }
    }
    return out;
}

// An attribute's elements as floats, `width` per element; empty (with a line) when it cannot be read.
std::vector<float> ReadFloats(const tinygltf::Model& m, int index, int width, const std::string& where) {
    auto numbers = ReadAccessor(m, index, width, where);
    // An accessor of no elements gives an empty list as well, so callers treat it like one that
    // cannot be read.
    if (!numbers) return {};
    std::vector<float> out(numbers->size());
    std::transform(numbers->begin(), numbers->end(), out.begin(), ToFloat);
    return out;
}

// An empty list can be a proper answer, so `ok` tells it from a failure. It starts false and turns
// true only when every index has been read.
std::vector<uint32_t> ReadIndices(const tinygltf::Model& m, int index, const std::string& where, bool& ok) {
    ok = false;
    if (index < 0 || static_cast<size_t>(index) >= m.accessors.size()) return {};
    // ReadAccessor would take signed and float components too. Ruling them out here keeps negative
    // values from the cast to uint32_t below, which would be undefined for them.
    if (!IsIndexType(m.accessors[static_cast<size_t>(index)].componentType)) {
        Log::Warning(where + ": indices of an unexpected kind");
        return {};
    }
    auto numbers = ReadAccessor(m, index, 1, where);
    if (!numbers) return {};
    std::vector<uint32_t> out(numbers->size());
    // Whole numbers of at most 32 bits, so each is exact as a double.
    std::transform(numbers->begin(), numbers->end(), out.begin(), [](double v) { return static_cast<uint32_t>(v); });
    ok = true;
    return out;
}

// All triangle primitives of a glTF mesh as one mesh with a submesh each.
std::shared_ptr<Mesh> ReadMesh(const tinygltf::Model& m, const tinygltf::Mesh& gm, const std::string& where,
                               std::vector<int>& materials) {
    auto mesh = std::make_shared<Mesh>();
    for (const tinygltf::Primitive& p : gm.primitives) {
        // Each reason to skip a primitive is settled before its first vertex is appended, so a
        // skipped one leaves nothing in the mesh or in the list of materials.
        if (p.mode != TINYGLTF_MODE_TRIANGLES) {
            Log::Warning(where + ": a primitive that is not triangles is left out");
            continue;
        }
        auto position = p.attributes.find("POSITION");
        if (position == p.attributes.end()) continue;
        // A Draco primitive may also carry its data uncompressed, and is then read as usual. Only
        // when the positions have no view is it skipped: ReadAccessor would give zeros, and each
        // vertex would sit at the origin.
        if (p.extensions.count("KHR_draco_mesh_compression") && position->second >= 0 &&
            static_cast<size_t>(position->second) < m.accessors.size() &&
            m.accessors[static_cast<size_t>(position->second)].bufferView < 0) {
            Log::Warning(where + ": a primitive compressed with Draco, which this game does not read, is left out");
            continue;
        }
        std::vector<float> pos = ReadFloats(m, position->second, 3, where);
        if (pos.empty()) continue;
        // The positions decide the number of vertices; normals and texture places count only if
        // they have exactly as many.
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
            // Without indices the vertices are taken in order, three to a triangle: 0, 1, 2, then
            // 3, 4, 5.
            for (uint32_t i = 0; i < count; ++i) idx.push_back(i);
        }
        // The primitives share one vertex list, but each counts its indices from 0. If 24 vertices
        // are there already, index 5 of this primitive becomes 29.
        auto base = static_cast<uint32_t>(mesh->positions.size());
        for (size_t i = 0; i < count; ++i) {
            mesh->positions.push_back(Mirror(glm::make_vec3(&pos[i * 3])));
            // All three arrays get an entry for each vertex even when an attribute is absent or of
            // another length, so one index serves them all.
            mesh->normals.push_back(nor.size() == pos.size() ? Mirror(glm::make_vec3(&nor[i * 3])) : glm::vec3(0, 1, 0));
            mesh->uvs.push_back(uv.size() == count * 2 ? glm::make_vec2(&uv[i * 2]) : glm::vec2(0.0f));
        }
        Submesh sub{static_cast<uint32_t>(mesh->indices.size()), 0};
        // One or two indices left over at the end make no triangle and are dropped.
        for (size_t i = 0; i + 2 < idx.size(); i += 3) {
            // Tested against this primitive's own count, before base is added. An index beyond it
            // would otherwise pick a later primitive's vertex or none at all.
            if (idx[i] >= count || idx[i + 1] >= count || idx[i + 2] >= count) continue;
            // Mirroring turns the winding over; swapping two corners turns it back.
            mesh->indices.insert(mesh->indices.end(), {base + idx[i], base + idx[i + 2], base + idx[i + 1]});
        }
        // Counted from what was really appended, since triangles may have been dropped above.
        sub.indexCount = static_cast<uint32_t>(mesh->indices.size()) - sub.firstIndex;
        mesh->submeshes.push_back(sub);
        // One entry for each submesh, in the same order, because MeshRenderer pairs submesh i with
        // material i. A primitive without a material keeps its -1 here, and Spawn puts the
        // fallback in its place.
        materials.push_back(p.material);
        if (nor.size() != pos.size()) mesh->RecalculateNormals();
    }
    // Null rather than an empty mesh, so Spawn gives the node an object but no renderer.
    if (mesh->submeshes.empty()) return nullptr;
    return mesh;
}

// Takes over the base colour, emission and base colour picture. The material holds only the
// picture's name; the pixels go into `pictures`, which Spawn registers under that same name.
std::shared_ptr<Material> ReadMaterial(const tinygltf::Model& m, const tinygltf::Material& gm, const std::string& path,
                                       std::vector<std::pair<std::string, std::shared_ptr<Image>>>& pictures) {
    auto out = std::make_shared<Material>();
    out->name = gm.name;
    const auto& f = gm.pbrMetallicRoughness.baseColorFactor;
    if (f.size() == 4) out->color = glm::vec4(ToFloat(f[0]), ToFloat(f[1]), ToFloat(f[2]), ToFloat(f[3]));
    // In an opaque glTF material alpha has no meaning, so a factor of 0.3 left in the file must
    // not make it see-through.
    if (gm.alphaMode == "OPAQUE") out->color.a = 1.0f;
    const auto& e = gm.emissiveFactor;
    if (e.size() == 3) out->emission = glm::vec3(ToFloat(e[0]), ToFloat(e[1]), ToFloat(e[2]));
    int texture = gm.pbrMetallicRoughness.baseColorTexture.index;
    if (texture >= 0 && static_cast<size_t>(texture) < m.textures.size()) {
        int source = m.textures[static_cast<size_t>(texture)].source;
        if (source >= 0 && static_cast<size_t>(source) < m.images.size()) {
            const tinygltf::Image& gi = m.images[static_cast<size_t>(source)];
            int channels = gi.component;
            // Negative sizes count as 0 before the cast, so a picture that was never decoded has
            // no pixels and fails the test below.
            size_t pixels = static_cast<size_t>(std::max(gi.width, 0)) * static_cast<size_t>(std::max(gi.height, 0));
            // The byte count must match exactly, since the loop below reads pixels times channels
            // bytes without further checks. A picture that DecodePicture left out ends in the else
            // branch.
            if (gi.bits == 8 && (channels == 3 || channels == 4) && pixels > 0 &&
                gi.image.size() == pixels * static_cast<size_t>(channels)) {
                auto image = std::make_shared<Image>();
                image->width = gi.width;
                image->height = gi.height;
                image->rgba.resize(pixels * 4);
                // Three channels are widened to four with full alpha: 10, 20, 30 becomes 10, 20,
                // 30, 255.
                for (size_t i = 0; i < pixels; ++i) {
                    for (int c = 0; c < 4; ++c) {
                        image->rgba[i * 4 + static_cast<size_t>(c)] =
                            c < channels ? gi.image[i * static_cast<size_t>(channels) + static_cast<size_t>(c)] : 255;
                    }
                }
                // Made from the model's path and the image's index, so materials that use the same
                // image come to the same name, and images of different models stay apart.
                out->texture = path + "#image" + std::to_string(source);
                pictures.emplace_back(out->texture, image);
            } else {
                Log::Warning("model " + path + ": the picture of material " + gm.name + " cannot be used");
            }
        }
    }
    return out;
}

// A file named by a model must lie in or below the model's folder: a plain relative path, no
// "..", no scheme, and no escapes (tinygltf decodes %2e%2e into "..").
bool InsideFolder(const std::string& uri) {
    // The backslash and the colon are refused on every platform, which covers Windows separators,
    // drive letters and schemes alike.
    if (uri.empty() || uri[0] == '/' || uri.find_first_of("%\\:") != std::string::npos) return false;
    // Whole parts are compared, so "a..b.png" passes while "tex/../../b.png" does not.
    for (const auto& part : std::filesystem::path(uri)) {
        if (part == "..") return false;
    }
    return true;
}

// A data URI carries its content in itself, so no file is opened for it. Written in other letter
// case it is not recognised here, and InsideFolder then refuses it for its colon.
bool IsDataUri(const std::string& uri) { return uri.rfind("data:", 0) == 0; }

// Three outcomes: `absent` when the key is missing, the number when it is whole and in range, and
// nothing when it is there but unusable. Callers must not take the last for the first.
std::optional<uint64_t> Whole(const nlohmann::json& o, const char* key, uint64_t absent) {
    auto it = o.find(key);
    if (it == o.end()) return absent;
    // Up to 2^53 a double holds each whole number exactly, so nothing has been rounded.
    auto v = JsonWhole(*it, 0, int64_t{1} << 53);
    if (!v) return std::nullopt;
    return static_cast<uint64_t>(*v);
}

// What tinygltf trusts and must not: the extensions a file requires, the files it names, and
// the ranges of its buffer views (it decodes a picture straight from its view, unchecked).
// Empty when the file may be handed to it, else why not.
std::string CheckDocument(const nlohmann::json& doc, bool binary, size_t binSize) {
    if (!doc.is_object()) return "it is not a glTF record";
    if (auto required = doc.find("extensionsRequired"); required != doc.end()) {
        if (!required->is_array()) return "its extensionsRequired is not a list";
        for (const auto& name : *required) {
            if (!name.is_string()) return "its extensionsRequired holds " + JsonShort(name, 40);
            if (!kReadableExtensions.count(name.get<std::string>())) {
                return "it needs the glTF extension " + JsonShort(name, 60) + ", which this game does not read";
            }
        }
    }
    // A missing key, or one that is not a list, gives an empty list. The result is a copy, which
    // lives as long as the loop over it.
    auto list = [&](const char* key) {
        auto it = doc.find(key);
        return it != doc.end() && it->is_array() ? *it : nlohmann::json::array();
    };
    std::vector<uint64_t> bufferSizes;
    for (const auto& buffer : list("buffers")) {
        const size_t i = bufferSizes.size();
        // Something other than an object gives nothing and returns on the next line, so
        // buffer.find is not reached for it.
        auto length = buffer.is_object() ? Whole(buffer, "byteLength", 0) : std::nullopt;
        if (!length) return "buffer " + std::to_string(i) + " has no usable byteLength";
        auto uri = buffer.find("uri");
        if (uri == buffer.end()) {
            // In a .glb a buffer without a uri takes its bytes from the binary chunk, so it must
            // fit in there. With no such chunk binSize is 0, and any length is refused.
            if (binary && (*length == 0 || *length > binSize)) return "buffer " + std::to_string(i) + " does not fit the file's data";
        } else if (!uri->is_string() || (!IsDataUri(uri->get<std::string>()) && !InsideFolder(uri->get<std::string>()))) {
            return "buffer " + std::to_string(i) + " names a file outside the model's folder: " + JsonShort(*uri, 60);
        }
        bufferSizes.push_back(*length);
    }
    size_t views = 0;
    for (const auto& view : list("bufferViews")) {
        const std::string name = "buffer view " + std::to_string(views++);
        // A missing buffer index becomes the largest number, which then fails the range test below
        // like any other bad index.
        auto buffer = view.is_object() ? Whole(view, "buffer", UINT64_MAX) : std::nullopt;
        auto offset = view.is_object() ? Whole(view, "byteOffset", 0) : std::nullopt;
        auto length = view.is_object() ? Whole(view, "byteLength", 0) : std::nullopt;
        if (!buffer || *buffer >= bufferSizes.size() || !offset || !length) return name + " names no buffer or range";
        // Read once into plain values: g++ 12 at -O3 takes the optional for unset past the check.
        const uint64_t byteOffset = *offset;
        const uint64_t byteLength = *length;
        // The upper limit is there because a picture's size is passed on as an int, as in
        // DecodePicture: a longer view would not fit in it.
        if (!Fits(bufferSizes[*buffer], byteOffset, 1, 1, byteLength) || byteLength > static_cast<uint64_t>(INT32_MAX)) {
            return name + " runs past its buffer";
        }
    }
    size_t images = 0;
    for (const auto& image : list("images")) {
        const std::string name = "picture " + std::to_string(images++);
        if (!image.is_object()) return name + " is not a record";
        if (auto uri = image.find("uri"); uri != image.end()) {
            if (!uri->is_string() || (!IsDataUri(uri->get<std::string>()) && !InsideFolder(uri->get<std::string>()))) {
                return name + " names a file outside the model's folder: " + JsonShort(*uri, 60);
            }
        }
        // The 0 for a missing key is only a filler: the index is compared with the number of views
        // only when the key is there. A value that is no whole number is refused either way.
        auto view = Whole(image, "bufferView", 0);
        if (!view || (image.contains("bufferView") && *view >= views)) return name + " names a buffer view the file lacks";
    }
    return "";
}

// Pictures inside a model are decoded as every outside picture is: PNG or JPEG only, under
// the pixel cap. One that does not decode leaves its material plain (ReadMaterial says so).
bool DecodePicture(tinygltf::Image* image, const int index, std::string*, std::string* warn, int, int,
                   const unsigned char* bytes, int size, void*) {
    std::string why;
    // The size is tested before the copy, since a negative one would give a range that ends before
    // it begins.
    auto sprite = size > 0 ? DecodeSprite(std::vector<unsigned char>(bytes, bytes + size), &why) : nullptr;
    if (!sprite) {
        if (warn) *warn += "picture " + std::to_string(index) + " is left out: " + (size > 0 ? why : "it is empty") + "\n";
        // True even though nothing was decoded: false would make tinygltf give up the whole model
        // for one bad picture.
        return true;
    }
    image->width = sprite->size.x;
    image->height = sprite->size.y;
    // These values are the ones ReadMaterial asks for, 8 bits and four channels, so the two must
    // change together.
    image->component = 4;
    image->bits = 8;
    image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    image->image = std::move(sprite->rgba);
    return true;
}

// The files a .gltf names are read as every outside file is; nothing is ever written.
tinygltf::FsCallbacks Files() {
    tinygltf::FsCallbacks fs{};
    fs.FileExists = [](const std::string& file, void*) { return std::filesystem::is_regular_file(file); };
    // Handed back as it came: no home folder or environment variable in a name is filled in.
    fs.ExpandFilePath = [](const std::string& file, void*) { return file; };
    fs.ReadWholeFile = [](std::vector<unsigned char>* out, std::string* err, const std::string& file, void*) {
        std::string why;
        auto bytes = ReadFileBytes(file, why);
        if (!bytes) {
            if (err) *err += file + " " + why + "\n";
            return false;
        }
        out->assign(bytes->begin(), bytes->end());
        return true;
    };
    fs.WriteWholeFile = [](std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
        if (err) *err += "a model is never written\n";
        return false;
    };
    return fs;
}

// Little-endian, lowest byte first: 02 00 00 00 is 2. The cast to unsigned char keeps bytes from
// 0x80 up from spreading their sign over the higher bits. The caller must make sure that four
// bytes are there.
uint32_t U32(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (size_t k = 0; k < 4; ++k) v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + k])) << (8 * k);
    return v;
}

// A .glb's JSON chunk and the size of its binary chunk; nothing, with `why`, when the chunks do
// not lie within the file as their lengths say.
std::optional<std::string_view> GlbJson(const std::string& bytes, size_t& binSize, std::string& why) {
    binSize = 0;
    // The size test comes first, as the reads behind it reach up to byte 20: 12 bytes of file
    // header and 8 of the JSON chunk's header.
    if (bytes.size() < 20 || U32(bytes, 4) != 2 || U32(bytes, 8) > bytes.size() || U32(bytes, 16) != 0x4E4F534Au) {
        why = "its header is not that of a glTF 2 binary";
        return std::nullopt;
    }
    const uint64_t length = U32(bytes, 8);
    // Added in 64 bits: a chunk length near 2^32 would wrap in 32 bits and seem to fit.
    const uint64_t jsonEnd = 20 + uint64_t{U32(bytes, 12)};
    if (jsonEnd > length) {
        why = "its JSON chunk runs past its end";
        return std::nullopt;
    }
    // A file that ends with its JSON chunk is accepted, and binSize stays 0.
    if (jsonEnd < length) {
        // The chunk's 8 header bytes must lie within the file before its length is read from them.
        // With jsonEnd 120 and a length of 200, the data starts at 128 and may hold up to 72
        // bytes.
        if (jsonEnd + 8 > length || jsonEnd + 8 + uint64_t{U32(bytes, jsonEnd)} > length || U32(bytes, jsonEnd + 4) != 0x004E4942u) {
            why = "its binary chunk runs past its end";
            return std::nullopt;
        }
        binSize = U32(bytes, jsonEnd);
    }
    // A view into `bytes`, not a copy, so it is good only while that string lives and is
    // unchanged.
    return std::string_view(bytes).substr(20, jsonEnd - 20);
}

// Hands the file to tinygltf once every range it would trust is known to hold.
bool ReadGltf(const std::string& bytes, const std::string& folder, const std::string& path, tinygltf::Model& gm) {
    // The first four bytes decide between binary and text, not the file's extension.
    const bool binary = bytes.rfind("glTF", 0) == 0;
    size_t binSize = 0;
    std::string why;
    std::optional<std::string_view> text = binary ? GlbJson(bytes, binSize, why) : std::string_view(bytes);
    std::optional<nlohmann::json> doc;
    if (text) doc = ReadJson(*text, why, kMaxFileBytes);
    if (doc) why = CheckDocument(*doc, binary, binSize);
    if (!doc || !why.empty()) {
        // Reasons from GlbJson already begin with "its " and those from CheckDocument are whole
        // sentences, so both are printed as they are. Only a reason from ReadJson gets "its JSON "
        // in front.
        Log::Error("model " + path + " cannot be read: " + (doc || why.rfind("its ", 0) == 0 ? why : "its JSON " + why));
        return false;
    }
    tinygltf::TinyGLTF loader;
    // Both hooks must be set before loading, so that pictures go through DecodePicture and named
    // files through ReadFileBytes.
    loader.SetImageLoader(DecodePicture, nullptr);
    loader.SetFsCallbacks(Files());
    std::string err, warn;
    bool ok = false;
    try {
        ok = binary ? loader.LoadBinaryFromMemory(&gm, &err, &warn, reinterpret_cast<const unsigned char*>(bytes.data()),
                                                  static_cast<unsigned int>(bytes.size()), folder)
                    : loader.LoadASCIIFromString(&gm, &err, &warn, bytes.data(), static_cast<unsigned int>(bytes.size()), folder);
    } catch (const std::exception& e) {
        err = e.what();  // the library's own checks throw on some broken files
    }
    if (!warn.empty()) Log::Warning("model " + path + ": " + TextShort(warn, 400));
    if (!ok) Log::Error("model " + path + " cannot be read" + (err.empty() ? std::string() : ": " + TextShort(err, 400)));
    return ok;
}

}  // namespace

// `file` is the place on disk, `path` the name used in messages and for the pictures. The folder
// of `file` is where the files a .gltf names are looked for.
std::shared_ptr<Model> Model::ReadFile(const std::string& file, const std::string& path) {
    std::string why;
    auto bytes = ReadFileBytes(file, why);
    if (!bytes) {
        Log::Error("model " + path + " cannot be read: " + file + " " + why);
        return nullptr;
    }
    return ReadBytes(*bytes, std::filesystem::path(file).parent_path().string(), path);
}

std::shared_ptr<Model> Model::ReadBytes(const std::string& bytes, const std::string& folder, const std::string& path) {
    tinygltf::Model gm;
    if (!ReadGltf(bytes, folder, path, gm)) return nullptr;
    auto model = std::make_shared<Model>();
    model->path = path;
    // Every material gets its place, even if its picture failed, so that the material index of a
    // primitive still points to the right one.
    for (const tinygltf::Material& gmat : gm.materials) model->materials.push_back(ReadMaterial(gm, gmat, path, model->pictures));
    // Sized once before the loop, so the reference n stays good and node i of the file is node i
    // here, as children and roots expect.
    model->nodes.resize(gm.nodes.size());
    for (size_t i = 0; i < gm.nodes.size(); ++i) {
        const tinygltf::Node& g = gm.nodes[i];
        Node& n = model->nodes[i];
        n.name = g.name;
        // A node has either a matrix or separate parts; when the matrix is there, the parts are
        // not looked at.
        if (g.matrix.size() == 16) {
            glm::mat4 matrix;
            // glTF and glm both store matrices column by column, so the 16 numbers are copied in
            // order.
            for (int k = 0; k < 16; ++k) glm::value_ptr(matrix)[k] = ToFloat(g.matrix[static_cast<size_t>(k)]);
            glm::vec3 skew;
            glm::vec4 perspective;
            glm::quat rotation;
            // Skew and perspective are worked out but dropped, since a node keeps only position,
            // rotation and scale.
            glm::decompose(matrix, n.scale, rotation, n.position, skew, perspective);
            n.position = Mirror(n.position);
            n.rotation = Mirror(rotation);
        } else {
            const auto& t = g.translation;
            const auto& r = g.rotation;
            // A part that is absent or of the wrong length leaves the node's default in place.
            if (t.size() == 3) n.position = Mirror(glm::vec3(ToFloat(t[0]), ToFloat(t[1]), ToFloat(t[2])));
            // glTF writes x, y, z, w, while glm's constructor takes w first.
            if (r.size() == 4) n.rotation = Mirror(glm::quat(ToFloat(r[3]), ToFloat(r[0]), ToFloat(r[1]), ToFloat(r[2])));
            // Scale is not mirrored: it stretches along each axis the same way on both sides.
            if (g.scale.size() == 3) n.scale = glm::vec3(ToFloat(g.scale[0]), ToFloat(g.scale[1]), ToFloat(g.scale[2]));
        }
        if (g.mesh >= 0 && static_cast<size_t>(g.mesh) < gm.meshes.size()) {
            // Read anew for each node, so two nodes with the same glTF mesh get a mesh each, and
            // n.materials belongs to this node alone.
            n.mesh = ReadMesh(gm, gm.meshes[static_cast<size_t>(g.mesh)], "model " + path + ", node " + g.name, n.materials);
        }
        for (int c : g.children) {
            // Indices that name no node, or the node itself, are dropped here, so Spawn can use
            // the rest without a check. Longer loops stay in and are stopped there.
            if (c >= 0 && static_cast<size_t>(c) < gm.nodes.size() && c != static_cast<int>(i)) n.children.push_back(c);
        }
    }
    // Without a default scene the first is taken. A file with no scenes ends up with no roots, and
    // Spawn then makes just the holder.
    int scene = gm.defaultScene >= 0 ? gm.defaultScene : 0;
    if (static_cast<size_t>(scene) < gm.scenes.size()) {
        for (int r : gm.scenes[static_cast<size_t>(scene)].nodes) {
            if (r >= 0 && static_cast<size_t>(r) < gm.nodes.size()) model->roots.push_back(r);
        }
    }
    return model;
}

namespace {

// A model that could not be had is kept as such, so a scene with many copies of it (the cones
// of a level) says so once.
struct UnusableModel {};

}  // namespace

std::shared_ptr<Model> Model::Load(World& world, const std::string& path) {
    if (auto kept = world.resources().Load<Model>(path)) return kept;
    // The mark uses the same path under another type. Once it is set, later calls return null
    // without a message and without looking at the disk again.
    if (world.resources().Load<UnusableModel>(path)) return nullptr;
    std::string file = world.assets().Path(path);
    std::shared_ptr<Model> model;
    if (!std::filesystem::exists(file)) {
        Log::Error("model " + path + " is missing (looked for " + file + "); whatever uses it is drawn without it");
    } else {
        model = ReadFile(file, path);
    }
    if (model) {
        world.resources().Register<Model>(path, model);
    } else {
        world.resources().Register<UnusableModel>(path, std::make_shared<UnusableModel>());
    }
    return model;
}

// Looks through the nodes of the file, including those no root leads to, so a hit does not mean
// that Spawn creates the node.
bool Model::HasNode(const std::string& name) const {
    return std::any_of(nodes.begin(), nodes.end(), [&](const Node& n) { return n.name == name; });
}

// Makes a holder named after the file, without folder or extension, and builds the node tree below
// it. The meshes are shared with the model and among all its copies; objects and materials are new
// for each call.
SceneObject& Model::Spawn(World& world, Transform* parent) const {
    for (const auto& [name, picture] : pictures) world.resources().Register<Image>(name, picture);
    SceneObject& holder = world.CreateObject(std::filesystem::path(path).stem().string(), parent);
    std::vector<std::shared_ptr<Material>> own;
    // Copied for each spawn, so recolouring one copy leaves the others alone. Within one copy,
    // nodes that name the same material still share it.
    for (const auto& m : materials) own.push_back(std::make_shared<Material>(*m));
    auto fallback = std::make_shared<Material>();
    // A file whose node tree loops would never end; each node is built once.
    std::vector<bool> built(nodes.size(), false);
    // A std::function because the lambda calls itself by name. A node is made before its children,
    // which need its transform as their parent.
    std::function<void(int, Transform*)> build = [&](int index, Transform* under) {
        // A node listed under two parents therefore appears only under the one reached first.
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
                // Covers primitives without a material, kept as -1, and indices beyond the list.
                // An entry is pushed either way, so the list stays in step with the submeshes.
                r->materials.push_back(m >= 0 && static_cast<size_t>(m) < own.size() ? own[static_cast<size_t>(m)] : fallback);
            }
        }
        for (int c : n.children) build(c, &o.transform());
    };
    for (int r : roots) build(r, &holder.transform());
    return holder;
}

// Searches the objects below the holder, not the holder itself, depth first. If several share the
// name, the first one met wins. Returns null, with a line in the log, when there is none.
SceneObject* FindModelNode(SceneObject& holder, const std::string& model, const std::string& node) {
    std::function<SceneObject*(Transform&)> find = [&](Transform& t) -> SceneObject* {
        for (Transform* c : t.Children()) {
            if (c->sceneObject().name == node) return &c->sceneObject();
            // A child's whole branch is searched before its next sibling, so a deep match under
            // the first child comes before a direct second child of that name.
            if (SceneObject* below = find(*c)) return below;
        }
        return nullptr;
    };
    SceneObject* found = find(holder.transform());
    if (!found) Log::Error("model " + model + " has no node \"" + node + "\"");
    return found;
}

}  // namespace engine
