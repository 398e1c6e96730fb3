/*
 * Turns the canvases into a flat list of graphics to draw and sends each frame's pointer changes
 * to the components they hit. DrawList walks the trees in drawing order, and hit tests read the
 * same list backwards, so the topmost graphic is found first. Step runs in the input stage and
 * hands each change to Dispatch, which finds the hit, updates hovering and calls the handlers.
 * What a press found is remembered per finger until the lift, so drags and the release go to the
 * objects chosen then.
 */
#include "UserInterface.h"

#include <algorithm>

#include "Canvas.h"
#include "Graphic.h"
#include "PointerEvents.h"
#include "TransparencyGroup.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace engine {
namespace {

// Adds an object's graphics before its children's, so children are drawn over their parent. An
// inactive or destroyed object ends the walk for its whole subtree. Alpha and blocks are passed by
// value, so a group affects its own subtree and not its siblings.
void Visit(SceneObject& object, const RectSpace& space, float alpha, bool blocks, std::vector<DrawItem>& out) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    // The object's groups count for all its graphics, those before them in its list too.
    for (auto& c : object.Components()) {
        TransparencyGroup* g = As<TransparencyGroup>(c.get());
        if (!g || !g->Enabled()) continue;
        // Nested groups multiply: 0.5 inside 0.5 leaves 0.25.
        alpha *= g->alpha;
        blocks = blocks && g->blocksRaycasts;
    }
    for (auto& c : object.Components()) {
        Graphic* g = As<Graphic>(c.get());
        if (!g || !g->Enabled()) continue;
        glm::vec4 color = g->color;
        color.a *= alpha;
        out.push_back({g, space, color, g->hitTestable && blocks});
    }
    for (Transform* child : object.transform().Children()) {
        SceneObject& c = child->sceneObject();
        // Passing the space down spares each object its own walk up to the root.
        Visit(c, UiRect::ChildSpace(space, c), alpha, blocks, out);
    }
}

// A nested canvas is reached through the outer one's tree; starting from it as well would list its
// graphics twice.
bool UnderAnotherCanvas(const SceneObject& object) {
    for (const Transform* t = object.transform().Parent(); t; t = t->Parent()) {
        if (t->sceneObject().GetComponent<Canvas>()) return true;
    }
    return false;
}

template <class H>
std::vector<H*> HandlersOn(SceneObject& object) {
    std::vector<H*> out;
    for (auto& c : object.Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        // Handler interfaces are not derived from Component, so finding them takes a dynamic cast
        // across the object's bases.
        if (auto* h = dynamic_cast<H*>(c.get())) out.push_back(h);
    }
    return out;
}

// The hit itself or the nearest parent with a handler of that kind.
template <class H>
SceneObject* FindHandler(SceneObject* hit) {
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->Parent()) {
        if (!HandlersOn<H>(t->sceneObject()).empty()) return &t->sceneObject();
    }
    return nullptr;
}

}  // namespace

UserInterface::UserInterface(World& world)
    : world_(world),
      input_(world.Part<Input>()),  // made first, so the input step runs before the dispatch
      system_(world.AddSystem(FrameStage::Input, [this] { Step(); })) {}

// The world drops its systems before its parts; this covers a part dropped on its own.
UserInterface::~UserInterface() { world_.RemoveSystem(system_); }

template <class H, class Fn>
void UserInterface::Send(const Ref<SceneObject>& target, Fn fn) {
    // The target is looked up at sending time, so an object gone since the press gets nothing. The
    // count goes up before each handler because a handler may change the layout, and FrameHits
    // must then rebuild its list.
    if (SceneObject* o = target.Get()) {
        for (H* h : HandlersOn<H>(*o)) {
            ++handlerRuns_;
            fn(*h);
        }
    }
}

const UserInterface::HitList& UserInterface::FrameHits() {
    HitList& list = hits_;
    // The list is reused only within one frame, and only while neither the world's change count
    // nor the handler count has moved. Several fingers moving over an unchanged screen thus share
    // one walk of the trees.
    if (list.built && list.frame == world_.time().FrameCount() && list.worldChanges == world_.Changes() &&
        list.handlerRuns == handlerRuns_) {
        return list;
    }
    list.items.clear();
    auto drawn = DrawList();
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        if (it->hittable) list.items.push_back({&it->graphic->sceneObject(), it->space});
    }
    list.built = true;
    list.frame = world_.time().FrameCount();
    list.worldChanges = world_.Changes();
    list.handlerRuns = handlerRuns_;
    return list;
}

void UserInterface::Hover(PointerState& pointer, SceneObject* hit, const PointerEvent& event) {
    std::vector<Ref<SceneObject>> chain;
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->Parent()) chain.emplace_back(&t->sceneObject());
    auto contains = [](const std::vector<Ref<SceneObject>>& list, const Ref<SceneObject>& r) {
        return std::find(list.begin(), list.end(), r) != list.end();
    };
    auto before = std::move(pointer.hovered);
    // The new chain is stored before any handler runs, and leaves are sent before enters. Moving
    // from one button to its neighbour in the same panel tells the two buttons, but not the panel,
    // which is in both chains.
    pointer.hovered = chain;
    for (auto& r : before) {
        if (!contains(chain, r)) Send<PointerLeaveHandler>(r, [&](auto& h) { h.OnPointerLeave(event); });
    }
    for (auto& r : chain) {
        if (!contains(before, r)) Send<PointerEnterHandler>(r, [&](auto& h) { h.OnPointerEnter(event); });
    }
}

