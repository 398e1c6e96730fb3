#pragma once
// The test game with the host bridge's receiver, and a finger that presses a control at its
// place on the screen (so a hidden or covered control cannot be pressed).
#include <string>

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/ui/Finger.h"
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

    // True when a finger reached the named control (it was showing and on top) and tapped it.
    bool Tap(const std::string& name) {
        engine::SceneObject* o = world().Find(name);
        if (!o) {
            ADD_FAILURE() << name << " is not showing";
            return false;
        }
        std::string whyNot;
        bool reached = world().Part<engine::Finger>().Tap(*o, world().Part<engine::Finger>().NewId(), &whyNot);
        StepFrames(2);
        if (!reached) ADD_FAILURE() << name << ": " << whyNot;
        return reached;
    }

    std::vector<std::string> Requests(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& c : host->CallsOf(name)) out.push_back(c.argument);
        return out;
    }
};

}  // namespace bridge_test
