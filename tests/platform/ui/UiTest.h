#pragma once
// A canvas in a fresh world, and helpers to build rectangles and work the pointer.
#include <string>

#include <glm/glm.hpp>

#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Finger.h"
#include "platform/ui/Picture.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UserInterface.h"
#include "tests/support/TestWorld.h"

namespace ui_test {

class UiTest : public testing_support::TestWorld {
protected:
    // This world's input, UI and fingers.
    engine::Input& input() { return world().Part<engine::Input>(); }
    engine::UserInterface& ui() { return world().Part<engine::UserInterface>(); }
    engine::Finger& fingers() { return world().Part<engine::Finger>(); }

    void SetUp() override {
        TestWorld::SetUp();
        root = &world().CreateObject("Canvas");
        canvas = root->AddComponent<engine::Canvas>();
    }

    // A rectangle anchored at one point of its parent (the canvas when none is given).
    engine::UiRect& Rect(const std::string& name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                                engine::SceneObject* parent = nullptr) {
        auto& o = world().CreateObject(name, &(parent ? parent : root)->transform());
        auto* rt = o.AddComponent<engine::UiRect>();
        rt->anchorMin = rt->anchorMax = anchor;
        rt->offset = position;
        rt->size = size;
        return *rt;
    }
    // A picture centred at a canvas point (canvas units from the centre).
    engine::Picture& PictureAt(const std::string& name, glm::vec2 position, glm::vec2 size,
                               engine::SceneObject* parent = nullptr) {
        return *Rect(name, glm::vec2(0.5f), position, size, parent).sceneObject().AddComponent<engine::Picture>();
    }
    static glm::vec2 CenterOf(const engine::SceneObject& o) { return engine::UiRect::SpaceOf(o).Center(); }

    void Press(glm::vec2 at, int finger = engine::Input::kMouseFinger) {
        input().PointerDown(finger, at);
        StepFrames(1);
    }
    void MoveTo(glm::vec2 at, int finger = engine::Input::kMouseFinger) {
        input().PointerMove(finger, at);
        StepFrames(1);
    }
    void Release(glm::vec2 at, int finger = engine::Input::kMouseFinger) {
        input().PointerUp(finger, at);
        StepFrames(1);
    }
    void Click(glm::vec2 at) {
        Press(at);
        Release(at);
    }

    engine::SceneObject* root = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace ui_test
