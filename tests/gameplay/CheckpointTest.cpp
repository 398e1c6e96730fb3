// The checkpoint zone: what each level does when a machine (or anything) enters it.
#include <gtest/gtest.h>

#include "GameplayTest.h"
#include "machines/DumperToolWorking.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Picture.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/VehicleController.h"

namespace gameplay_test {
namespace {

using engine::SceneObject;

class Checkpoint : public GameplayTest {
protected:
    float Darkness() const { return scene.blackimage->GetComponent<engine::Picture>()->color.a; }
    static bool Frozen(SceneObject& machine) { return machine.GetComponent<engine::RigidBody>()->IsKinematic(); }
    static bool SwitchedOff(SceneObject& machine) { return !machine.GetComponent<engine::VehicleController>()->Enabled(); }
    SceneObject* CameraTarget() const { return scene.camera->GetComponent<engine::FollowCamera>()->Target(); }
};

class AnyEntry : public Checkpoint, public ::testing::WithParamInterface<int> {};

// Whatever enters the zone, in any level, hides the minimap; a stranger does nothing more.
TEST_P(AnyEntry, AStrangerOnlyHidesTheMinimap) {
    scene.bricks = 1;
    Load(GetParam());
    StepFrames(1);
    ASSERT_TRUE(scene.minimap->ActiveSelf());
    IntoZone(Crate());
    EXPECT_FALSE(scene.minimap->ActiveSelf());
    StepSeconds(7.0f);
    EXPECT_FALSE(manager().TaskComplete);
    EXPECT_FALSE(scene.checkpoint->Loop);
    EXPECT_EQ(Machines().size(), 1u);
    EXPECT_EQ(scene.zone->transform().Position(), GameplayScene::kZone);
}

INSTANTIATE_TEST_SUITE_P(Levels, AnyEntry, ::testing::Range(1, 11),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

TEST_F(Checkpoint, TheMachinePassingThroughTheZoneOfALevelThatDoesNotUseItHidesTheMinimap) {
    for (int level : {1, 2, 4, 6, 8, 9}) {
        SCOPED_TRACE(level);
        TearDown();
        SetUp();
        scene.bricks = 1;  // a wall level with no wall would be won at once
        Load(level);
        StepFrames(1);
        IntoZone(Crate("Player"));
        EXPECT_FALSE(scene.minimap->ActiveSelf());
    }
}

TEST_F(Checkpoint, LevelFiveIsWonTheMomentTheTruckEnters) {
    Load(5);
    StepFrames(1);
    SceneObject& truck = *Machines()[0];
    IntoZone(Crate("Player"));  // anything tagged as the player counts
    EXPECT_TRUE(WinShown());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Player"));
    EXPECT_FALSE(Frozen(truck));
}

TEST_F(Checkpoint, LevelEightNeedsTheLoadedTruckInsideAndTheBedEmptiedThere) {
    Load(8);
    StepFrames(1);
    SceneObject& truck = *Machines()[0];
    SceneObject& sand = *truck.GetComponent<game::DumperToolWorking>()->dumperSand;
    ASSERT_TRUE(sand.ActiveSelf()) << "level 8 starts loaded";

    sand.SetActive(false);  // an empty bed
    IntoZone(truck);
    StepSeconds(1.0f);
    EXPECT_FALSE(scene.dumperTool->ActiveSelf());
    EXPECT_FALSE(scene.checkpoint->CheckLevel);
    EXPECT_FALSE(manager().TaskComplete);
    OutOfZone(truck);

    sand.SetActive(true);
    IntoZone(truck);
    EXPECT_TRUE(scene.checkpoint->CheckLevel);
    EXPECT_TRUE(scene.dumperTool->ActiveSelf());
    StepSeconds(1.0f);
    EXPECT_FALSE(WinShown()) << "still loaded";
    sand.SetActive(false);  // tipped inside the zone
    StepFrames(2);
    EXPECT_TRUE(WinShown());
    EXPECT_TRUE(scene.rateUs->ActiveSelf());
}

TEST_F(Checkpoint, LevelThreeFadeRunsOnGameTimeAndHoldsPartDarkWhilePaused) {
    Load(3);
    StepFrames(1);
    SceneObject& dozer = *Machines()[0];
    EXPECT_FALSE(scene.walkingman->ActiveSelf()) << "the worker waits out of sight";
    IntoZone(dozer);
    EXPECT_TRUE(Frozen(dozer));
    EXPECT_FALSE(scene.bulldozerTool->ActiveSelf());
    EXPECT_FALSE(scene.buttonControl->ActiveSelf());
    StepSeconds(0.5f);
    float halfway = Darkness();
    EXPECT_NEAR(halfway, 0.5f, 0.05f);

    manager().Pause_function();
    StepSeconds(3.0f);
    EXPECT_FLOAT_EQ(Darkness(), halfway);
    EXPECT_TRUE(scene.blackimage->ActiveSelf());
    EXPECT_TRUE(scene.wheel->ActiveSelf());

    manager().Resume_function();
    StepSeconds(0.6f);
    EXPECT_FALSE(scene.blackimage->ActiveSelf());
    EXPECT_FALSE(scene.wheel->ActiveSelf());
    EXPECT_TRUE(scene.walkingman->ActiveSelf());
    StepSeconds(4.8f);
    EXPECT_FALSE(WinShown());
    StepSeconds(0.3f);
    EXPECT_TRUE(WinShown());
    EXPECT_TRUE(scene.rateUs->ActiveSelf());
}

TEST_F(Checkpoint, LevelSevenHandsOverToADumperTruckAndBackToTheExcavator) {
    Load(7);
    StepFrames(1);
    SceneObject& excavator = *Machines()[0];
    IntoZone(excavator);
    EXPECT_EQ(excavator.tag, "Untagged");
    EXPECT_FALSE(manager().ExxcavatorAllTools->ActiveSelf());
    StepSeconds(0.9f);
    ASSERT_EQ(Machines().size(), 2u);
    SceneObject& truck = *Machines()[1];
    EXPECT_EQ(truck.transform().Position(), GameplayScene::Relay(0));
    EXPECT_EQ(CameraTarget(), &truck);
    EXPECT_EQ(scene.zone->transform().Position(), GameplayScene::kZone + GameplayScene::kZoneStep);
    EXPECT_TRUE(scene.checkpoint->CheckLevel);

    IntoZone(truck);
    EXPECT_TRUE(Frozen(truck));
    EXPECT_TRUE(SwitchedOff(truck));
    EXPECT_TRUE(manager().ExxcavatorAllTools->ActiveSelf());
    EXPECT_FALSE(scene.buttonControl->ActiveSelf());
    EXPECT_TRUE(scene.upperCollider->ActiveSelf());
    EXPECT_TRUE(scene.blackimage->ActiveSelf());
    for (auto* drawn : scene.zone->GetComponentsInChildren<engine::MeshRenderer>()) {
        EXPECT_FALSE(drawn->Enabled()) << drawn->Name() << ": the whole marker goes";
    }
    StepSeconds(1.1f);
    EXPECT_EQ(excavator.tag, "Player");
    EXPECT_EQ(CameraTarget(), &excavator);
    EXPECT_FALSE(scene.blackimage->ActiveSelf());
    EXPECT_TRUE(scene.minimap->ActiveSelf()) << "the map comes back with the excavator";
    StepSeconds(2.0f);
    EXPECT_FALSE(scene.zone->ActiveSelf());
    EXPECT_EQ(Machines().size(), 2u);
    EXPECT_FALSE(manager().TaskComplete) << "the sand loads finish level 7";
}

TEST_F(Checkpoint, LevelTenRelaysFourMachinesInOrderAndTheFourthArrivalWins) {
    Load(10);
    StepFrames(1);
    struct Stage {
        const char* next;
        bool excavatorTools, buttons;
        const char* logLine;
    };
    const Stage stages[] = {{"DumperTruck", false, true, "Number013"},
                            {"Exxcavator", true, false, "Number013"},
                            {"CementMixture", false, true, "Number2"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(stages[i].next);
        SceneObject& arriving = *Machines().back();
        IntoZone(arriving);
        EXPECT_TRUE(log->Contains(stages[i].logLine));
        EXPECT_TRUE(Frozen(arriving));
        EXPECT_EQ(SwitchedOff(arriving), i < 2) << "the excavator keeps its controller";
        EXPECT_EQ(arriving.tag, "Untagged");
        EXPECT_TRUE(scene.blackimage->ActiveSelf());
        EXPECT_FALSE(scene.minimap->ActiveSelf());
        log->Clear();
        StepSeconds(0.9f);
        auto machines = Machines();
        ASSERT_EQ(machines.size(), static_cast<size_t>(i + 2));
        SceneObject& next = *machines.back();
        EXPECT_EQ(next.name, std::string(stages[i].next) + "(Clone)");
        EXPECT_EQ(next.transform().Position(), GameplayScene::Relay(i));
        EXPECT_NEAR(next.transform().Forward().x, 1.0f, 1e-5f) << "turned as the level's spawn point";
        EXPECT_EQ(CameraTarget(), &next);
        EXPECT_EQ(manager().ExxcavatorAllTools->ActiveSelf(), stages[i].excavatorTools);
        EXPECT_EQ(scene.buttonControl->ActiveSelf(), stages[i].buttons);
        EXPECT_TRUE(scene.minimap->ActiveSelf());
        EXPECT_EQ(scene.zone->transform().Position(),
                  GameplayScene::kZone + static_cast<float>(i + 1) * GameplayScene::kZoneStep);
        StepSeconds(0.3f);
        EXPECT_FALSE(scene.blackimage->ActiveSelf()) << "the fade is over";
        EXPECT_FALSE(WinShown());
    }
    SceneObject& mixer = *Machines().back();
    IntoZone(mixer);
    EXPECT_TRUE(log->Contains("Number3"));
    EXPECT_TRUE(WinShown());
    EXPECT_FALSE(scene.blackimage->ActiveSelf()) << "no fade for the last arrival";
    EXPECT_EQ(mixer.tag, "Player");
    EXPECT_FALSE(scene.rateUs->ActiveSelf());
    world().time().SetGameSpeed(1.0f);
    StepSeconds(2.0f);
    EXPECT_EQ(Machines().size(), 4u);
}

}  // namespace
}  // namespace gameplay_test
