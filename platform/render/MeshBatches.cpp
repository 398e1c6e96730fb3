/*
 * Collects objects that share a mesh and a look into groups, so that each group is drawn with one
 * instanced call. Add takes or refuses one renderer at a time; Draw then sends each group's
 * instances through one shared buffer and empties the groups. The groups hold raw pointers to
 * meshes and materials, so both must live from Add until Draw.
 */
#include "MeshBatches.h"

#include <cstddef>

#include "Material.h"
#include "Mesh.h"
#include "MeshRenderer.h"
#include "Renderer.h"
#include "ShaderProgram.h"
#include "TextureCache.h"

namespace engine {

namespace {

constexpr GLuint kFirstInstanceAttribute = 3;
constexpr GLuint kInstanceAttributes = 8;  // 4 model columns, 3 normal columns, the colour

}  // namespace

MeshBatches::MeshBatches() { glGenBuffers(1, &instanceBuffer_); }

MeshBatches::~MeshBatches() { glDeleteBuffers(1, &instanceBuffer_); }

// Needs the mesh's vertex array bound: it records the buffer and layout there, so Draw only has to
// refill the same buffer. The attributes stay disabled, so an ordinary draw of that mesh doesn't
// read instance data.
void MeshBatches::BindInstanceStream() const {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    struct Layout {
        GLint size;
        size_t offset;
    };
    // Sizes in floats, offsets in bytes: the model's 16 floats end at 64, the normal matrix's 9 at
    // 100, and the colour's 4 at 116, which is the stride of 29 floats. Must match Instance.
    const Layout layout[kInstanceAttributes] = {
        {4, 0}, {4, 16}, {4, 32}, {4, 48}, {3, 64}, {3, 76}, {3, 88}, {4, 100},
    };
    for (GLuint i = 0; i < kInstanceAttributes; ++i) {
        glVertexAttribPointer(kFirstInstanceAttribute + i, layout[i].size, GL_FLOAT, GL_FALSE, 29 * sizeof(float),
                              reinterpret_cast<void*>(layout[i].offset));
        glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
        glDisableVertexAttribArray(kFirstInstanceAttribute + i);
    }
}

// False means nothing was stored and the caller has to draw the object itself.
bool MeshBatches::Add(MeshRenderer& renderer, const glm::mat4& model) {
    if (!enabled || renderer.materials.size() != 1 || !renderer.materials[0]) return false;
    const Material& m = *renderer.materials[0];
    if (m.color.a < 0.999f) return false;  // see-through surfaces keep their back-to-front order
    // One material over the whole index list, as the single draw would give it.
    const auto submeshes = renderer.mesh->Submeshes();
    if (submeshes.size() != 1 || submeshes[0].firstIndex != 0 || submeshes[0].indexCount < renderer.mesh->indices.size()) {
        return false;
    }
    const glm::mat3 linear(model);
    const bool mirrored = glm::determinant(linear) < 0;
    // Holds what Draw sets once per group. Colour is left out because it travels with each
    // instance, so a red and a blue box can share a call.
    Key key{renderer.mesh.get(), mirrored, m.texture, m.textureOffset.x, m.textureOffset.y, m.textureScale.x,
            m.textureScale.y, m.emission.x, m.emission.y, m.emission.z, m.unlit};
    Group& g = groups_[key];
    g.mesh = renderer.mesh.get();
    g.look = &m;
    // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
    // multiplies a normal's x by 0.5.
    const glm::mat3 normal = glm::transpose(glm::inverse(linear));
    g.instances.push_back({model, normal[0], normal[1], normal[2], m.color});
    return true;
}

void MeshBatches::Draw(Renderer& renderer, ShaderProgram& s, TextureCache& textures, RenderStats& stats) {
    static_assert(sizeof(Instance) == 29 * sizeof(float));
    for (auto& [key, g] : groups_) {
        if (g.instances.empty()) continue;
        const MeshOnGpu gpu = renderer.Upload(*g.mesh);
        if (gpu.indexCount == 0) continue;
        const Material& m = *g.look;
        // Our +z-forward world is a mirror of GL's; a mirroring scale turns the winding back.
        glFrontFace(std::get<1>(key) ? GL_CCW : GL_CW);
        s.Set("uInstanced", 1);
        s.Set("uEmission", m.emission);
        s.Set("uUnlit", m.unlit ? 1 : 0);
        s.Set("uUvOffset", m.textureOffset);
        s.Set("uUvScale", m.textureScale);
        glBindTexture(GL_TEXTURE_2D, textures.Get(m.texture).id);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.instances.size() * sizeof(Instance)),
                     g.instances.data(), GL_STREAM_DRAW);
        // The vertex array remembers these switches, so they are turned off again after the draw.
        for (GLuint i = 0; i < kInstanceAttributes; ++i) glEnableVertexAttribArray(kFirstInstanceAttribute + i);
        glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(g.instances.size()));
        for (GLuint i = 0; i < kInstanceAttributes; ++i) glDisableVertexAttribArray(kFirstInstanceAttribute + i);
        glBindVertexArray(0);
        ++stats.drawCalls;
        // A 36-index box with 10 instances adds 12 * 10 = 120.
        stats.triangles += gpu.indexCount / 3 * static_cast<int>(g.instances.size());
        g.instances.clear();
    }
    s.Set("uInstanced", 0);
    groups_.clear();  // a mesh gone by the next frame must not be named here
}

}  // namespace engine
