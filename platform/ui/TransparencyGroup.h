#pragma once
// Alpha multiplier of a UI subtree (its own object included), with switches that make every
// control in it non-interactable or let pointer hits pass through it.
#include "platform/core/Component.h"

namespace engine {

class SceneObject;

class TransparencyGroup final : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Over the enabled groups on the object and above it.
    static float AlphaAt(const SceneObject& object);
    static bool InteractableAt(const SceneObject& object);
    static bool BlocksRaycastsAt(const SceneObject& object);
};

}  // namespace engine
