// The checkpoint zone: what each level does when a machine (or anything) enters it.
#include <gtest/gtest.h>

#include <optional>

#include "GameplayTest.h"
#include "machines/DumperToolWorking.h"
#include "machines/LoadingCement.h"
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
    // The fade is the alpha of the black picture: 0 is clear, 1 is fully dark.
    float Darkness() { return blackimage().GetComponent<engine::Picture>()->color.a; }
    static bool Frozen(SceneObject& machine) { return machine.GetComponent<engine::RigidBody>()->IsKinematic(); }
    // A machine without a controller counts as not switched off, so a true result also proves that
    // the controller exists.
    static bool SwitchedOff(SceneObject& machine) {
        auto* drive = machine.GetComponent<engine::VehicleController>();
        return drive && !drive->Enabled();
    }
    SceneObject* CameraTarget() { return manager().RccCam->GetComponent<engine::FollowCamera>()->Target(); }
    // Where the zone moves on a hand-over, from where it is.
    glm::vec3 ZoneStep() { return checkpoint().NextPosition->transform().LocalPosition(); }
    SceneObject& upperCollider() { return *game::LoadingCement::instance.In(world())->UpperCollider; }
    // Levels count from 1 and the spawn points' children from 0, so level 10 reads child 9.
    glm::vec3 SpawnForward(int level) { return setup().PlayerPostion->transform().GetChild(level - 1)->Forward(); }
    // Runs about `seconds` of frames; where the machine the level placed meanwhile stood in the
    // frame it came, before anything moved it.
    std::optional<glm::vec3> WatchForMachine(float seconds) {
        // The count is taken before the first frame, so a machine that is already there is not
        // mistaken for the new one. The frames go on after the placement until the time is up, and
        // the result stays empty if no machine came.
        const size_t before = Machines().size();
        std::optional<glm::vec3> placed;
        for (float t = 0.0f; t < seconds; t += kFrame) {
            StepFrames(1);
            if (!placed && Machines().size() > before) placed = Machines().back()->transform().Position();
        }
        return placed;
    }
};

class AnyEntry : public Checkpoint, public ::testing::WithParamInterface<int> {};

// Whatever enters the zone, in any level, hides the minimap; a stranger does nothing more.
TEST_P(AnyEntry, AStrangerOnlyHidesTheMinimap) {
    Load(GetParam());
    StepFrames(1);
    const glm::vec3 start = zone().transform().Position();
    ASSERT_TRUE(minimap().ActiveSelf());
    IntoZone(Crate());
    EXPECT_FALSE(minimap().ActiveSelf());
    // Long enough for a delayed effect to show: the slowest one tested here, the win of level 3,
    // comes about six seconds after the entry.
    StepSeconds(7.0f);
    EXPECT_FALSE(manager().TaskComplete);
    EXPECT_FALSE(checkpoint().Loop);
    EXPECT_EQ(Machines().size(), 1u);
    EXPECT_EQ(zone().transform().Position(), start);
}

