/*
 * Registers the scenes, creates the persistent objects and writes the level both to BrawnManager
 * and as the play level, all before loading, so that whatever the gameplay scene reads while it
 * loads is already there.
 */
#include "ShippedLevel.h"

#include "content/Scenes.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "progress/BrawnManager.h"
#include "progress/PlayLevel.h"

namespace testing_support {

void EnterShippedLevel(engine::World& world, int level, const content::LevelData& data) {
    content::RegisterScenes(world, data);
    content::CreatePersistentObjects(world);
    world.Part<game::BrawnManager>().tempLevelId = level;
    game::SetPlayLevel(world, level);
    world.Part<engine::Scenes>().LoadNow("gameplay");
}

void EnterShippedLevel(engine::World& world, int level) {
    EnterShippedLevel(world, level, content::LevelData::LoadDefault(world));
}

}  // namespace testing_support
