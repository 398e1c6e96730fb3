#pragma once
// A hydraulic cylinder between two moving parts: its barrel (this object) pivots about its
// parent's x axis to point at `end`, and its rod slides out along the barrel to reach it.
// Looks only; the tool's own joints carry the motion.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

class HydraulicRam : public engine::Component {
public:
    engine::Ref<engine::SceneObject> end;  // the pin on the part it pushes
    engine::Ref<engine::SceneObject> rod;  // child of the barrel, slides along its +z
    float length = 1.0f;                   // barrel pin to rod tip with the rod drawn in

    void LateUpdate() override;
};

}  // namespace game
