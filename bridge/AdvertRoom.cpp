/*
 * Fit runs on enabling, in each LateUpdate and on a new WhenSeen: it gathers the control boxes
 * under the advert's canvas, tries the places in order and passes the outcome to Show. Show hides
 * through a TransparencyGroup instead of deactivating the object, so LateUpdate keeps looking for
 * room. The waiting callback is held in whenSeen_ until Show runs it or OnDisable drops it.
 */
#include "AdvertRoom.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/TransparencyGroup.h"

namespace game {

namespace {

// The result is axis-aligned, so a rotated rectangle counts with its whole enclosing box.
AdvertRoom::Box Bounds(const engine::RectSpace& space) {
    const auto corners = space.Corners();
    AdvertRoom::Box box{corners[0], corners[0]};
    for (const glm::vec2& c : corners) {
        box.min = glm::min(box.min, c);
        box.max = glm::max(box.max, c);
    }
    return box;
}

// The advert with everything shown on it: a close area from the host's config may reach past its edge.
void Extend(const engine::SceneObject& object, const engine::RectSpace& space, AdvertRoom::Box& box) {
    const AdvertRoom::Box own = Bounds(space);
    box.min = glm::min(box.min, own.min);
    box.max = glm::max(box.max, own.max);
    for (engine::Transform* child : object.transform().Children()) {
        const engine::SceneObject& c = child->sceneObject();
        if (c.ActiveSelf() && !c.IsDestroyed()) Extend(c, engine::UiRect::ChildSpace(space, c), box);
    }
}

bool Overlap(const AdvertRoom::Box& a, const AdvertRoom::Box& b) {
    // Strict comparisons let boxes share an edge: x ranges 0 to 10 and 10 to 20 do not overlap.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Shown objects only, and only where touches reach them: a group that lets hits through
// (a panel on its way out) holds nothing a finger could press.
void Collect(engine::SceneObject& object, const engine::RectSpace& space, std::vector<AdvertRoom::Box>& out) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    for (engine::TransparencyGroup* group : object.GetComponents<engine::TransparencyGroup>()) {
        if (group->Enabled() && !group->blocksRaycasts) return;
    }
    for (engine::Control* control : object.GetComponents<engine::Control>()) {
        // A disabled control adds no box, but its children are still searched below.
        if (!control->Enabled()) continue;
        AdvertRoom::Box box = Bounds(space);
        if (box.max.x > box.min.x && box.max.y > box.min.y) out.push_back(box);
        // One box per object is enough, however many controls it carries.
        break;
    }
    for (engine::Transform* child : object.transform().Children()) {
        engine::SceneObject& c = child->sceneObject();
        Collect(c, engine::UiRect::ChildSpace(space, c), out);
    }
}

}  // namespace

std::vector<AdvertRoom::Box> AdvertRoom::ControlsUnder(const engine::World& world, int sortOrder) {
    std::vector<Box> out;
    for (engine::Canvas* canvas : world.FindAllComponents<engine::Canvas>()) {
        // A canvas inside another is drawn as part of it.
        if (!canvas->Enabled() || canvas->sortOrder >= sortOrder) continue;
        engine::Transform* up = canvas->transform().Parent();
        // An outer canvas that qualifies reaches these controls through its child objects, so
        // starting here too would list them twice.
        if (up && up->sceneObject().GetComponentInParent<engine::Canvas>()) continue;
        Collect(canvas->sceneObject(), canvas->Space(), out);
    }
    return out;
}

void AdvertRoom::OnEnable() { Fit(); }

void AdvertRoom::OnDisable() { whenSeen_ = nullptr; }

void AdvertRoom::WhenSeen(std::function<void()> fn) {
    // Only one callback is kept; a second call before the first has run replaces it.
    whenSeen_ = std::move(fn);
    // Looked at afresh: the screen may have changed since the last frame.
    if (IsActiveAndEnabled()) Fit();
}

void AdvertRoom::WhenSeen(engine::SceneObject* advert, std::function<void()> fn) {
    AdvertRoom* room = advert ? advert->GetComponent<AdvertRoom>() : nullptr;
    if (room) {
        room->WhenSeen(std::move(fn));
    } else {
        fn();
    }
}

void AdvertRoom::LateUpdate() { Fit(); }

void AdvertRoom::Fit() {
    auto* canvas = sceneObject().GetComponentInParent<engine::Canvas>();
    // Without a canvas there is no sort order to compare, so the last state stands and a waiting
    // callback keeps waiting.
    if (!canvas) return;
    const std::vector<Box> controls = ControlsUnder(world(), canvas->sortOrder);
    engine::UiRect& rect = engine::UiRect::Of(sceneObject());
    // Measures the rectangle as it stands now, so anchors and offset must be set before each call.
    auto free = [&] {
        const engine::RectSpace space = rect.Space();
        Box advert = Bounds(space);
        Extend(sceneObject(), space, advert);
        return std::none_of(controls.begin(), controls.end(), [&](const Box& c) { return Overlap(advert, c); });
    };
    if (places.empty()) {
        Show(free());
        return;
    }
    for (const Place& place : places) {
        rect.anchorMin = rect.anchorMax = rect.pivot = place.anchor;
        rect.offset = place.position;
        if (free()) {
            Show(true);
            return;
        }
    }
    // The rectangle stays at the last place tried, unseen; the next frame starts again from the
    // first.
    Show(false);
}

void AdvertRoom::Show(bool placed) {
    placed_ = placed;
    auto* group = sceneObject().GetComponent<engine::TransparencyGroup>();
    if (!group) group = sceneObject().AddComponent<engine::TransparencyGroup>();
    group->alpha = placed ? 1.0f : 0.0f;
    group->interactable = placed;
    group->blocksRaycasts = placed;
    if (placed && whenSeen_) {
        // Taken out and cleared before the call, so a callback that registers another through
        // WhenSeen does not have it wiped.
        auto seen = std::move(whenSeen_);
        whenSeen_ = nullptr;
        seen();
    }
}

}  // namespace game
