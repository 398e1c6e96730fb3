// The forklift's mast and the truck's loading zone, on the shipped forklift and truck of level 4.
#include <gtest/gtest.h>

#include "content/Scenes.h"
#include "content/machines/Forklift.h"
#include "gameplay/ForkliftGuide.h"
#include "gameplay/GameMangere.h"
#include "machines/CementBoxMove.h"
#include "machines/Demo.h"
#include "machines/DoorAnimator.h"
#include "machines/ForkLoad.h"
#include "machines/Forklift.h"
#include "machines/LoadingCement.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/TextLabel.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/support/game/ShippedLevel.h"
#include "tests/support/game/TestGame.h"

namespace {

using engine::SceneObject;
using game::Forklift;
using game::LoadingCement;

// Plays the level's forklift and truck in 0.02 s steps and checks the fork's travel, the steering,
// the carrying of boxes and the counting of loads. The forklift tests command the lift and the
// vehicle controller and follow the guide's steps from fetching through lifting to carrying. The
// loading tests replace the real fork with a tagged probe: a box standing in the zone is noticed
// first and counted when the probe leaves. A level has to be entered before any lookup, since the
// helpers search the current world on each call.
class Level4 : public testing_support::TestGame {
protected:
    void Play(int level) {
        testing_support::EnterShippedLevel(world(), level);
        StepFrames(2);
    }
    Forklift& Lift() { return *world().FindComponent<Forklift>(); }
    float ForkZ() { return Lift().fork->transform().LocalPosition().z; }
    glm::quat Rollers() { return Lift().chainRollers->transform().LocalRotation(); }
    void Steps(int n) { StepFrames(n, 0.02f); }
};

TEST_F(Level4, TheForkliftFindsItsNamedParts) {
    Play(4);
    Forklift& lift = Lift();
    ASSERT_TRUE(lift.fork && lift.forkMechanism && lift.chainRollers && lift.chainMat && lift.fork2);
    EXPECT_NE(lift.chainMat->name.find("Chain"), std::string::npos);
    // The lower limit is read from the fork's own starting place, so it has to match the position
    // before any command is given.
    EXPECT_FLOAT_EQ(lift.forkMaxDown, ForkZ()) << "the lowest place is where the fork starts";
    EXPECT_EQ(lift.fork2->tag, "fork");
}

TEST_F(Level4, TheModelDrawsTheChainThatScrollsAndItsForkRidesUpWithTheGamesFork) {
    Play(4);
    Forklift& lift = Lift();
    SceneObject* tines = nullptr;
    bool chainDrawn = false;
    for (engine::MeshRenderer* r : lift.sceneObject().GetComponentsInChildren<engine::MeshRenderer>()) {
        if (!r->Enabled()) continue;
        // Compares the material objects themselves: a drawn copy that looks the same would not
        // move when the lift scrolls its own.
        for (const auto& m : r->materials) chainDrawn = chainDrawn || m == lift.chainMat;
        if (r->sceneObject().name == "ForkLook") tines = &r->sceneObject();
    }
    EXPECT_TRUE(chainDrawn) << "the chain the fork scrolls is not one the forklift draws";
    ASSERT_TRUE(tines) << "the model's fork is not drawn";
    // Measured in the forklift's own space, so a movement of the whole machine does not count as
    // lift.
    auto height = [&] { return lift.transform().ToLocal(tines->transform().Position()).y; };
    float before = height();
    lift.FokrUP(true);
    Steps(25);
    EXPECT_NEAR(height() - before, 0.5f, 0.01f);
}

TEST_F(Level4, RaisingAndLoweringTogetherCancelWhileTheRollersTurnBothWays) {
    Play(4);
    Forklift& lift = Lift();
    lift.FokrUP(true);
    // Raises the fork off its lowest place first; at the limit, a fork held by its stop could be
    // mistaken for two commands cancelling out.
    Steps(10);
    float z = ForkZ();
    glm::quat rollers = Rollers();
    float offset = lift.chainMat->textureOffset.x;
    lift.FokrDown(true);
    Steps(5);
    EXPECT_NEAR(ForkZ(), z, 1e-4f);
    // A quaternion and its negative are the same rotation, so the absolute dot product is 1 when
    // the rollers have not turned.
    EXPECT_NEAR(std::abs(glm::dot(Rollers(), rollers)), 1.0f, 1e-5f);
    EXPECT_NEAR(lift.chainMat->textureOffset.x, offset, 1e-5f);
}

TEST_F(Level4, TheForkRisesOneUnitASecondToTwoAndTheLoadCarrierFollows) {
    Play(4);
    Forklift& lift = Lift();
    float start = ForkZ();
    float offset = lift.chainMat->textureOffset.x;
    lift.FokrUP(true);
    Steps(25);
    EXPECT_NEAR(ForkZ() - start, 0.5f, 1e-3f);
    EXPECT_NEAR(lift.chainMat->textureOffset.x - offset, -0.5f, 1e-3f) << "the chain runs with it";
    glm::vec3 fork = lift.fork->transform().Position();
    glm::vec3 carrier = lift.fork2->transform().Position();
    EXPECT_NEAR(glm::distance(fork, carrier), 0.0f, 1e-3f);
    // Four more seconds at one unit a second are far more than the travel left, so the fork is
    // pressed against its upper limit for a while.
    Steps(200);
    EXPECT_FLOAT_EQ(ForkZ(), Forklift::forkMaxUp) << "it stops at the top, not a step past it";
    // Raising has to be switched off first, because both commands together cancel and the fork
    // would stay at the top.
    lift.FokrUP(false);
    lift.FokrDown(true);
    Steps(300);
    EXPECT_FLOAT_EQ(ForkZ(), start) << "it stops where it started, not a step into the ground";
    // Lowering is still commanded here, so a chain that ran on the command and not on the fork's
    // real movement would go on scrolling.
    float chain = lift.chainMat->textureOffset.x;
    Steps(10);
    EXPECT_FLOAT_EQ(lift.chainMat->textureOffset.x, chain) << "the chain stands with the fork";
    EXPECT_NEAR(glm::distance(lift.fork->transform().Position(), lift.fork2->transform().Position()), 0.0f, 1e-3f);
}

TEST_F(Level4, TheCarriageTiltsOnItsKeysBetween270And275) {
    Play(4);
    Forklift& lift = Lift();
    world().Part<engine::Input>().KeyDown(lift.bendMechanismIn);
    Steps(50);
    // One second at 2 degrees a second from the resting 270.
    EXPECT_NEAR(lift.MechanismAngle(), 272.0f, 0.05f);
    Steps(200);
    EXPECT_GE(lift.MechanismAngle(), 275.0f);
    // The limit is tested before the move, so the last step may pass it by up to 2 * 0.02 = 0.04
    // degrees; the bounds here and at the lower end allow for that.
    EXPECT_LT(lift.MechanismAngle(), 275.05f);
    world().Part<engine::Input>().KeyUp(lift.bendMechanismIn);
    world().Part<engine::Input>().KeyDown(lift.bendMechanismOut);
    // Eight seconds could turn 16 degrees, over three times the range, so the lower stop is
    // reached as well.
    Steps(400);
    EXPECT_LE(lift.MechanismAngle(), 270.0f);
    EXPECT_GT(lift.MechanismAngle(), 269.95f);
}

// Left turns the machine to its left, as the button says, at walking pace; let go, it runs
// on straight (the wheels straighten at once instead of turning on for a while); and pushed
// and let go briefly, the turn stays small, so the fork can be nudged into line.
TEST_F(Level4, LeftTurnsLeftAndAShortPressNudgesTheHeading) {
    Play(4);
    auto* drive = Lift().GetComponent<engine::VehicleController>();
    auto heading = [&] {
        glm::vec3 f = Lift().transform().Forward();
        // Uses the forward vector and not Euler angles; a left turn makes the result smaller.
        return glm::degrees(std::atan2(f.x, f.z));  // clockwise from +z, seen from above
    };
    float start = heading();
    drive->PressGas(true);
    Steps(25);
    drive->PressLeft(true);
    // A press of 0.2 s, followed by 0.3 s in which the turn may die out before the heading is
    // read.
    Steps(10);
    drive->PressLeft(false);
    Steps(15);
    float nudged = heading();
    // The gas is still held, so the machine keeps rolling; a wheel that had not straightened would
    // show as a change of heading.
    Steps(25);
    drive->PressGas(false);
    EXPECT_LT(nudged, start - 0.5f) << "left turned it right";
    EXPECT_GT(nudged, start - 8.0f) << "a short press turned it too far to aim";
    EXPECT_NEAR(heading(), nudged, 1.0f) << "it went on turning after the press";
}

// Driven at the middle box with the fork half a metre off its middle, the pallet is slid across
// onto the fork instead of being butted aside by a runner.
TEST_F(Level4, APalletALittleOffTheForksLineIsSlidOntoIt) {
    Play(4);
    // Shifts the machine sideways along its own x axis, so the offset from the pallet is half a
    // metre whichever way the forklift faces.
    Lift().transform().SetPosition(Lift().transform().Position() + Lift().transform().ToWorldDirection({0.5f, 0, 0}));
    Steps(5);
    auto* guide = game::ForkliftGuide::instance.In(world());
    auto* drive = Lift().GetComponent<engine::VehicleController>();
    drive->PressGas(true);
    // Drives until the guide reports that the box can be lifted, for at most 400 steps or 8 s. The
    // check after the loop tells success from running out of time.
    for (int i = 0; i < 400 && guide->CurrentStep() != game::ForkliftGuide::Step::Lift; ++i) Steps(1);
    drive->PressGas(false);
    EXPECT_EQ(guide->CurrentStep(), game::ForkliftGuide::Step::Lift) << "the fork never got under the box";
}

// Driven straight at the middle box, the fork slides under its pallet; lifted, the box rides
// level on the fork through a turn in reverse and a hard stop, and lowering lets it go onto
// the ground, where it stands level again.
TEST_F(Level4, ABoxIsLiftedLevelAndStaysOnTheForkThroughATurnAndAStop) {
    Play(4);
    auto* guide = game::ForkliftGuide::instance.In(world());
    ASSERT_NE(guide, nullptr);
    auto* drive = Lift().GetComponent<engine::VehicleController>();
    auto* load = Lift().GetComponent<game::ForkLoad>();
    // Both components are used without further checks from here on.
    ASSERT_TRUE(drive && load);
    EXPECT_EQ(guide->CurrentStep(), game::ForkliftGuide::Step::Fetch);
    drive->PressGas(true);
    for (int i = 0; i < 400 && guide->CurrentStep() != game::ForkliftGuide::Step::Lift; ++i) Steps(1);
    drive->PressGas(false);
    ASSERT_EQ(guide->CurrentStep(), game::ForkliftGuide::Step::Lift) << "the fork never got under the box";
    SceneObject* box = load->BoxOnFork();
    ASSERT_NE(box, nullptr);
    drive->PressBrake(true);
    // Brings the machine to rest before lifting, so the fork does not push or leave the box while
    // it rises.
    Steps(50);
    drive->PressBrake(false);
    Lift().FokrUP(true);
    Steps(25);
    Lift().FokrUP(false);
    EXPECT_EQ(guide->CurrentStep(), game::ForkliftGuide::Step::Carry);
    EXPECT_EQ(load->Held(), box);
    EXPECT_EQ(guide->Target(), &LoadingCement::instance.In(world())->sceneObject()) << "the next target is the truck";
    // The cosine of the box's tilt: 1 is upright, 0.999 allows about 2.6 degrees and 0.995 about
    // 5.7.
    auto level = [&] { return glm::dot(box->transform().Up(), glm::vec3(0, 1, 0)); };
    EXPECT_GT(level(), 0.999f) << "lifted tilted";
    drive->PressReverse(true);
    drive->PressLeft(true);
    Steps(150);
    drive->PressLeft(false);
    drive->PressReverse(false);
    drive->PressBrake(true);
    Steps(50);
    drive->PressBrake(false);
    EXPECT_EQ(load->BoxOnFork(), box) << "it slid off the fork";
    EXPECT_GT(level(), 0.995f);
    // Compares directions after the turn, so a box that stayed level but swivelled on the fork
    // would fail too.
    EXPECT_GT(glm::dot(box->transform().Forward(), Lift().transform().Forward()), 0.995f) << "it turns with the fork";
    Lift().FokrDown(true);
    // Two seconds of lowering against the half second of raising, so the fork is at the bottom and
    // has let go.
    Steps(100);
    EXPECT_EQ(load->Held(), nullptr);
    EXPECT_LT(box->transform().Position().y, 0.05f) << "set down on the ground";
    EXPECT_GT(level(), 0.995f);
}

// A solid probe tagged "fork" that the test moves into and out of the zone.
class LoadingZone : public Level4 {
protected:
    void SetUp() override {
        // The base creates the world, which has to exist before the level can be entered.
        Level4::SetUp();
        Play(4);
        zone = LoadingCement::instance.In(world());
        ASSERT_NE(zone, nullptr);
        inside = zone->transform().Position();
        fork = &world().CreateObject("Probe");
        fork->tag = "fork";
        fork->AddComponent<engine::BoxCollider>(glm::vec3(0.4f, 0.06f, 0.8f));
        // Kinematic, so the probe stays where the test puts it and does not fall or get pushed
        // away by boxes.
        fork->AddComponent<engine::RigidBody>()->SetKinematic(true);
        // Starts 8 units off the zone's centre, so the first entry is one that a test makes on
        // purpose.
        fork->transform().SetPosition(Outside());
        Steps(2);
    }
    glm::vec3 Outside() const { return inside + glm::vec3(0, 0, -8); }
    SceneObject& BoxInZone(float x) {
        SceneObject& box = content::BuildCementBox(world(), nullptr, inside + glm::vec3(x, 0.0f, 0.5f), 0.0f);
        // The zone notices the box during these steps; without them its state would be read too
        // early.
        Steps(3);
        return box;
    }
    void ForkInAndOut() {
        fork->transform().SetPosition(inside);
        // Physics must see the probe inside before it is moved out, or there would be no entry and
        // so no exit to count.
        Steps(3);
        fork->transform().SetPosition(Outside());
        Steps(3);
    }
    int Shown() const {
        // Counts the stacked loads that are visible in the truck, which should agree with the
        // zone's counter.
        int n = 0;
        for (auto& load : zone->BarrelsBoxPostion) n += load->ActiveSelf();
        return n;
    }
    LoadingCement* zone = nullptr;
    glm::vec3 inside{0.0f};
    SceneObject* fork = nullptr;
};

TEST_F(LoadingZone, TheTruckStandsParkedWithItsDoorOpen) {
    SceneObject* truck = zone->Dumper.Get();
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(truck->tag, "Untagged");
    // Controller off and body kinematic: neither driving input nor a bump from the forklift can
    // move the truck.
    EXPECT_FALSE(truck->GetComponent<engine::VehicleController>()->Enabled());
    EXPECT_TRUE(truck->GetComponent<engine::RigidBody>()->IsKinematic());
    StepSeconds(2.0f);
    EXPECT_NEAR(zone->MyAnimator->Angle(), zone->MyAnimator->openAngle, 1e-3f);
}

TEST_F(LoadingZone, AForkLeavingWithoutABoxCountsNothing) {
    ForkInAndOut();
    EXPECT_EQ(zone->counter, 0);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(LoadingZone, ABoxCountsOnlyOnceTheForkLeaves) {
    // A checked reference that turns false once the object is destroyed, so it can be tested after
    // the count, when a plain reference would no longer be valid.
    engine::Ref<SceneObject> box(&BoxInZone(0.0f));
    // The flag marks a box that waits to be counted: set when the box arrives, cleared when the
    // fork leaves.
    EXPECT_TRUE(zone->changePostion);
    EXPECT_EQ(zone->counter, 0) << "set down, not yet counted";
    ForkInAndOut();
    EXPECT_EQ(zone->counter, 1);
    EXPECT_FALSE(zone->changePostion);
    EXPECT_EQ(Shown(), 1) << "shown stacked in the truck";
    EXPECT_FALSE(box) << "the carried box is gone";
}

TEST_F(LoadingZone, TwoBoxesBeforeTheForkLeavesCountOnceForTheLast) {
    // The two boxes stand 1.1 apart in x, so both fit in the zone side by side.
    engine::Ref<SceneObject> first(&BoxInZone(-0.55f));
    engine::Ref<SceneObject> second(&BoxInZone(0.55f));
    ForkInAndOut();
    // The zone remembers one waiting box, and the second arrival takes the place of the first. A
    // single exit therefore counts and removes the second.
    EXPECT_EQ(zone->counter, 1);
    EXPECT_TRUE(first) << "the first stays in the zone, uncounted";
    EXPECT_FALSE(second);
}

TEST_F(LoadingZone, TheThirdBoxClosesTheDoorAndFinishesTheTask) {
    // Box and fork alternate, since two boxes before one exit would count once.
    for (int i = 0; i < 3; ++i) {
        BoxInZone(0.0f);
        ForkInAndOut();
    }
    EXPECT_EQ(zone->counter, 3);
    EXPECT_EQ(Shown(), 3);
    EXPECT_TRUE(game::GameMangere::instance.In(world())->TaskComplete);
    EXPECT_TRUE(zone->MyAnimator->Close);
    EXPECT_FALSE(zone->MyAnimator->Open);
    // A fourth full round, after the task is done, must leave the counter alone.
    BoxInZone(0.0f);
    ForkInAndOut();
    EXPECT_EQ(zone->counter, 3) << "no count past three";
}

// One row of expectations for the truck at the start of a level, before anything has been carried.
struct LevelLoads {
    int level;
    int loadsShown;
    bool standingHidden;
};

class TruckLoads : public Level4, public ::testing::WithParamInterface<LevelLoads> {};

// Level 5's truck starts loaded; where the zone has no job its loads and boxes are hidden.
TEST_P(TruckLoads, TheLoadsShownAtStartFollowTheLevel) {
    Play(GetParam().level);
    LoadingCement* zone = LoadingCement::instance.In(world());
    ASSERT_NE(zone, nullptr);
    int shown = 0;
    // A flag adds 0 or 1, so the sum is the number of loads that are switched on.
    for (auto& load : zone->BarrelsBoxPostion) shown += load->ActiveSelf();
    EXPECT_EQ(shown, GetParam().loadsShown);
    if (GetParam().standingHidden) {
        for (auto& box : zone->CementBoxPostion) EXPECT_FALSE(box->ActiveSelf());
    }
    EXPECT_EQ(zone->MyAnimator->Enabled(), GetParam().level == 4) << "the door moves only in level 4";
}

// Level 4 starts with an empty truck to be filled, level 5 with the three loads in place, and
// level 8 with none shown.
INSTANTIATE_TEST_SUITE_P(Levels, TruckLoads,
                         ::testing::Values(LevelLoads{4, 0, false}, LevelLoads{5, 3, false}, LevelLoads{8, 0, false}));

TEST_F(Level4, TheKeyHintReadsTheForkKeysAtTheTopLeft) {
    world().CreateObject("Hint").AddComponent<game::Demo>();
    StepFrames(1);
    SceneObject* hint = world().Find("DemoHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->GetComponent<engine::TextLabel>()->text,
              "Press I to raise, K to lower the fork, L and J to bend the mechanism! See Forklift for details!");
    // Measures the laid-out rectangle after a frame has run, with half a unit of tolerance for
    // scaling.
    engine::RectSpace at = engine::UiRect::SpaceOf(*hint);
    EXPECT_NEAR(at.Size().x, 800.0f, 0.5f);
    EXPECT_NEAR(at.Size().y, 30.0f, 0.5f);
}

TEST_F(Level4, APropGoesBackToWhereItStartedWithoutOvershooting) {
    SceneObject& prop = world().CreateObject("Prop");
    prop.transform().SetPosition({1, 0, 0});
    auto* mover = prop.AddComponent<game::CementBoxMove>();
    mover->speed = 2.0f;
    // The prop takes its home position when it starts, so this frame has to run before it is moved
    // away.
    StepFrames(1);
    prop.transform().SetPosition({1, 0, 3});
    StepSeconds(1.0f);
    // 3 units away at 2 a second leaves 1 after the first second.
    EXPECT_NEAR(prop.transform().Position().z, 1.0f, 0.05f);
    StepSeconds(1.0f);
    // The next second could cover 2 units with 1 left, so the last move has to be cut short; the
    // exact comparison shows that the prop lands on its start and does not swing about it.
    EXPECT_EQ(prop.transform().Position(), glm::vec3(1, 0, 0));
}

}  // namespace
