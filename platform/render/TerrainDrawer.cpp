#include "TerrainDrawer.h"

#include <algorithm>
#include <vector>

#include "Renderer.h"
#include "TerrainLayers.h"
#include "platform/core/World.h"
#include "platform/terrain/Terrain.h"

namespace engine {

namespace {

const char* kTerrainVertex = R"(#version 330 core
layout(location = 0) in vec2 aGrid;
uniform sampler2D uHeights;
uniform vec3 uSize;
uniform vec2 uCells;
uniform vec3 uOrigin;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vMapUv;
float H(ivec2 p) {
    ivec2 last = textureSize(uHeights, 0) - 1;
    return texelFetch(uHeights, clamp(p, ivec2(0), last), 0).r * uSize.y;
}
void main() {
    ivec2 p = ivec2(aGrid);
    vec2 cell = uSize.xz / uCells;
    float dx = (H(p + ivec2(1, 0)) - H(p - ivec2(1, 0))) / (2.0 * cell.x);
    float dz = (H(p + ivec2(0, 1)) - H(p - ivec2(0, 1))) / (2.0 * cell.y);
    vNormal = normalize(vec3(-dx, 1.0, -dz));
    vWorld = uOrigin + vec3(aGrid.x * cell.x, H(p), aGrid.y * cell.y);
    vMapUv = aGrid / uCells;
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

const char* kTerrainFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vMapUv;
uniform sampler2D uWeights;
uniform sampler2D uLayer0;
uniform sampler2D uLayer1;
uniform sampler2D uLayer2;
uniform sampler2D uLayer3;
uniform vec4 uLayerColors[4];
uniform vec4 uLayerTiles;
uniform vec4 uLayerMask;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    vec4 w = texture(uWeights, vMapUv) * uLayerMask;
    float sum = w.x + w.y + w.z + w.w;
    if (sum < 1e-4) { w = vec4(1.0, 0.0, 0.0, 0.0); sum = 1.0; }
    w /= sum;
    vec2 xz = vWorld.xz;
    vec3 base = w.x * uLayerColors[0].rgb * texture(uLayer0, xz / uLayerTiles.x).rgb
              + w.y * uLayerColors[1].rgb * texture(uLayer1, xz / uLayerTiles.y).rgb
              + w.z * uLayerColors[2].rgb * texture(uLayer2, xz / uLayerTiles.z).rgb
              + w.w * uLayerColors[3].rgb * texture(uLayer3, xz / uLayerTiles.w).rgb;
    vec3 n = normalize(vNormal);
    vec3 light = uAmbient + uSunColor * max(dot(n, uSunDirection), 0.0);
    vec3 color = base * light;
    if (uFogRange.y > uFogRange.x) {
        float f = clamp((distance(vWorld, uEye) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
        color = mix(color, uFogColor, f * f * (3.0 - 2.0 * f));
    }
    fragColor = vec4(color, 1.0);
}
)";

}  // namespace

TerrainDrawer::TerrainDrawer(TextureCache& textures) : textures_(textures) {
    shader_ = std::make_unique<ShaderProgram>(kTerrainVertex, kTerrainFragment, "terrain");
}

TerrainDrawer::~TerrainDrawer() {
    for (auto& [key, gpu] : terrains_) Free(gpu);
}

void TerrainDrawer::Free(Gpu& gpu) {
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vbo);
    glDeleteBuffers(1, &gpu.ebo);
    glDeleteTextures(1, &gpu.heights);
    glDeleteTextures(1, &gpu.weights);
    gpu = Gpu{};
}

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
    glPixelStorei(GL_UNPACK_ROW_LENGTH, w);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, x);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, z);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, z, width, height, GL_RED, GL_FLOAT, data.HeightSamples());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    uploadedSamples_ += static_cast<long>(width) * height;
}

