/*
 * Combines the settings of nested groups by walking from an object up its parent chain. Alphas
 * multiply, so 0.5 inside 0.5 gives 0.25, while one switch turned off at any level turns the
 * result off; with no group the answers are 1 and true.
 */
#include "TransparencyGroup.h"

#include "platform/core/SceneObject.h"

namespace engine {
namespace {

template <class Fn>
void ForGroupsAbove(const SceneObject& object, Fn fn) {
    for (const Transform* t = &object.transform(); t; t = t->Parent()) {
        for (TransparencyGroup* g : t->sceneObject().GetComponents<TransparencyGroup>()) {
            // A disabled group is passed over, but the walk still goes on to the parents.
            if (g->Enabled()) fn(*g);
        }
    }
}

}  // namespace

float TransparencyGroup::AlphaAt(const SceneObject& object) {
    float alpha = 1.0f;
    ForGroupsAbove(object, [&](const TransparencyGroup& g) { alpha *= g.alpha; });
    return alpha;
}

bool TransparencyGroup::InteractableAt(const SceneObject& object) {
    bool on = true;
    ForGroupsAbove(object, [&](const TransparencyGroup& g) { on = on && g.interactable; });
    return on;
}

bool TransparencyGroup::BlocksRaycastsAt(const SceneObject& object) {
    bool on = true;
    ForGroupsAbove(object, [&](const TransparencyGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

}  // namespace engine
