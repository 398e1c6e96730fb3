#pragma once
// A level of the shipped gameplay scene, as content/ builds it, loaded headless.
#include <string>

#include "content/LevelData.h"
#include "content/Scenes.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "progress/BrawnManager.h"
#include "progress/PlayLevel.h"
#include "tests/support/game/TestGame.h"

namespace machines_test {

class ShippedLevel : public testing_support::TestGame {
protected:
    void Load(int level) {
        content::RegisterScenes(content::LevelData::LoadDefault());
        content::CreatePersistentObjects();
        game::BrawnManager::Instance().tempLevelId = level;
        game::SetPlayLevel(level);
        engine::SceneManager::LoadNow("gameplay");
        StepFrames(2);
    }
    engine::SceneObject* Find(const std::string& name) { return world().Find(name); }
};

}  // namespace machines_test
