#pragma once
// The UI as a whole: the screen size, the drawing order of every visible graphic (what the
// renderer draws) and pointer hits. Its frame step, after the input step, hands this frame's
// pointer changes to the controls as pointer events.
#include <vector>

#include <glm/glm.hpp>

#include "UiRect.h"

namespace engine {

class Graphic;
class SceneObject;

struct DrawItem {
    Graphic* graphic = nullptr;  // a Picture or a TextLabel
    RectSpace space;             // where it lies on the screen
    glm::vec4 color{1.0f};       // its colour with the alpha of the groups above it
    bool hittable = false;       // catches pointer hits
};

class UserInterface {
public:
    // Pixels; 1280 × 720 until the window (or a test) sets it.
    static glm::vec2 ScreenSize();
    static void SetScreenSize(glm::vec2 pixels);

    // Back to front: canvases by sort order, each depth-first in child order, so later
    // children are drawn over earlier ones. Only active objects and enabled graphics.
    static std::vector<DrawItem> DrawList();
    // Objects of the graphics under the point that catch hits, topmost first, from the
    // screen as it is now.
    static std::vector<SceneObject*> HitTestAll(glm::vec2 screen);
    static SceneObject* Raycast(glm::vec2 screen);
    // The same from the frame's shared hit list, which every finger and hold button of a frame
    // reads: built at the frame's first hit test, and again only once the screen changed
    // what it shows (a component went live or dormant, an object was destroyed: a panel opened
    // or closed, a control shown or hidden) or a pointer handler ran. A control moved or
    // resized in the frame is hit where it went from the next frame. For code inside the frame.
    static std::vector<SceneObject*> HitTestAllThisFrame(glm::vec2 screen);
    static SceneObject* RaycastThisFrame(glm::vec2 screen);

    // Hooks the pointer dispatch into the frame (after the input step); canvases call it, so a
    // world reset (which drops systems) also resets the screen size and pointer states.
    static void EnsureInstalled();
};

}  // namespace engine