INSTANTIATE_TEST_SUITE_P(Levels, AnyEntry, ::testing::Range(1, 11),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

TEST_F(Checkpoint, TheMachinePassingThroughTheZoneOfALevelThatDoesNotUseItHidesTheMinimap) {
    for (int level : {1, 2, 4, 6, 8, 9}) {
        SCOPED_TRACE(level);
        // Several levels share one test body, so each starts in a fresh world and nothing of the
        // level before, such as a minimap already hidden, can make the check pass.
        FreshWorld();
        Load(level);
        StepFrames(1);
        IntoZone(Crate("Player"));
        EXPECT_FALSE(minimap().ActiveSelf());
    }
}

TEST_F(Checkpoint, LevelFiveIsWonTheMomentTheTruckEnters) {
    Load(5);
    StepFrames(1);
    SceneObject& truck = *Machines()[0];
    IntoZone(Crate("Player"));  // anything tagged as the player counts
    EXPECT_TRUE(WinShown());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Player"));
    // It was the crate that entered, so the win came from the tag alone and the level's truck was
    // left untouched.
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
    // An entry with an empty bed does not arm the level: CheckLevel stays false and the dumper
    // controls stay hidden.
    EXPECT_FALSE(manager().DumperTool->ActiveSelf());
    EXPECT_FALSE(checkpoint().CheckLevel);
    EXPECT_FALSE(manager().TaskComplete);
    // The truck has to leave first, so that the next IntoZone is a new entry that looks at the bed
    // again.
    OutOfZone(truck);

    sand.SetActive(true);
    IntoZone(truck);
    EXPECT_TRUE(checkpoint().CheckLevel);
    EXPECT_TRUE(manager().DumperTool->ActiveSelf());
    StepSeconds(1.0f);
    EXPECT_FALSE(WinShown()) << "still loaded";
    // With the level armed, the win follows from the sand going off, with no further entry.
    sand.SetActive(false);  // tipped inside the zone
    StepFrames(2);
    EXPECT_TRUE(WinShown());
    EXPECT_TRUE(manager().RateUsPanel->ActiveSelf());
}

TEST_F(Checkpoint, LevelThreeFadeRunsOnGameTimeAndHoldsPartDarkWhilePaused) {
    Load(3);
    StepFrames(1);
    SceneObject& dozer = *Machines()[0];
    SceneObject& walkingman = setup().TempLevelNumber->transform().Find("Worker")->sceneObject();
    SceneObject* wheel = world().FindWithTag("wheel_bL");
    ASSERT_NE(wheel, nullptr);
    EXPECT_FALSE(walkingman.ActiveSelf()) << "the worker waits out of sight";
    IntoZone(dozer);
    EXPECT_TRUE(Frozen(dozer));
    EXPECT_FALSE(manager().BulldozerTool->ActiveSelf());
    EXPECT_FALSE(manager().ButtonControl->ActiveSelf());
    // The picture darkens by about 1 per second of game time, so half a second gives an alpha near
    // 0.5.
    StepSeconds(0.5f);
    float halfway = Darkness();
    EXPECT_NEAR(halfway, 0.5f, 0.05f);

    manager().Pause_function();
    // Three seconds would carry the fade well past its end if it ran on real time.
    StepSeconds(3.0f);
    EXPECT_FLOAT_EQ(Darkness(), halfway);
    EXPECT_TRUE(blackimage().ActiveSelf());
    EXPECT_TRUE(wheel->ActiveSelf());

    manager().Resume_function();
    // Together with the 0.5 seconds before the pause this makes 1.1 seconds of play, just past the
    // one-second fade. Behind the dark the wheel has gone and the worker has come.
    StepSeconds(0.6f);
    EXPECT_FALSE(blackimage().ActiveSelf());
    EXPECT_FALSE(wheel->ActiveSelf());
    EXPECT_TRUE(walkingman.ActiveSelf());
    // The win comes about five seconds after the fade: 1.1 + 4.8 = 5.9 seconds of play is too
    // early, 6.2 is enough.
    StepSeconds(4.8f);
    EXPECT_FALSE(WinShown());
    StepSeconds(0.3f);
    EXPECT_TRUE(WinShown());
    EXPECT_TRUE(manager().RateUsPanel->ActiveSelf());
}

TEST_F(Checkpoint, LevelSevenHandsOverToADumperTruckAndBackToTheExcavator) {
    Load(7);
    StepFrames(1);
    SceneObject& excavator = *Machines()[0];
    const glm::vec3 start = zone().transform().Position();
    const glm::vec3 step = ZoneStep();
    IntoZone(excavator);
    // Without the tag the parked excavator no longer counts as the player; it gets the tag back
    // after the truck has arrived.
    EXPECT_EQ(excavator.tag, "Untagged");
    EXPECT_FALSE(manager().ExxcavatorAllTools->ActiveSelf());
    EXPECT_EQ(WatchForMachine(0.9f), setup().vehiclPostion[0]);
    ASSERT_EQ(Machines().size(), 2u);
    SceneObject& truck = *Machines()[1];
    EXPECT_EQ(CameraTarget(), &truck);
    EXPECT_EQ(zone().transform().Position(), start + step);
    EXPECT_TRUE(checkpoint().CheckLevel);

    IntoZone(truck);
    EXPECT_TRUE(Frozen(truck));
    EXPECT_TRUE(SwitchedOff(truck));
    EXPECT_TRUE(manager().ExxcavatorAllTools->ActiveSelf());
    EXPECT_FALSE(manager().ButtonControl->ActiveSelf());
    EXPECT_TRUE(upperCollider().ActiveSelf());
    EXPECT_TRUE(blackimage().ActiveSelf());
    for (auto* drawn : zone().GetComponentsInChildren<engine::MeshRenderer>()) {
        EXPECT_FALSE(drawn->Enabled()) << drawn->Name() << ": the whole marker goes";
    }
    StepSeconds(1.1f);
    EXPECT_EQ(excavator.tag, "Player");
    EXPECT_EQ(CameraTarget(), &excavator);
    EXPECT_FALSE(blackimage().ActiveSelf());
    EXPECT_TRUE(minimap().ActiveSelf()) << "the map comes back with the excavator";
    StepSeconds(2.0f);
    EXPECT_FALSE(zone().ActiveSelf());
    EXPECT_EQ(Machines().size(), 2u);
    EXPECT_FALSE(manager().TaskComplete) << "the sand loads finish level 7";
}

TEST_F(Checkpoint, LevelTenRelaysFourMachinesInOrderAndTheFourthArrivalWins) {
    Load(10);
    StepFrames(1);
    // This and the step are read before the first arrival, because the zone moves at each
    // hand-over.
    const glm::vec3 start = zone().transform().Position();
    const glm::vec3 step = ZoneStep();
    const glm::vec3 heading = SpawnForward(10);
    // What one arrival leads to: the machine that comes next, the controls shown for it and the
    // text logged on entry.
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
        // The zone freezes each arrival, but the excavator keeps its controller, whose drive
        // mode lets the body go again.
        EXPECT_EQ(Frozen(arriving), i < 2);
        EXPECT_EQ(SwitchedOff(arriving), i < 2) << "the excavator keeps its controller";
        EXPECT_EQ(arriving.tag, "Untagged");
        EXPECT_TRUE(blackimage().ActiveSelf());
        EXPECT_FALSE(minimap().ActiveSelf());
        // The first two arrivals log the same text, so the log is emptied or the second check
        // could pass on the first one's line.
        log->Clear();
        EXPECT_EQ(WatchForMachine(0.9f), setup().vehiclPostion[static_cast<size_t>(i)]);
        auto machines = Machines();
        ASSERT_EQ(machines.size(), static_cast<size_t>(i + 2));
        SceneObject& next = *machines.back();
        EXPECT_EQ(next.name, std::string(stages[i].next) + "(Clone)");
        for (int a = 0; a < 3; ++a) {
            EXPECT_NEAR(next.transform().Forward()[a], heading[a], 1e-5f) << "turned as the level's spawn point";
        }
        EXPECT_EQ(CameraTarget(), &next);
        EXPECT_EQ(manager().ExxcavatorAllTools->ActiveSelf(), stages[i].excavatorTools);
        EXPECT_EQ(manager().ButtonControl->ActiveSelf(), stages[i].buttons);
        EXPECT_TRUE(minimap().ActiveSelf());
        // The steps add up: after the third hand-over (i = 2) the zone stands three steps from its
        // start.
        EXPECT_EQ(zone().transform().Position(), start + static_cast<float>(i + 1) * step);
        // 0.9 + 0.3 = 1.2 seconds since the entry, past the end of the fade.
        StepSeconds(0.3f);
        EXPECT_FALSE(blackimage().ActiveSelf()) << "the fade is over";
        EXPECT_FALSE(WinShown());
    }
    SceneObject& mixer = *Machines().back();
    IntoZone(mixer);
    EXPECT_TRUE(log->Contains("Number3"));
    EXPECT_TRUE(WinShown());
    EXPECT_FALSE(blackimage().ActiveSelf()) << "no fade for the last arrival";
    EXPECT_EQ(mixer.tag, "Player");
    EXPECT_FALSE(manager().RateUsPanel->ActiveSelf());
    // The win stops game time, so the speed is put back to 1; otherwise two seconds of frames
    // could not show that no fifth machine comes.
    world().time().SetGameSpeed(1.0f);
    StepSeconds(2.0f);
    EXPECT_EQ(Machines().size(), 4u);
}

}  // namespace
}  // namespace gameplay_test
