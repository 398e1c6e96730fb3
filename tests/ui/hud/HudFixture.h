#pragma once
// The shipped gameplay scene with the shipped panel templates, and a finger that presses what
// lies at a control's place on the screen.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/SceneObject.h"
#include "tests/support/game/TestGame.h"

namespace hud_test {

class HudFixture : public testing_support::TestGame {
protected:
    void SetUp() override;

    // Loads "gameplay" for the level, as the level select leaves it; no frame has run.
    void Play(int level);
    // Runs until the HUD has opened and had its first frame.
    void UntilHud();

    // The active object of that name, or null.
    engine::SceneObject* Shown(const std::string& name) const;
    // A finger down and up on the control's place, a frame each.
    void Tap(const std::string& name);

    std::vector<std::string> Requests(const std::string& name) const;
};

}  // namespace hud_test