void UserInterface::Dispatch(const PointerChange& change) {
    PointerState& f = pointers_[change.fingerId];
    SceneObject* hit = RaycastThisFrame(change.position);
    PointerEvent event{change.fingerId, change.position, change.position - f.last, f.pressPosition};
    f.last = change.position;
    switch (change.kind) {
        case PointerChange::Kind::Move:
            // A mouse hovers without a button down; other fingers hover only while pressed.
            if (f.down || change.fingerId == Input::kMouseFinger) Hover(f, hit, event);
            if (f.down) Send<PointerDragHandler>(f.drag, [&](auto& h) { h.OnPointerDrag(event); });
            break;
        case PointerChange::Kind::Down: {
            // The last position may belong to an earlier touch elsewhere, so a press starts with
            // no movement.
            event.delta = glm::vec2(0.0f);
            event.pressPosition = f.pressPosition = change.position;
            f.down = true;
            Hover(f, hit, event);
            SceneObject* press = FindHandler<PointerPressHandler>(hit);
            SceneObject* click = FindHandler<PointerClickHandler>(hit);
            // An object with only a click handler is still remembered here, so its release
            // handlers run, though no press is sent.
            f.press = press ? press : click;
            f.click = click;
            f.drag = FindHandler<PointerDragHandler>(hit);
            if (press) Send<PointerPressHandler>(f.press, [&](auto& h) { h.OnPointerPress(event); });
            break;
        }
        case PointerChange::Kind::Up: {
            Send<PointerReleaseHandler>(f.press, [&](auto& h) { h.OnPointerRelease(event); });
            // Handler objects are compared, not the hits themselves: pressing a button's caption
            // and releasing on its background is still a click. The release has already been sent
            // by now.
            if (f.click && FindHandler<PointerClickHandler>(hit) == f.click.Get()) {
                Send<PointerClickHandler>(f.click, [&](auto& h) { h.OnPointerClick(event); });
            }
            f.down = false;
            f.press.Reset();
            f.click.Reset();
            f.drag.Reset();
            if (change.fingerId != Input::kMouseFinger) Hover(f, nullptr, event);  // a lifted finger hovers nothing
            break;
        }
    }
}

void UserInterface::Step() {
    // Copied: a handler may feed new input, which waits for the next frame anyway.
    auto changes = input_.PointerChangesThisFrame();
    for (const PointerChange& c : changes) Dispatch(c);
}

// At least one pixel each way, so the root rectangle never has zero size.
void UserInterface::SetScreenSize(glm::vec2 pixels) { screen_ = glm::max(pixels, glm::vec2(1.0f)); }

std::vector<DrawItem> UserInterface::DrawList() const {
    std::vector<Canvas*> canvases;
    for (Canvas* c : world_.FindAllComponents<Canvas>()) {
        if (c->Enabled() && !UnderAnotherCanvas(c->sceneObject())) canvases.push_back(c);
    }
    // Canvases with equal sortOrder keep the order in which the world listed them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    std::vector<DrawItem> out;
    for (Canvas* c : canvases) {
        SceneObject& root = c->sceneObject();
        // Groups above the canvas still count; Visit applies the canvas object's own.
        const Transform* parent = root.transform().Parent();
        float alpha = parent ? TransparencyGroup::AlphaAt(parent->sceneObject()) : 1.0f;
        bool blocks = parent ? TransparencyGroup::BlocksRaycastsAt(parent->sceneObject()) : true;
        Visit(root, c->Space(), alpha, blocks, out);
    }
    return out;
}

std::vector<SceneObject*> UserInterface::HitTestAll(glm::vec2 screen) const {
    std::vector<SceneObject*> out;
    // Builds a new list on every call, unlike the ThisFrame versions, which share the kept one.
    auto items = DrawList();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->hittable && it->space.Contains(screen)) out.push_back(&it->graphic->sceneObject());
    }
    return out;
}

SceneObject* UserInterface::Raycast(glm::vec2 screen) const {
    auto hits = HitTestAll(screen);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<SceneObject*> UserInterface::HitTestAllThisFrame(glm::vec2 screen) {
    std::vector<SceneObject*> out;
    for (const HitList::Item& item : FrameHits().items) {
        if (item.space.Contains(screen)) out.push_back(item.object);
    }
    return out;
}

SceneObject* UserInterface::RaycastThisFrame(glm::vec2 screen) {
    for (const HitList::Item& item : FrameHits().items) {
        if (item.space.Contains(screen)) return item.object;
    }
    return nullptr;
}

}  // namespace engine
