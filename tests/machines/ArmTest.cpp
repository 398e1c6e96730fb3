// The excavator's arm and bucket in the shipped level scene: the joysticks' dead zone, the
// joint limits, the gates of tool mode, fuel and fingers, and the bucket that digs, fills and
// pours.
#include <functional>

#include <gtest/gtest.h>

#include "gameplay/GameMangere.h"
#include "machines/BucketLoad.h"
#include "machines/CarController.h"
#include "machines/ExcavatorDiging.h"
#include "machines/ExcavatorToolsWorking.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/terrain/Terrain.h"
#include "ShippedLevel.h"

namespace {

using engine::Input;
using game::ExcavatorDiging;
using game::ExcavatorToolsWorking;

// Each test starts in level 7 with the arm of the player's machine, in drive mode until it calls
// ToolMode.
class Arm : public machines_test::ShippedLevel {
public:
    // Public because the case lambdas further down call it through an Arm&, which a test class
    // derived from Arm could not do with a protected member.
    void ToolMode() {
        game::GameMangere::instance.In(world())->ExxcavatorControlChange();
        StepFrames(1);
    }

protected:
    void SetUp() override {
        ShippedLevel::SetUp();
        Load(7);
        tools = world().FindWithTag("Player")->GetComponent<ExcavatorToolsWorking>();
        ASSERT_NE(tools, nullptr);
    }
    // The phone case switches the application to Android, so the desktop is put back before the
    // base class tears down.
    void TearDown() override {
        world().application().SetPlatform(engine::PlatformKind::Desktop);
        ShippedLevel::TearDown();
    }
    // A deflection holds over the following frames until it is set again, so the tests return an
    // axis to 0 when they are done with it.
    void Axis(const char* name, float v) { world().Part<engine::Input>().SetAxis(name, "test", v); }
    void Centre() {
        for (const char* a : {"Vertical1", "Horizontal1", "Vertical3", "Horizontal3"}) Axis(a, 0.0f);
    }
    static float Angle(const engine::Ref<engine::SceneObject>& joint) { return ExcavatorToolsWorking::JointAngle(*joint); }
    // Poses a joint directly, without going through an axis and the time a turn takes. The other
    // two local angles become 0.
    static void Set(const engine::Ref<engine::SceneObject>& joint, float a) {
        joint->transform().SetLocalEulerAngles({0, 0, a});
    }
    ExcavatorToolsWorking* tools = nullptr;
};

TEST_F(Arm, AnAxisActsFromHalfDeflectionAtItsValueAndNotBelow) {
    ToolMode();
    struct Case {
        float value, change;
    };
    // A full axis turns the boom 25° in a second, so 0.5 gives 12.5°. The value is not rescaled
    // from the edge of the dead zone, which would give almost nothing at 0.5; without a dead zone
    // 0.49 would give 12.25°.
    for (Case c : {Case{0.49f, 0}, Case{0.5f, 12.5f}, Case{-0.5f, -12.5f}, Case{-0.49f, 0}, Case{1.0f, 25.0f}}) {
        // Starting at 25° leaves room both ways: the cases end between 12.5° and 50°, inside the
        // boom's 0° to 55°, so no limit cuts a change short.
        Set(tools->bigArm, 25.0f);
        Axis("Vertical1", c.value);
        StepSeconds(1.0f);
        Axis("Vertical1", 0.0f);
        EXPECT_NEAR(Angle(tools->bigArm) - 25.0f, c.change, 0.3f) << "axis " << c.value;
    }
}

TEST_F(Arm, EachJointStopsAtItsLimitsAndTheTurntableGoesRound) {
    ToolMode();
    struct Case {
        const char* axis;
        // A pointer to member, so the table can name a joint and the loop reads it from the
        // current arm.
        engine::Ref<engine::SceneObject> ExcavatorToolsWorking::*joint;
        float max;
    };
    for (Case c : {Case{"Vertical1", &ExcavatorToolsWorking::bigArm, 55}, Case{"Vertical3", &ExcavatorToolsWorking::smallArm, 118},
                   Case{"Horizontal3", &ExcavatorToolsWorking::scoopTool, 125}}) {
        Axis(c.axis, 1.0f);
        // Six seconds at the boom's 25°/s would cover 150°, more than the widest range here, 125°,
        // so the joint is pressed against its stop when it is read.
        StepSeconds(6.0f);
        EXPECT_NEAR(Angle(tools->*c.joint), c.max, 1e-3f) << c.axis;
        Axis(c.axis, -1.0f);
        StepSeconds(6.0f);
        EXPECT_NEAR(Angle(tools->*c.joint), 0.0f, 1e-3f) << c.axis;
        Axis(c.axis, 0.0f);
    }
    Axis("Horizontal1", 1.0f);
    float turned = 0;
    glm::quat before = tools->baseRotate->transform().LocalRotation();
    // Added up second by second, about 25° each time, because two rotations alone cannot show
    // whole turns: 500° ends in the same pose as 140°.
    for (int i = 0; i < 20; ++i) {
        StepSeconds(1.0f);
        glm::quat now = tools->baseRotate->transform().LocalRotation();
        turned += glm::degrees(glm::angle(glm::inverse(before) * now));
        before = now;
    }
    Axis("Horizontal1", 0.0f);
    EXPECT_NEAR(turned, 500.0f, 5.0f) << "20 s at 25°/s, round and on";
}

TEST_F(Arm, StaysStillInDriveModeOnAnEmptyTankAndOnAPhoneWithNoFinger) {
    struct Case {
        const char* name;
        std::function<void(Arm&)> arrange;
        // Whether the arm still works out isShovelUp although it does not move. Only the phone
        // case does; the other two stop that as well.
        bool curledRecomputed;
    };
    const Case cases[] = {
        {"drive mode", [](Arm&) {}, false},
        {"empty tank", [this](Arm& a) { a.ToolMode(); game::CarController::instance.In(world())->Health = 0; }, false},
        {"phone, no finger", [this](Arm& a) { a.ToolMode(); world().application().SetPlatform(engine::PlatformKind::Android); }, true},
    };
    for (const Case& c : cases) {
        FreshWorld();
        c.arrange(*this);
        // Planted as true while the scoop is set to 100°, past the 80° where it counts as curled.
        // An arm that still runs turns the flag false, and one that is stopped leaves it true.
        world().Part<game::BucketState>().isShovelUp = true;
        float boom = Angle(tools->bigArm);
        Axis("Vertical1", 1.0f);
        Set(tools->scoopTool, 100.0f);  // uncurled by hand: only a running arm notices
        StepSeconds(1.0f);
        Axis("Vertical1", 0.0f);
        EXPECT_NEAR(Angle(tools->bigArm), boom, 1e-3f) << c.name;
        EXPECT_EQ(world().Part<game::BucketState>().isShovelUp, !c.curledRecomputed) << c.name;
    }
}

TEST_F(Arm, ABucketAt80DegreesIsCurledAndAt80Point1ItTips) {
    ToolMode();
    // The limit belongs to the curled side: 80.0° still holds, 80.1° tips.
    for (auto [angle, curled] : {std::pair{0.0f, true}, std::pair{80.0f, true}, std::pair{80.1f, false}, std::pair{125.0f, false}}) {
        Set(tools->scoopTool, angle);
        StepFrames(1);
        EXPECT_EQ(world().Part<game::BucketState>().isShovelUp, curled) << angle;
    }
}

TEST_F(Arm, TheBucketDigsACraterFillsWhileCurledAndPoursForTwoSeconds) {
    ToolMode();
    engine::TerrainData& ground = world().Part<engine::Terrains>().Active()->terrainData();
    ExcavatorDiging* bucket = ExcavatorDiging::insance.In(world());
    ASSERT_NE(bucket, nullptr);
    // Well inside the 80° limit, so the bucket counts as curled while it digs.
    Set(tools->scoopTool, 30.0f);
    EXPECT_FALSE(world().Part<game::BucketState>().isdigg);
    Axis("Vertical1", -1.0f);  // boom down
    Axis("Vertical3", 1.0f);   // stick out and down
    // -1 means the sand has not shown yet. Only the first frame with visible sand is kept, and if
    // none comes the check for more than 0 fails.
    float firstFill = -1.0f;     // of the sand drawn in the bucket as it first shows
    for (int i = 0; i < 210; ++i) {
        StepFrames(1);
        auto* look = bucket->sand->GetComponentInChildren<game::BucketLoad>();
        if (firstFill < 0.0f && look && bucket->sand->ActiveSelf()) firstFill = look->Fill();
    }
    Centre();
    StepFrames(2);
    ASSERT_TRUE(world().Part<game::BucketState>().isdigg) << "the bucket is under the ground, at " << bucket->transform().Position().y;
    EXPECT_TRUE(bucket->sand->ActiveSelf()) << "a curled bucket in the ground fills";
    // The sand drawn in the bucket shows how full it is: growing while it digs, running out as it pours.
    auto* load = bucket->sand->GetComponentInChildren<game::BucketLoad>();
    ASSERT_NE(load, nullptr);
    EXPECT_GT(firstFill, 0.0f);
    EXPECT_LT(firstFill, 0.5f) << "a bucket that has just scooped holds a little";
    // Copied, so both heights are read at the same spot even if the hit point moves while digging.
    glm::vec3 at = world().Part<game::BucketState>().hitPoint;
    // Heights are looked up from the terrain's own corner, not the world's origin: a hit at x 130
    // on a terrain starting at 100 is read at 30.
    glm::vec3 corner = world().Part<engine::Terrains>().Active()->transform().Position();
    float before = ground.InterpolatedHeight(at.x - corner.x, at.z - corner.z);
    StepSeconds(1.0f);
    float after = ground.InterpolatedHeight(at.x - corner.x, at.z - corner.z);
    EXPECT_LT(after, before - 0.2f) << "the ground sinks under the bucket";
    EXPECT_EQ(load->Fill(), 1.0f) << "full after a while in the ground";
    EXPECT_EQ(load->transform().LocalScale(), load->fullScale);

    Axis("Vertical1", 1.0f);  // lift it out
    // At 25°/s this is up to 62.5° of lift, enough to bring the boom to its 55° stop from
    // anywhere.
    StepSeconds(2.5f);
    Centre();
    StepFrames(2);
    EXPECT_FALSE(world().Part<game::BucketState>().isdigg);
    EXPECT_TRUE(bucket->sand->ActiveSelf()) << "a full bucket stays full while curled";
    Axis("Horizontal3", 1.0f);  // uncurl past 80°
    // At the boom's 25°/s the scoop needs 2 s from 30° to 80°, so the pour is about 0.5 s old when
    // this ends. The next second brings it to 1.5 s, still pouring, and the last 0.7 s to 2.2 s,
    // just past its 2 s.
    StepSeconds(2.5f);
    Axis("Horizontal3", 0.0f);
    StepFrames(1);
    EXPECT_TRUE(bucket->sandfill);
    EXPECT_TRUE(bucket->particles->ActiveSelf()) << "the sand falls";
    StepSeconds(1.0f);
    EXPECT_TRUE(bucket->sandfill) << "still pouring";
    EXPECT_LT(load->Fill(), 0.75f) << "and the bucket empties as it does";
    StepSeconds(0.7f);
    EXPECT_FALSE(bucket->sandfill) << "2 s after the tip the bucket is empty";
    EXPECT_FALSE(bucket->sand->ActiveSelf());
    EXPECT_FALSE(bucket->particles->ActiveSelf());
}

}  // namespace
