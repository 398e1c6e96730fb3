#pragma once
// Paints the terrain's second texture layer in (and every other layer out) under the paint
// brush where the bucket digs, a little more every frame, by the same placing rule as the
// crater. The whole weight map is kept from the start and written back when the game quits.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/render/Image.h"
#include "platform/terrain/TerrainData.h"

namespace game {

class TextureChanger : public engine::Component {
public:
    engine::WeightBlock saved;
    std::shared_ptr<engine::TerrainData> tData;
    std::shared_ptr<engine::Image> tex;
    int xRes = 0;
    int yRes = 0;
    int x = 0;
    int y = 0;
    int z = 0;
    std::vector<glm::vec4> craterData;
    int layers = 0;

    void OnStart() override;
    void Update() override;
    void OnQuit() override;

private:
    bool toldOversize_ = false;
};

}  // namespace game
