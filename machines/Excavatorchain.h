#pragma once
// Scrolls the excavator's track texture with the body's speed (set to the speed, not added up).
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace game {

class Excavatorchain : public engine::Component {
public:
    std::shared_ptr<engine::Material> chainMaterial;

    void Update() override;
};

}  // namespace game
