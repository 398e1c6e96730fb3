/*
 * Draws height-map terrains from textures, with one small grid mesh shared by all patches. Prepare
 * brings the GPU copies in terrains_ up to date, sending new maps whole and known ones by their
 * changed blocks, and lists the enabled terrains in prepared_. Hides and Draw work from that list,
 * so Prepare has to run before them, and again after terrains or their data change. The list holds
 * plain pointers to components and into terrains_, which must therefore stay valid until the next
 * Prepare. Draw selects patches for the view, and the vertex shader places the grid's vertices by
 * reading the height texture.
 */
#include "TerrainDrawer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Renderer.h"
#include "TerrainLayers.h"
#include "platform/core/World.h"
#include "platform/terrain/Terrain.h"

namespace engine {

namespace {

// One patch of the quadtree (TerrainTiles): a 33 × 33 grid of vertices uStep samples apart
// from uPatch, plus a skirt round its edge (aGrid.z = 1) hanging uSkirt metres down. Near
// patches (step 1) take their normal from the normal texture; coarser ones from the heights
// a step away, so that their light follows the surface they draw.
const char* kTerrainVertex = R"(
layout(location = 0) in vec3 aGrid;
uniform sampler2D uHeights;
uniform sampler2D uNormals;
uniform vec3 uSize;
uniform vec2 uCells;
uniform vec3 uOrigin;
uniform mat4 uViewProjection;
uniform ivec2 uPatch;
uniform int uStep;
uniform float uSkirt;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec2 uFogRange;
out vec2 vGround;
out vec2 vMapUv;
out vec3 vLight;
out float vFog;
ivec2 last;
float H(ivec2 p) {
    return texelFetch(uHeights, clamp(p, ivec2(0), last), 0).r * uSize.y;
}
void main() {
    last = textureSize(uHeights, 0) - 1;
    ivec2 p = min(uPatch + ivec2(aGrid.xy) * uStep, last);
    vec2 cell = uSize.xz / uCells;
    vec3 n;
    if (uStep == 1) {
        n = texelFetch(uNormals, p, 0).xyz * 2.0 - 1.0;
    } else {
        float dx = (H(p + ivec2(uStep, 0)) - H(p - ivec2(uStep, 0))) / (2.0 * float(uStep) * cell.x);
        float dz = (H(p + ivec2(0, uStep)) - H(p - ivec2(0, uStep))) / (2.0 * float(uStep) * cell.y);
        n = vec3(-dx, 1.0, -dz);
    }
    // Light and haze per vertex: a vertex is a few decimetres from the next near the camera,
    // and the pixels are the expensive part of the ground.
    vLight = uAmbient + uSunColor * max(dot(normalize(n), uSunDirection), 0.0);
    vec3 world = uOrigin + vec3(float(p.x) * cell.x, H(p) - aGrid.z * uSkirt, float(p.y) * cell.y);
    float f = uFogRange.y > uFogRange.x ? clamp((distance(world, uEye) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0) : 0.0;
    vFog = f * f * (3.0 - 2.0 * f);
    vGround = world.xz;
    vMapUv = vec2(p) / uCells;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Blends four layer pictures by the weight map. Weights of layers that are masked out are dropped
// and the rest scaled to add up to 1: weights (0.5, 0.25, 0.25, 0) under the mask (1, 1, 0, 0) sum
// to 0.75 and become about (0.67, 0.33, 0, 0). Where nothing is left, the first layer covers the
// ground, which also avoids dividing by zero.
const char* kTerrainFragment = R"(
in vec2 vGround;
in vec2 vMapUv;
in vec3 vLight;
in float vFog;
uniform sampler2D uWeights;
uniform sampler2D uLayer0;
uniform sampler2D uLayer1;
uniform sampler2D uLayer2;
uniform sampler2D uLayer3;
uniform vec4 uLayerColors[4];
uniform vec4 uLayerRepeats;  // 1 / tile size: a product per pixel, not a division
uniform vec4 uLayerMask;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec4 w = texture(uWeights, vMapUv) * uLayerMask;
    float sum = w.x + w.y + w.z + w.w;
    if (sum < 1e-4) { w = vec4(1.0, 0.0, 0.0, 0.0); sum = 1.0; }
    w *= 1.0 / sum;
    vec3 base = w.x * uLayerColors[0].rgb * texture(uLayer0, vGround * uLayerRepeats.x).rgb
              + w.y * uLayerColors[1].rgb * texture(uLayer1, vGround * uLayerRepeats.y).rgb
              + w.z * uLayerColors[2].rgb * texture(uLayer2, vGround * uLayerRepeats.z).rgb
              + w.w * uLayerColors[3].rgb * texture(uLayer3, vGround * uLayerRepeats.w).rgb;
    fragColor = vec4(mix(base * vLight, uFogColor, vFog), 1.0);
}
)";

}  // namespace

// The economy sampler reads one mipmap level instead of blending two. While a sampler object is
// bound to a unit its settings replace the texture's own, so the cached textures need no change
// when economy is switched.
TerrainDrawer::TerrainDrawer(TextureCache& textures) : textures_(textures) {
    shader_ = std::make_unique<ShaderProgram>(kTerrainVertex, kTerrainFragment, "terrain");
    BuildPatch();
    glGenSamplers(1, &economySampler_);
    glSamplerParameteri(economySampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glSamplerParameteri(economySampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(economySampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(economySampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

// Deletes GL objects, so the context they were made in must still be current.
TerrainDrawer::~TerrainDrawer() {
    for (auto& [key, gpu] : terrains_) Free(gpu);
    glDeleteSamplers(1, &economySampler_);
    glDeleteVertexArrays(1, &patchVao_);
    glDeleteBuffers(1, &patchVbo_);
    glDeleteBuffers(1, &patchEbo_);
}

// Resetting the whole entry sets the texture names back to 0, which glDeleteTextures ignores, so
// freeing it twice does no harm. The tiles and the link to the source data go with it.
void TerrainDrawer::Free(Gpu& gpu) {
    glDeleteTextures(1, &gpu.heights);
    glDeleteTextures(1, &gpu.normals);
    glDeleteTextures(1, &gpu.weights);
    gpu = Gpu{};
}

// The grid every patch is drawn with, and its skirt: the edge ring again, marked to hang down.
void TerrainDrawer::BuildPatch() {
    // One more vertex than cells a side: 32 cells need 33 vertices, which makes 1089 in the grid
    // and 2048 triangles before the skirt.
    constexpr int n = TerrainTiles::kPatchCells + 1;
    std::vector<glm::vec3> vertices;
    for (int z = 0; z < n; ++z) {
        for (int x = 0; x < n; ++x) vertices.emplace_back(static_cast<float>(x), static_cast<float>(z), 0.0f);
    }
    // Row by row, in the order the vertices were added above; the two must agree.
    auto at = [](int x, int z) { return static_cast<uint32_t>(z * n + x); };
    std::vector<uint32_t> indices;
    for (int z = 0; z + 1 < n; ++z) {
        for (int x = 0; x + 1 < n; ++x) {
            indices.insert(indices.end(), {at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x, z), at(x + 1, z + 1), at(x + 1, z)});
        }
    }
    // The edge walked once round, each vertex with its hanging twin.
    std::vector<glm::ivec2> ring;
    // Each side leaves out its last corner, which the next side begins with, so no corner appears
    // twice. With 33 vertices a side the ring has 4 × 32 = 128 entries.
    for (int i = 0; i < n - 1; ++i) ring.emplace_back(i, 0);
    for (int i = 0; i < n - 1; ++i) ring.emplace_back(n - 1, i);
    for (int i = n - 1; i > 0; --i) ring.emplace_back(i, n - 1);
    for (int i = n - 1; i > 0; --i) ring.emplace_back(0, i);
    // The twins follow the grid's vertices in the same buffer. They have the same x and z as their
    // edge vertex and differ only in the third part, which the shader multiplies by uSkirt.
    const uint32_t firstHanging = static_cast<uint32_t>(vertices.size());
    for (const glm::ivec2& e : ring) vertices.emplace_back(static_cast<float>(e.x), static_cast<float>(e.y), 1.0f);
    for (size_t i = 0; i < ring.size(); ++i) {
        // Wraps round, so the last edge vertex joins the first and the skirt has no gap.
        const size_t j = (i + 1) % ring.size();
        const uint32_t a = at(ring[i].x, ring[i].y), b = at(ring[j].x, ring[j].y);
        const uint32_t ha = firstHanging + static_cast<uint32_t>(i), hb = firstHanging + static_cast<uint32_t>(j);
        indices.insert(indices.end(), {a, b, hb, a, hb, ha});
    }
    glGenVertexArrays(1, &patchVao_);
    glGenBuffers(1, &patchVbo_);
    glGenBuffers(1, &patchEbo_);
    glBindVertexArray(patchVao_);
    glBindBuffer(GL_ARRAY_BUFFER, patchVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(glm::vec3)), vertices.data(),
                 GL_STATIC_DRAW);
    // The vertex array records this binding, so it is made while patchVao_ is bound and left in
    // place until that is unbound. Draw then needs to bind only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, patchEbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
    glBindVertexArray(0);
    patchIndexCount_ = static_cast<GLsizei>(indices.size());
}

// Sends one block of heights straight from the map's full array. The block is first cut to the
// map: on a map 513 wide, a block at x = 510 with width 10 shrinks to 3. A block wholly outside
// sends nothing.
void TerrainDrawer::UploadHeights(Gpu& gpu, const TerrainData& data, int x, int z, int width, int height) {
    int w = data.HeightmapWidth();
    int h = data.HeightmapHeight();
    x = std::clamp(x, 0, w);
    z = std::clamp(z, 0, h);
    width = std::min(width, w - x);
    height = std::min(height, h - z);
    if (width <= 0 || height <= 0) return;
    glBindTexture(GL_TEXTURE_2D, gpu.heights);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The row length and skips let GL pick the block out of the larger array without a copy: it
    // steps w samples from row to row and starts at (x, z).
    glPixelStorei(GL_UNPACK_ROW_LENGTH, w);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, x);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, z);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, z, width, height, GL_RED, GL_FLOAT, data.HeightSamples());
    // These settings belong to the context, not to the texture. Left as they are, they would make
    // the next upload from a tightly packed array read from the wrong places.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    uploadedSamples_ += static_cast<long>(width) * height;
}

// Normals of the samples of a block and of those round it (their slopes read the block),
// as the old per-vertex sum had them: central differences, clamped at the map's edge.
void TerrainDrawer::UploadNormals(Gpu& gpu, const TerrainData& data, int x, int z, int width, int height) {
    const int w = data.HeightmapWidth();
    const int h = data.HeightmapHeight();
    // One sample wider on each side, as a sample's slope reads its neighbours: a block at x = 10
    // with width 5 renews columns 9 to 15, so x0 is 9 and x1, which is exclusive, 16.
    const int x0 = std::clamp(x - 1, 0, w), z0 = std::clamp(z - 1, 0, h);
    const int x1 = std::clamp(x + width + 1, 0, w), z1 = std::clamp(z + height + 1, 0, h);
    if (x1 <= x0 || z1 <= z0) return;
    const float* heights = data.HeightSamples();
    const glm::vec3 size = data.Size();
    const float cellX = size.x / static_cast<float>(w - 1), cellZ = size.z / static_cast<float>(h - 1);
    // Turns the height difference between the two neighbours into a slope in metres per metre.
    // With a height of 20 and cells of 0.5, sx is 20; a difference of 0.05 gives slope 1, the
    // normal (-0.71, 0.71, 0) and the bytes (37, 218, 128).
    const float sx = size.y / (2.0f * cellX), sz = size.y / (2.0f * cellZ);
    const auto row = [&](int r) { return heights + static_cast<size_t>(std::clamp(r, 0, h - 1)) * static_cast<size_t>(w); };
    std::vector<uint8_t> rgba(static_cast<size_t>(x1 - x0) * static_cast<size_t>(z1 - z0) * 4);
    uint8_t* out = rgba.data();
    // Colour bytes of a normal's parts (-1..1); they are never negative, so +0.5 rounds.
    const auto byte = [](float n) { return static_cast<uint8_t>((n * 0.5f + 0.5f) * 255.0f + 0.5f); };
    for (int r = z0; r < z1; ++r) {
        const float* here = row(r);
        const float* before = row(r - 1);
        const float* after = row(r + 1);
        for (int c = x0; c < x1; ++c) {
            const int left = c > 0 ? c - 1 : 0, right = c < w - 1 ? c + 1 : w - 1;
            const float dx = (here[right] - here[left]) * sx;
            const float dz = (after[c] - before[c]) * sz;
            const float inv = 1.0f / std::sqrt(dx * dx + 1.0f + dz * dz);
            *out++ = byte(-dx * inv);
            *out++ = byte(inv);
            *out++ = byte(-dz * inv);
            *out++ = 255;
        }
    }
    glBindTexture(GL_TEXTURE_2D, gpu.normals);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x0, z0, x1 - x0, z1 - z0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

// Packs the weights of a block into RGBA, one layer to a channel, after cutting the block to the
// weight map. Layers beyond kMaxLayers are left out and channels without a layer stay 0. Weights
// are clamped to 0..1 and rounded, so 0.5 is stored as 128.
void TerrainDrawer::UploadWeights(Gpu& gpu, const TerrainData& data, int x, int z, int width, int height) {
    x = std::clamp(x, 0, data.WeightMapWidth());
    z = std::clamp(z, 0, data.WeightMapHeight());
    width = std::min(width, data.WeightMapWidth() - x);
    height = std::min(height, data.WeightMapHeight() - z);
    if (width <= 0 || height <= 0) return;
    WeightBlock block = data.ReadLayerWeights(x, z, width, height);
    int layers = std::min(block.layers, TerrainLayers::kMaxLayers);
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            for (int l = 0; l < layers; ++l) {
                float v = std::clamp(block.At(r, c, l), 0.0f, 1.0f);
                rgba[(static_cast<size_t>(r) * static_cast<size_t>(width) + static_cast<size_t>(c)) * 4 + static_cast<size_t>(l)] =
                    static_cast<uint8_t>(v * 255.0f + 0.5f);
            }
        }
    }
    glBindTexture(GL_TEXTURE_2D, gpu.weights);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, z, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    uploadedSamples_ += static_cast<long>(width) * height;
}

