// The checkpoint zone of every level's shipped scene moves on a hand-over by its level's step,
// and again by the same step.
#include <gtest/gtest.h>

#include "content/LevelData.h"
#include "gameplay/TaskComplete.h"
#include "progress/PlayLevel.h"
#include "tests/support/game/ShippedLevel.h"
#include "tests/support/game/TestGame.h"

namespace {

class ZoneAdvance : public testing_support::TestGame {};

// Advances each zone twice and measures the second move from where the first ended. With a step of
// 5 from 10, the zone must stand at 15 and then 20; one that jumped to a fixed place would pass
// the first check and fail the second.
TEST_F(ZoneAdvance, EachLevelsZoneMovesOnByItsStepEveryTime) {
    content::LevelData data = content::LevelData::LoadDefault(world());
    for (int level = 1; level <= game::kLevelCount; ++level) {
        FreshWorld();
        testing_support::EnterShippedLevel(world(), level, data);
        StepFrames(1);
        game::TaskComplete* zone = game::TaskComplete::instance.In(world());
        ASSERT_NE(zone, nullptr) << "level " << level;
        // Levels count from 1 but the list from 0, so level 1 reads entry 0.
        glm::vec3 step = data.levels[static_cast<size_t>(level - 1)].zone.advance;
        glm::vec3 start = zone->transform().Position();
        zone->Advance();
        glm::vec3 once = zone->transform().Position();
        zone->Advance();
        glm::vec3 twice = zone->transform().Position();
        // Compared axis by axis, so a failure names the axis.
        for (int a = 0; a < 3; ++a) {
            EXPECT_NEAR(once[a] - start[a], step[a], 1e-3f) << "level " << level << " axis " << a;
            EXPECT_NEAR(twice[a] - once[a], step[a], 1e-3f) << "level " << level << " axis " << a;
        }
    }
}

}  // namespace