void TerrainDrawer::UploadWeights(Gpu& gpu, const TerrainData& data, int x, int z, int width, int height) {
    x = std::clamp(x, 0, data.AlphamapWidth());
    z = std::clamp(z, 0, data.AlphamapHeight());
    width = std::min(width, data.AlphamapWidth() - x);
    height = std::min(height, data.AlphamapHeight() - z);
    if (width <= 0 || height <= 0) return;
    WeightBlock block = data.GetAlphamaps(x, z, width, height);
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

TerrainDrawer::Gpu& TerrainDrawer::Prepare(const std::shared_ptr<TerrainData>& data) {
    auto it = terrains_.find(data.get());
    if (it != terrains_.end() && it->second.source.lock() == data) {
        for (const TerrainBlock& b : data->TakeDirtyHeights()) UploadHeights(it->second, *data, b.x, b.z, b.width, b.height);
        for (const TerrainBlock& b : data->TakeDirtyWeights()) UploadWeights(it->second, *data, b.x, b.z, b.width, b.height);
        return it->second;
    }
    if (it != terrains_.end()) {
        Free(it->second);
        terrains_.erase(it);
    }
    Gpu& gpu = terrains_[data.get()];
    gpu.source = data;
    int w = data->HeightmapWidth();
    int h = data->HeightmapHeight();
    std::vector<glm::vec2> grid;
    grid.reserve(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int z = 0; z < h; ++z) {
        for (int x = 0; x < w; ++x) grid.emplace_back(static_cast<float>(x), static_cast<float>(z));
    }
    std::vector<uint32_t> indices;
    indices.reserve(static_cast<size_t>(w - 1) * static_cast<size_t>(h - 1) * 6);
    for (int z = 0; z + 1 < h; ++z) {
        for (int x = 0; x + 1 < w; ++x) {
            auto at = [w](int cx, int cz) { return static_cast<uint32_t>(cz * w + cx); };
            indices.insert(indices.end(), {at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x, z), at(x + 1, z + 1), at(x + 1, z)});
        }
    }
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ebo);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(grid.size() * sizeof(glm::vec2)), grid.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(indices.size());

    glGenTextures(1, &gpu.heights);
    glBindTexture(GL_TEXTURE_2D, gpu.heights);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R32F, w, h, 0, GL_RED, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenTextures(1, &gpu.weights);
    glBindTexture(GL_TEXTURE_2D, gpu.weights);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, data->AlphamapWidth(), data->AlphamapHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The whole map goes up once; what was written before this is in it already.
    data->TakeDirtyHeights();
    data->TakeDirtyWeights();
    UploadHeights(gpu, *data, 0, 0, w, h);
    UploadWeights(gpu, *data, 0, 0, data->AlphamapWidth(), data->AlphamapHeight());
    return gpu;
}

void TerrainDrawer::Draw(const SceneView& view, RenderStats& stats) {
    for (auto it = terrains_.begin(); it != terrains_.end();) {
        if (it->second.source.expired()) {
            Free(it->second);
            it = terrains_.erase(it);
        } else {
            ++it;
        }
    }
    std::vector<Terrain*> terrains;
    for (Terrain* t : World::Get().FindAllComponents<Terrain>()) {
        if (t->IsActiveAndEnabled() && t->SharedData()) terrains.push_back(t);
    }
    if (terrains.empty()) return;
    ShaderProgram& s = *shader_;
    s.Use();
    s.Set("uViewProjection", view.viewProjection);
    s.Set("uSunDirection", view.sunDirection);
    s.Set("uSunColor", view.sunColor);
    s.Set("uAmbient", view.ambient);
    s.Set("uEye", view.cameraPosition);
    s.Set("uFogColor", view.fogColor);
    s.Set("uFogRange", view.fogRange);
    s.Set("uHeights", 0);
    s.Set("uWeights", 1);
    const char* layerNames[] = {"uLayer0", "uLayer1", "uLayer2", "uLayer3"};
    for (int i = 0; i < TerrainLayers::kMaxLayers; ++i) s.Set(layerNames[i], 2 + i);
    glDisable(GL_CULL_FACE);
    for (Terrain* t : terrains) {
        const auto& data = t->SharedData();
        Gpu& gpu = Prepare(data);
        const TerrainLayers* look = t->GetComponent<TerrainLayers>();
        const auto& layers = look && !look->layers.empty() ? look->layers : TerrainLayers::Defaults();
        glm::vec4 colors[TerrainLayers::kMaxLayers];
        glm::vec4 tiles(1.0f);
        glm::vec4 mask(0.0f);
        int count = std::min({static_cast<int>(layers.size()), data->AlphamapLayers(), TerrainLayers::kMaxLayers});
        for (int i = 0; i < TerrainLayers::kMaxLayers; ++i) {
            const TerrainLayer& l = layers[static_cast<size_t>(std::min(i, static_cast<int>(layers.size()) - 1))];
            colors[i] = l.color;
            tiles[i] = std::max(l.tileSize, 0.01f);
            mask[i] = i < count ? 1.0f : 0.0f;
            glActiveTexture(GL_TEXTURE2 + static_cast<GLenum>(i));
            glBindTexture(GL_TEXTURE_2D, textures_.Get(l.texture).id);
        }
        s.SetArray("uLayerColors", colors, TerrainLayers::kMaxLayers);
        s.Set("uLayerTiles", tiles);
        s.Set("uLayerMask", mask);
        glm::vec3 size = data->Size();
        s.Set("uSize", size);
        s.Set("uCells", glm::vec2(data->HeightmapWidth() - 1, data->HeightmapHeight() - 1));
        s.Set("uOrigin", t->transform().Position());
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, gpu.heights);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, gpu.weights);
        glBindVertexArray(gpu.vao);
        glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
        glBindVertexArray(0);
        ++stats.drawCalls;
        stats.triangles += gpu.indexCount / 3;
    }
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_CULL_FACE);
}

}  // namespace engine