// Gives the GPU copy of the data, made or updated as needed. Terrains that share one TerrainData
// share the copy too.
TerrainDrawer::Gpu& TerrainDrawer::Send(const std::shared_ptr<TerrainData>& data) {
    auto it = terrains_.find(data.get());
    // The key is a bare address, which a new TerrainData may get after an old one is destroyed.
    // Comparing the locked source with data tells the two apart, so a new map is not drawn with
    // the old one's textures.
    if (it != terrains_.end() && it->second.source.lock() == data) {
        Gpu& gpu = it->second;
        // Heights, normals and tiles all derive from the same samples, so a changed block renews
        // all three. Without the last, Hides would judge by outdated lowest and highest points.
        for (const TerrainBlock& b : data->TakeDirtyHeights()) {
            UploadHeights(gpu, *data, b.x, b.z, b.width, b.height);
            UploadNormals(gpu, *data, b.x, b.z, b.width, b.height);
            gpu.tiles.Refresh(data->HeightSamples(), b.x, b.z, b.width, b.height);
        }
        for (const TerrainBlock& b : data->TakeDirtyWeights()) UploadWeights(gpu, *data, b.x, b.z, b.width, b.height);
        return gpu;
    }
    // The address was reused: the old textures are freed while the entry still holds their names,
    // then a fresh entry is made.
    if (it != terrains_.end()) {
        Free(it->second);
        terrains_.erase(it);
    }
    Gpu& gpu = terrains_[data.get()];
    gpu.source = data;
    int w = data->HeightmapWidth();
    int h = data->HeightmapHeight();
    glGenTextures(1, &gpu.heights);
    glBindTexture(GL_TEXTURE_2D, gpu.heights);
    // Only the storage is made here; the upload methods fill it below. The filter must be one
    // without mipmaps, since only level 0 exists and the default would leave the texture
    // incomplete. Nearest is enough because the shader fetches single texels.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R32F, w, h, 0, GL_RED, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenTextures(1, &gpu.normals);
    glBindTexture(GL_TEXTURE_2D, gpu.normals);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenTextures(1, &gpu.weights);
    glBindTexture(GL_TEXTURE_2D, gpu.weights);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, data->WeightMapWidth(), data->WeightMapHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Unlike heights and normals, weights are read between texels by the fragment shader, so they
    // are blended linearly. Clamping keeps one edge of the map from mixing with the opposite one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The whole map goes up once; what was written before this is in it already.
    data->TakeDirtyHeights();
    data->TakeDirtyWeights();
    UploadHeights(gpu, *data, 0, 0, w, h);
    UploadNormals(gpu, *data, 0, 0, w, h);
    UploadWeights(gpu, *data, 0, 0, data->WeightMapWidth(), data->WeightMapHeight());
    gpu.tiles.Reset(w, h);
    gpu.tiles.Refresh(data->HeightSamples(), 0, 0, w, h);
    return gpu;
}

