// The level setup: the level's group, its machine at its spawn point, the relay spawns.
#include <gtest/gtest.h>

#include "GameplayTest.h"
#include "platform/vehicle/VehicleController.h"

namespace gameplay_test {
namespace {

// One row: the level and the template name of its machine, without the suffix a spawned copy gets.
struct Build {
    int level;
    const char* machine;
};

class LevelBuild : public GameplayTest, public ::testing::WithParamInterface<Build> {};

// One frame after the load there must be exactly one machine, standing at the level's own spawn.
// The spawns are ten units apart, so a machine placed for a different level would fail the
// position check.
TEST_P(LevelBuild, SwitchesOnOnlyItsGroupPlacesItsMachineAndShowsTheMinimap) {
    const int level = GetParam().level;
    Load(level);
    StepFrames(1);
    auto machines = Machines();
    ASSERT_EQ(machines.size(), 1u);
    EXPECT_EQ(machines[0]->name, std::string(GetParam().machine) + "(Clone)");
    EXPECT_EQ(machines[0]->tag, "Player");
    EXPECT_EQ(machines[0]->transform().Position(), GameplayScene::Spawn(level));
    glm::vec3 heading = machines[0]->transform().Forward();
    // The forward vector comes from a rotation of 90 degrees, whose floating-point result need not
    // be exactly 1, hence the tolerance.
    EXPECT_NEAR(heading.x, 1.0f, 1e-5f) << "the spawn point's rotation";
    // Groups are created inactive, so the loop checks both that the played one was switched on and
    // that the other nine were left off.
    for (int group = 1; group <= 10; ++group) {
        EXPECT_EQ(scene.setup->LevelNumber->transform().GetChild(group - 1)->sceneObject().ActiveSelf(), group == level)
            << "group " << group;
    }
    EXPECT_EQ(scene.setup->TempLevelNumber.Get(), &scene.setup->LevelNumber->transform().GetChild(level - 1)->sceneObject());
    EXPECT_TRUE(scene.minimap->ActiveSelf());
    EXPECT_EQ(scene.setup->Number, 0);
}

// Levels 4, 5 and 8 use the dumper truck, 2 and 7 the excavator, and the rest the bulldozer.
INSTANTIATE_TEST_SUITE_P(Levels, LevelBuild,
                         ::testing::Values(Build{1, "Bulldozer"}, Build{2, "Exxcavator"}, Build{3, "Bulldozer"},
                                           Build{4, "DumperTruck"}, Build{5, "DumperTruck"}, Build{6, "Bulldozer"},
                                           Build{7, "Exxcavator"}, Build{8, "DumperTruck"}, Build{9, "Bulldozer"},
                                           Build{10, "Bulldozer"}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(GameplayTest, LevelSevenPlacesAnotherDumperTruckOnEveryRelaySpawn) {
    Load(7);
    StepFrames(1);
    for (size_t calls = 1; calls <= 2; ++calls) {
        // Both are switched off before each call, so finding them active afterwards proves that
        // the relay spawn itself turned them on.
        scene.buttonControl->SetActive(false);
        scene.minimap->SetActive(false);
        scene.setup->Dumper_Truck_Spwn();
        auto machines = Machines();
        // The excavator of level 7 is still there, so n calls make n + 1 machines, with the newest
        // last.
        ASSERT_EQ(machines.size(), calls + 1);
        EXPECT_EQ(machines.back()->name, "DumperTruck(Clone)");
        // Both calls use the first relay point because the stage number stays 0 in this level.
        EXPECT_EQ(machines.back()->transform().Position(), GameplayScene::Relay(0));
        EXPECT_TRUE(scene.buttonControl->ActiveSelf());
        EXPECT_TRUE(scene.minimap->ActiveSelf());
    }
    EXPECT_EQ(scene.setup->Number, 0) << "only level 10 counts relay stages";
}

}  // namespace
}  // namespace gameplay_test
