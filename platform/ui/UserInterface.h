#pragma once
// The UI as a whole: the screen size, the drawing order of every visible graphic (what the
// renderer draws) and pointer hits. Its frame step, after the input step, hands this frame's
// pointer changes to the controls as pointer events.
#include <cstdint>
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "UiRect.h"
#include "platform/core/World.h"

namespace engine {

class Graphic;
class Input;
class SceneObject;
struct PointerChange;
struct PointerEvent;

struct DrawItem {
    Graphic* graphic = nullptr;  // a Picture or a TextLabel
    RectSpace space;             // where it lies on the screen
    glm::vec4 color{1.0f};       // its colour with the alpha of the groups above it
    bool hittable = false;       // catches pointer hits
};

// A part of the world; its pointer dispatch runs in the input stage, after the input step.
class UserInterface {
public:
    explicit UserInterface(World& world);
    ~UserInterface();
    UserInterface(const UserInterface&) = delete;
    UserInterface& operator=(const UserInterface&) = delete;

    // Pixels; 1280 × 720 until the window (or a test) sets it.
    glm::vec2 ScreenSize() const { return screen_; }
    void SetScreenSize(glm::vec2 pixels);

    // Back to front: canvases by sort order, each depth-first in child order, so later
    // children are drawn over earlier ones. Only active objects and enabled graphics.
    std::vector<DrawItem> DrawList() const;
    // Objects of the graphics under the point that catch hits, topmost first, from the
    // screen as it is now.
    std::vector<SceneObject*> HitTestAll(glm::vec2 screen) const;
    SceneObject* Raycast(glm::vec2 screen) const;
    // The same from the frame's shared hit list, which every finger and hold button of a frame
    // reads: built at the frame's first hit test, and again only once the screen changed
    // what it shows (a component went live or dormant, an object was destroyed: a panel opened
    // or closed, a control shown or hidden) or a pointer handler ran. A control moved or
    // resized in the frame is hit where it went from the next frame. For code inside the frame.
    std::vector<SceneObject*> HitTestAllThisFrame(glm::vec2 screen);
    SceneObject* RaycastThisFrame(glm::vec2 screen);

private:
    // What one finger (or the mouse) is over and what took its press.
    struct PointerState {
        std::vector<Ref<SceneObject>> hovered;  // the hit and its parents, innermost first
        Ref<SceneObject> press;
        Ref<SceneObject> click;
        Ref<SceneObject> drag;
        bool down = false;
        glm::vec2 pressPosition{0.0f};
        glm::vec2 last{0.0f};
    };
    // What catches hits, topmost first, as the shared list of a frame last found it.
    struct HitList {
        struct Item {
            SceneObject* object;
            RectSpace space;
        };
        std::vector<Item> items;
        bool built = false;
        long frame = 0;
        uint64_t worldChanges = 0;
        uint64_t handlerRuns = 0;
    };

    void Step();
    void Dispatch(const PointerChange& change);
    void Hover(PointerState& pointer, SceneObject* hit, const PointerEvent& event);
    template <class H, class Fn>
    void Send(const Ref<SceneObject>& target, Fn fn);
    const HitList& FrameHits();

    World& world_;
    Input& input_;
    World::SystemId system_;
    glm::vec2 screen_{1280.0f, 720.0f};
    std::map<int, PointerState> pointers_;
    HitList hits_;
    uint64_t handlerRuns_ = 0;  // pointer handlers called: each may have changed the screen
};

}  // namespace engine