// Clears the list first, because its pointers lead into terrains_, where entries whose data is
// gone are freed next. A disabled terrain is neither sent nor listed, but its copy stays while its
// data lives, so enabling it again needs no full upload.
void TerrainDrawer::Prepare(World& world) {
    prepared_.clear();
    for (auto it = terrains_.begin(); it != terrains_.end();) {
        if (it->second.source.expired()) {
            Free(it->second);
            it = terrains_.erase(it);
        } else {
            ++it;
        }
    }
    for (Terrain* t : world.FindAllComponents<Terrain>()) {
        // The address of the entry is kept while later terrains may add more, so terrains_ has to
        // be a container that does not move its elements on insertion.
        if (t->IsActiveAndEnabled() && t->SharedData()) prepared_.push_back({t, &Send(t->SharedData())});
    }
}

// Tells whether the ground surely covers the box from lo to hi. Box and eye must lie within the
// terrain's rectangle, so every straight line between them stays over the ground. If the box is
// below the lowest point and the eye above the highest, each such line crosses the surface. With
// ground from 2 to 6 m and a near plane at 0.3, the box must end below 2 and the eye be above 6.7.
// False means only that this is not certain.
bool TerrainDrawer::Hides(const glm::vec3& lo, const glm::vec3& hi, const glm::vec3& eye, float nearClip) const {
    for (const Prepared& p : prepared_) {
        const glm::vec3 corner = p.terrain->transform().Position();
        const glm::vec3 size = p.terrain->terrainData().Size();
        const glm::vec3 far = corner + size;
        auto inside = [&](const glm::vec3& q) { return q.x >= corner.x && q.x <= far.x && q.z >= corner.z && q.z <= far.z; };
        if (!inside(lo) || !inside(hi) || !inside(eye)) continue;
        const float lowest = corner.y + p.gpu->tiles.Lowest() * size.y;
        const float highest = corner.y + p.gpu->tiles.Highest() * size.y;
        // The near plane's corners lie a little further than its distance.
        if (hi.y < lowest && eye.y > highest + 2.0f * nearClip + 0.1f) return true;
    }
    return false;
}

