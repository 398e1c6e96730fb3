#include "ShippedLevel.h"

#include "content/Scenes.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "progress/BrawnManager.h"
#include "progress/PlayLevel.h"

namespace testing_support {

void EnterShippedLevel(int level, const content::LevelData& data) {
    content::RegisterScenes(data);
    content::CreatePersistentObjects();
    engine::World::Get().Part<game::BrawnManager>().tempLevelId = level;
    game::SetPlayLevel(level);
    engine::Scenes::LoadNow("gameplay");
}

}  // namespace testing_support
