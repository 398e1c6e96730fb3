#pragma once
// The test game with the host bridge's receiver, and a finger that presses a control at its
// place on the screen (so a hidden or covered control cannot be pressed).
#include <string>

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UserInterface.h"
#include "tests/support/game/TestGame.h"

namespace bridge_test {

class BridgeGame : public testing_support::TestGame {
protected:
    void SetUp() override {
        TestGame::SetUp();
        MakeBridgeReceiver();
        StepFrames(1);
        host->ClearCalls();
    }

    // True when the tap landed on the named control (it was the topmost thing there).
    bool Tap(const std::string& name) {
        engine::SceneObject* o = world().Find(name);
        if (!o) {
            ADD_FAILURE() << name << " is not showing";
            return false;
        }
        glm::vec2 at = engine::RectTransform::SpaceOf(*o).Center();
        engine::SceneObject* top = engine::UserInterface::Raycast(at);
        engine::Input::PointerDown(engine::Input::kMouseFinger, at);
        StepFrames(1);
        engine::Input::PointerUp(engine::Input::kMouseFinger, at);
        StepFrames(1);
        return top == o;
    }

    std::vector<std::string> Requests(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& c : host->CallsOf(name)) out.push_back(c.argument);
        return out;
    }
};

}  // namespace bridge_test
