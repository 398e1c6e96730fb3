#pragma once
// Keeps a native advert off the game's controls: a player never finds a button, slider or
// hold button under an advert. While its object shows, every frame after the panels have
// moved, it takes the first of its places where it covers no control of the canvases drawn
// under its own. With no place free (or, with no places listed, when the place its view gave
// it is taken) it waits unseen and lets touches through, until a panel leaves room. The host
// hears of the showing only once the player can see it.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace game {

class AdvertRoom : public engine::Component {
public:
    // A place on the advert's canvas: the anchor (also the pivot, so the advert hugs that edge
    // or corner) and the offset from it, in canvas units.
    struct Place {
        glm::vec2 anchor;
        glm::vec2 position;
    };
    std::vector<Place> places;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Runs fn once the advert is seen: now when it is on a free place, else when it gets one;
    // never when it closes first.
    void WhenSeen(std::function<void()> fn);
    // The object's room, or fn at once for an object that has none.
    static void WhenSeen(engine::SceneObject* advert, std::function<void()> fn);

    // Shown and on a free place (false while it waits).
    bool Placed() const { return placed_; }

    // Screen rectangles (min, max) of the shown controls on the canvases drawn under sortOrder.
    struct Box {
        glm::vec2 min;
        glm::vec2 max;
    };
    static std::vector<Box> ControlsUnder(const engine::World& world, int sortOrder);

private:
    void Fit();
    void Show(bool placed);
    bool placed_ = false;
    std::function<void()> whenSeen_;
};

}  // namespace game
