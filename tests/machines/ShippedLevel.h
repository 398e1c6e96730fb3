#pragma once
// A level of the shipped gameplay scene, as content/ builds it, loaded headless.
#include <string>

#include "platform/core/World.h"
#include "tests/support/game/ShippedLevel.h"
#include "tests/support/game/TestGame.h"

namespace machines_test {

class ShippedLevel : public testing_support::TestGame {
protected:
    void Load(int level) {
        testing_support::EnterShippedLevel(world(), level);
        StepFrames(2);
    }
    engine::SceneObject* Find(const std::string& name) { return world().Find(name); }
};

}  // namespace machines_test
