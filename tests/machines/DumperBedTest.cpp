// The dumper truck's tipping bed: the drive of its two hold buttons, the arming at rest and the
// sand heap that slides out once a loaded bed is tipped below 20°.
#include <gtest/gtest.h>

#include "machines/DumperToolWorking.h"
#include "progress/PlayLevel.h"
#include "tests/support/game/TestGame.h"

namespace {

using engine::SceneObject;
using game::DumperToolWorking;

// Exercises a tipping truck bed built from plain objects, stepping it in 0.02 s frames and reading
// angles, scale and active flags. A hold button builds up a signed drive, negative for tipping and
// positive for lowering, and the drive turns bed and ram together. A loaded bed arms itself at
// rest; tipping it below 20 degrees starts the falling sand and shrinks the heap until both are
// hidden. The level number chosen while building decides whether the bed starts loaded.
class DumperBed : public testing_support::TestGame {
protected:
    DumperToolWorking* Make(bool loaded) {
        game::SetPlayLevel(world(), loaded ? 8 : 5);  // level 8 starts loaded
        engine::BuildBatch batch(world());
        SceneObject& truck = world().CreateObject("DumperTruck");
        bed = &world().CreateObject("DumperBack", &truck.transform());
        bed->transform().SetLocalEulerAngles({DumperToolWorking::kBedMax, 0, 0});
        ram = &world().CreateObject("DumperBackBar", &truck.transform());
        ram->transform().SetLocalEulerAngles({DumperToolWorking::kRamMax, 0, 0});
        sand = &world().CreateObject("DumperSand", &bed->transform());
        sand->SetActive(false);
        particles = &world().CreateObject("SandFall", &truck.transform());
        particles->SetActive(false);
        auto* tool = truck.AddComponent<DumperToolWorking>();
        tool->dumperBack = bed;
        tool->dumperBackBar = ram;
        tool->dumperSand = sand;
        tool->dumperParticles = particles;
        return tool;
    }
    float BedAngle() const {
        // Euler angles can come back as 0 to 360, so a slight tilt past 0 would read near 360;
        // this maps it to a small negative number that can be compared.
        float x = bed->transform().LocalEulerAngles().x;
        return x > 180 ? x - 360 : x;
    }
    // Whole physics steps of 0.02 s: one frame each.
    void Steps(int n) { StepFrames(n, 0.02f); }

    SceneObject* bed = nullptr;
    SceneObject* ram = nullptr;
    SceneObject* sand = nullptr;
    SceneObject* particles = nullptr;
};

TEST_F(DumperBed, TheTipButtonDrivesFullyAfterOneStepAndTheBedTurnsAt25DegreesASecond) {
    DumperToolWorking* tool = Make(false);
    Steps(1);
    tool->Up = true;
    Steps(1);
    EXPECT_FLOAT_EQ(tool->TempValue, -1.0f) << "50/s for 0.02 s";
    float before = BedAngle();
    Steps(10);
    // Ten steps are 0.2 s, so 25 degrees a second gives 5 degrees.
    EXPECT_NEAR(before - BedAngle(), 25.0f * 0.2f, 1e-3f);
    // Two seconds would turn 50 degrees, more than the bed has left, so the stop at 0 is really
    // reached.
    Steps(100);
    EXPECT_NEAR(BedAngle(), 0.0f, 1e-3f) << "tipping stops at 0°";
    float ramX = ram->transform().LocalEulerAngles().x;
    EXPECT_NEAR(ramX > 180 ? ramX - 360 : ramX, 0.0f, 1e-3f);
}

TEST_F(DumperBed, TheLowerButtonFirstBleedsTheTipDriveAwayThenLowersFasterAndFaster) {
    DumperToolWorking* tool = Make(false);
    Steps(1);  // the bed's start clears both buttons
    tool->Up = true;
    Steps(20);
    tool->Up = false;
    tool->Dwon = true;
    float tipped = BedAngle();
    // Lowering starts from a full tipping drive, so the bed goes on tipping for a moment although
    // the other button is held; it turns back once the drive has passed 0.
    Steps(9);  // 0.18 s: the drive is still below 0
    EXPECT_LT(BedAngle(), tipped);
    float lowest = BedAngle();
    Steps(20);
    EXPECT_GT(BedAngle(), lowest);
    EXPECT_GT(tool->TempValue, 0.0f);
}

TEST_F(DumperBed, ALoadedBedEmptiesOnceWhenTippedBelow20DegreesAndAPartialTipDoesNothing) {
    DumperToolWorking* tool = Make(true);
    Steps(2);
    ASSERT_TRUE(sand->ActiveSelf());
    EXPECT_TRUE(tool->ActivateParticles) << "armed at rest with a heap";
    tool->Up = true;
    Steps(8);  // 28.65° → about 24.9°: still at or above 20°
    tool->Up = false;
    Steps(30);
    EXPECT_TRUE(sand->ActiveSelf());
    EXPECT_FALSE(particles->ActiveSelf());
    tool->Up = true;
    Steps(12);  // now below 20°
    tool->Up = false;
    EXPECT_TRUE(particles->ActiveSelf());
    glm::vec3 full = sand->transform().LocalScale();
    Steps(10);
    EXPECT_LT(sand->transform().LocalScale().x, full.x) << "the heap shrinks";
    Steps(100);
    EXPECT_FALSE(sand->ActiveSelf());
    EXPECT_FALSE(particles->ActiveSelf());
    EXPECT_FLOAT_EQ(tool->counter, 1.0f);
    // 71 steps of 7 take 497 off the starting 747 and leave 250; the tolerance allows for about
    // one step more or less.
    EXPECT_NEAR(sand->transform().LocalScale().x, 747.0f - 7.0f * 71.0f, 7.5f) << "71 steps of 7";
}

TEST_F(DumperBed, AnEmptyBedTippedDoesNothing) {
    DumperToolWorking* tool = Make(false);
    Steps(1);
    tool->Up = true;
    // 1.2 s at 25 degrees a second is 30 degrees, enough to take the bed from rest past the 20
    // degree mark, so the missing sand is due to the empty bed and not to a short tip.
    Steps(60);
    EXPECT_FALSE(tool->ActivateParticles);
    EXPECT_FALSE(particles->ActiveSelf());
    EXPECT_FALSE(sand->ActiveSelf());
}

}  // namespace