// Draws the listed terrains and adds to the stats. Depth and blend settings are the caller's. On
// return, culling is on, texture unit 0 is active and the layer units have no sampler object.
void TerrainDrawer::Draw(const SceneView& view, RenderStats& stats) {
    if (prepared_.empty()) return;
    ShaderProgram& s = *shader_;
    s.Use();
    s.Set("uViewProjection", view.viewProjection);
    s.Set("uSunDirection", view.sunDirection);
    s.Set("uSunColor", view.sunColor);
    s.Set("uAmbient", view.ambient);
    s.Set("uEye", view.cameraPosition);
    s.Set("uFogColor", view.fogColor);
    s.Set("uFogRange", view.fogRange);
    // The units are fixed: 0 heights, 1 weights, 2 to 5 the layers, 6 normals. The glActiveTexture
    // calls below must use the same numbers.
    s.Set("uHeights", 0);
    s.Set("uWeights", 1);
    s.Set("uNormals", 6);
    const char* layerNames[] = {"uLayer0", "uLayer1", "uLayer2", "uLayer3"};
    for (int i = 0; i < TerrainLayers::kMaxLayers; ++i) s.Set(layerNames[i], 2 + i);
    // Skirts have to show from whichever side they are seen, and with culling off the winding of
    // the patch's triangles does not matter.
    glDisable(GL_CULL_FACE);
    for (const Prepared& p : prepared_) {
        Terrain* t = p.terrain;
        const auto& data = t->SharedData();
        Gpu& gpu = *p.gpu;
        const TerrainLayers* look = t->GetComponent<TerrainLayers>();
        const auto& layers = look && !look->layers.empty() ? look->layers : TerrainLayers::Defaults();
        glm::vec4 colors[TerrainLayers::kMaxLayers];
        glm::vec4 repeats(1.0f);
        glm::vec4 mask(0.0f);
        // A layer counts only if it has both a look and a weight channel. Three looks over four
        // weight channels give 3 and the mask (1, 1, 1, 0); the shader then shares the fourth
        // channel's part among the others.
        int count = std::min({static_cast<int>(layers.size()), data->WeightLayers(), TerrainLayers::kMaxLayers});
        for (int i = 0; i < TerrainLayers::kMaxLayers; ++i) {
            // Slots past the end repeat the last layer, so all four samplers get a texture though
            // the mask hides the extra ones. The list must hold at least one layer, Defaults()
            // included, or the index would be -1.
            const TerrainLayer& l = layers[static_cast<size_t>(std::min(i, static_cast<int>(layers.size()) - 1))];
            colors[i] = l.color;
            // A tile 4 m wide gives 0.25 repeats a metre. The lower limit of 0.01 keeps a size of
            // zero or less from dividing by zero or turning the picture round.
            repeats[i] = 1.0f / std::max(l.tileSize, 0.01f);
            mask[i] = i < count ? 1.0f : 0.0f;
            glActiveTexture(GL_TEXTURE2 + static_cast<GLenum>(i));
            glBindTexture(GL_TEXTURE_2D, textures_.Get(l.texture).id);
            glBindSampler(2 + static_cast<GLuint>(i), economy_ ? economySampler_ : 0);
        }
        s.SetArray("uLayerColors", colors, TerrainLayers::kMaxLayers);
        s.Set("uLayerRepeats", repeats);
        s.Set("uLayerMask", mask);
        glm::vec3 size = data->Size();
        glm::vec3 origin = t->transform().Position();
        s.Set("uSize", size);
        s.Set("uCells", glm::vec2(data->HeightmapWidth() - 1, data->HeightmapHeight() - 1));
        s.Set("uOrigin", origin);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, gpu.heights);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, gpu.weights);
        glActiveTexture(GL_TEXTURE6);
        glBindTexture(GL_TEXTURE_2D, gpu.normals);
        glBindVertexArray(patchVao_);
        // Each patch reuses the same grid, stretched by its step: with 32 cells, one at x = 64
        // with step 4 reads samples 64, 68 and so on to 192. Vertices past the map's end are
        // pulled back to its last sample by the shader.
        for (const TerrainPatch& patch : gpu.tiles.Select(view.viewProjection, view.cameraPosition, origin, size,
                                                                   economy_ ? 2.0f * TerrainTiles::kDetail : TerrainTiles::kDetail,
                                                                   economy_)) {
            s.Set("uPatch", glm::ivec2(patch.x, patch.z));
            s.Set("uStep", patch.step);
            s.Set("uSkirt", patch.skirt);
            glDrawElements(GL_TRIANGLES, patchIndexCount_, GL_UNSIGNED_INT, nullptr);
            ++stats.drawCalls;
            // The skirt's triangles are counted as well, two for each edge vertex.
            stats.triangles += patchIndexCount_ / 3;
        }
        glBindVertexArray(0);
    }
    // A sampler object stays bound to its unit and would override the filter and wrap of whatever
    // texture is drawn from there next.
    for (GLuint unit = 2; unit < 2 + TerrainLayers::kMaxLayers; ++unit) glBindSampler(unit, 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_CULL_FACE);
}

}  // namespace engine
