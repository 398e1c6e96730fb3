#pragma once
// Presses the crater brush into the active terrain's height map where the excavator's bucket
// is in the ground, a little deeper every frame it stays there (the same depth per second at
// any frame rate). The whole map is kept as it was at the start and written back when this is
// disabled or the game quits, so craters never outlive the level.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/render/Image.h"
#include "platform/terrain/TerrainData.h"

namespace game {

// Where a brush of w × h samples lands on a map of xRes × yRes for a world point whose x and z
// are terrain coordinates: the first sample of the block, with the whole brush inside the map
// (a brush larger than the map is cut to it first).
struct BrushPlace {
    int x = 0;
    int z = 0;
    int width = 0;
    int height = 0;
};
BrushPlace PlaceBrush(const glm::vec3& point, const glm::vec3& terrainSize, int xRes, int yRes, int w, int h);

// A dig or paint frame's share (in the world's frame time) of the 60-frames-a-second amount the
// brush is tuned for.
float FrameShare(engine::World& world);

class Digg : public engine::Component {
public:
    float DepthofDigg = 0.0f;
    std::shared_ptr<engine::TerrainData> tData;
    engine::HeightBlock saved;
    std::shared_ptr<engine::Image> DiggTexture;
    int xRes = 0;
    int yRes = 0;
    std::vector<glm::vec4> craterData;
    int i = 0;
    int j = 0;

    void OnStart() override;
    void Update() override;
    void OnDisable() override;
    void OnQuit() override;

private:
    void Restore();
    bool toldOversize_ = false;
};

// The brush's pixels, row by row, as colours 0..1.
std::vector<glm::vec4> BrushPixels(const engine::Image& image);

}  // namespace game
