// The level setup: the level's group, its machine at its spawn point, the relay spawns.
#include <gtest/gtest.h>

#include "GameplayTest.h"

namespace gameplay_test {
namespace {

// One level and the template its machine must come from, named without the "(Clone)" that a placed
// machine carries.
struct Build {
    int level;
    const char* machine;
};

class LevelBuild : public GameplayTest, public ::testing::WithParamInterface<Build> {};

TEST_P(LevelBuild, SwitchesOnOnlyItsGroupPlacesItsMachineAndShowsTheMinimap) {
    const int level = GetParam().level;
    Load(level);
    // Machines() searches the world for the set-up component, so it can be asked before the first
    // frame; setup() goes through LevelMangere::instance and has to wait for the StepFrames below.
    ASSERT_EQ(Machines().size(), 1u) << "placed as the scene loads";
    const glm::vec3 placed = Machines()[0]->transform().Position();
    // As placed: level 4's truck then waits, untagged, for the forklift's load.
    EXPECT_EQ(Machines()[0]->tag, "Player");
    StepFrames(1);
    auto machines = Machines();
    ASSERT_EQ(machines.size(), 1u);
    EXPECT_EQ(machines[0]->name, std::string(GetParam().machine) + "(Clone)");
    // Levels count from 1 and children from 0, so level 4 takes child 3. The same shift finds the
    // level's group below.
    const engine::Transform& spawn = *setup().PlayerPostion->transform().GetChild(level - 1);
    EXPECT_EQ(placed, spawn.Position());
    glm::vec3 heading = machines[0]->transform().Forward();
    for (int a = 0; a < 3; ++a) EXPECT_NEAR(heading[a], spawn.Forward()[a], 1e-5f) << "the spawn point's rotation";
    for (int group = 1; group <= 10; ++group) {
        EXPECT_EQ(setup().LevelNumber->transform().GetChild(group - 1)->sceneObject().ActiveSelf(), group == level)
            << "group " << group;
    }
    EXPECT_EQ(setup().TempLevelNumber.Get(), &setup().LevelNumber->transform().GetChild(level - 1)->sceneObject());
    EXPECT_TRUE(minimap().ActiveSelf());
    EXPECT_EQ(setup().Number, 0);
}

// The generator names each run after its level, as in "Level7".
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
        // Both are switched off before each call, so finding them active afterwards shows that
        // Dumper_Truck_Spwn switched them on.
        manager().ButtonControl->SetActive(false);
        minimap().SetActive(false);
        setup().Dumper_Truck_Spwn();
        auto machines = Machines();
        // The level's own machine stays, so the first call makes two machines and the second
        // three. Machines() lists the oldest first, which puts the new truck at the back.
        ASSERT_EQ(machines.size(), calls + 1);
        EXPECT_EQ(machines.back()->name, "DumperTruck(Clone)");
        EXPECT_EQ(machines.back()->transform().Position(), setup().vehiclPostion[0]);
        EXPECT_TRUE(manager().ButtonControl->ActiveSelf());
        EXPECT_TRUE(minimap().ActiveSelf());
    }
    EXPECT_EQ(setup().Number, 0) << "only level 10 counts relay stages";
}

}  // namespace
}  // namespace gameplay_test
