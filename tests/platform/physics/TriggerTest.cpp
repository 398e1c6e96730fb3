// Trigger enter/stay/exit and collision enter as the zones, buckets and bricks use them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace physics_test;
using engine::SceneObject;

class TriggerTest : public testing_support::TestWorld {
protected:
    std::vector<std::string> log;

    // Keeps, in log order, the lines whose first word is the given name. The space added to the
    // name stops "Box" from also matching a longer name such as "Box2", and the search from
    // position 0 looks at the start of the line only.
    std::vector<std::string> LinesOf(const std::string& who) const {
        std::vector<std::string> out;
        for (auto& l : log) {
            if (l.rfind(who + " ", 0) == 0) out.push_back(l);
        }
        return out;
    }

    // A body gliding straight down through the zone, no gravity.
    SceneObject& Glider(const std::string& name, float y, float speed) {
        // Speed is given as a positive number downwards; zero leaves the body hanging where it was
        // put, which the tests use when a contact must not end by itself.
        auto& o = BodyBox(world(), name, {0, y, 0}, glm::vec3(0.5f));
        auto* body = o.GetComponent<engine::RigidBody>();
        body->SetUseGravity(false);
        body->SetVelocity({0, -speed, 0});
        return o;
    }
};

TEST_F(TriggerTest, BodyPassingThroughAZoneGetsEnterThenAStayEveryStepThenExitOnBothSides) {
    // The zone spans y from -1 to 1 and the ball is 0.5 high, so they overlap while its centre is
    // between 1.25 and -1.25. From 3.0 at 5 m/s that is from 0.35 s to 0.85 s, well inside the 1.5
    // s stepped.
    auto& zone = StaticBox(world(), "Zone", {0, 0, 0}, glm::vec3(2.0f), true);
    zone.AddComponent<Recorder>(log);
    Glider("Ball", 3.0f, 5.0f).AddComponent<Recorder>(log);

    StepSeconds(1.5f);

    // The squeezed list folds the run of stays into one line, so this checks the order of the
    // three phases; the counts below check how often each came.
    EXPECT_EQ(Squeezed(LinesOf("Zone")),
              (std::vector<std::string>{"Zone enter Ball", "Zone stay Ball", "Zone exit Ball"}));
    EXPECT_EQ(Squeezed(LinesOf("Ball")),
              (std::vector<std::string>{"Ball enter Zone", "Ball stay Zone", "Ball exit Zone"}));
    // 2.5 m of overlap at 5 m/s is about 25 steps.
    EXPECT_GE(CountOf(log, "Zone stay Ball"), 20u);
    // The upper bound catches a stay sent twice in a step, which would give about 50.
    EXPECT_LE(CountOf(log, "Zone stay Ball"), 27u);
    EXPECT_EQ(CountOf(log, "Zone enter Ball"), 1u);
}

// Changes the tag of whatever enters, as a checkpoint does with the arriving machine.
class Untagger : public engine::Component {
public:
    std::vector<std::string> seen;
    void OnTriggerEnter(engine::Collider& c) override {
        // The tag is noted before it is overwritten, so the enter line shows what arrived and the
        // later lines show what the zone left on it.
        seen.push_back("enter " + c.sceneObject().tag);
        c.sceneObject().tag = "Untagged";
    }
    void OnTriggerStay(engine::Collider& c) override { seen.push_back("stay " + c.sceneObject().tag); }
    void OnTriggerExit(engine::Collider& c) override { seen.push_back("exit " + c.sceneObject().tag); }
};

TEST_F(TriggerTest, TagChangedOnEntryKeepsTheContactGoingUntilOneExit) {
    auto* untagger = StaticBox(world(), "Zone", {0, 0, 0}, glm::vec3(2.0f), true).AddComponent<Untagger>();
    // The tag is set before the first step, so the first enter already finds it.
    Glider("Truck", 3.0f, 5.0f).tag = "Player";

    StepSeconds(1.5f);

    std::vector<std::string> squeezed;
    for (auto& s : untagger->seen) {
        // Only equal neighbours are folded. Had the new tag ended the contact and begun it again,
        // a second enter or exit would stay in the list and fail the comparison.
        if (squeezed.empty() || squeezed.back() != s) squeezed.push_back(s);
    }
    EXPECT_EQ(squeezed, (std::vector<std::string>{"enter Player", "stay Untagged", "exit Untagged"}));
}

TEST_F(TriggerTest, RestingSolidSwitchedToTriggerGetsEnterFallsThroughAndExits) {
    auto& ground = StaticBox(world(), "Ground", {0, -0.5f, 0}, {10, 1, 10});
    ground.AddComponent<Recorder>(log);
    // Starts 0.1 m above its resting height, so that it really lands and each side logs one hit.
    auto& box = BodyBox(world(), "Box", {0, 0.6f, 0});
    box.AddComponent<Recorder>(log);
    StepSeconds(1.0f);
    ASSERT_NEAR(box.transform().Position().y, 0.5f, 0.05f);
    EXPECT_EQ(CountOf(log, "Box hit Ground"), 1u);
    EXPECT_EQ(CountOf(log, "Ground hit Box"), 1u);
    // Without this the hits from the landing would stand at the head of the lists compared below.
    log.clear();

    // The ground is 1 m thick, so the box is out of it once its centre is below -1.5. That is a
    // fall of 2 m, about 0.64 s, so two seconds leave ample time for the exit.
    box.GetComponent<engine::BoxCollider>()->SetTrigger(true);
    StepSeconds(2.0f);

    EXPECT_LT(box.transform().Position().y, -2.0f);  // nothing holds a trigger up
    EXPECT_EQ(Squeezed(LinesOf("Box")),
              (std::vector<std::string>{"Box enter Ground", "Box stay Ground", "Box exit Ground"}));
    EXPECT_EQ(Squeezed(LinesOf("Ground")),
              (std::vector<std::string>{"Ground enter Box", "Ground stay Box", "Ground exit Box"}));
}

TEST_F(TriggerTest, KinematicPartSwitchedToTriggerInTheGroundEntersAndSwitchedBackExitsAtOnce) {
    StaticBox(world(), "Ground", {0, -0.5f, 0}, {10, 1, 10}).AddComponent<Recorder>(log);
    auto& arm = world().CreateObject("Arm");
    arm.AddComponent<engine::RigidBody>()->SetKinematic(true);
    auto& bucket = world().CreateObject("Bucket", &arm.transform());
    bucket.transform().SetLocalPosition({0, -0.2f, 0});  // half a metre into the ground
    auto* part = bucket.AddComponent<engine::BoxCollider>(glm::vec3(1.0f));
    // The recorder sits on the arm, which has the body but no collider, and the bucket has none.
    // An "Arm" line can therefore only come from an event of the part handed on to the body's
    // object.
    arm.AddComponent<Recorder>(log);
    StepSeconds(0.2f);
    EXPECT_TRUE(log.empty());  // a kinematic solid and the ground do not report

    part->SetTrigger(true);
    StepSeconds(0.1f);
    // The other side is told the part that touched it, not the object that carries the body.
    EXPECT_EQ(CountOf(log, "Ground enter Bucket"), 1u);
    EXPECT_EQ(CountOf(log, "Arm enter Ground"), 1u);  // the body's object hears its part
    EXPECT_GT(CountOf(log, "Arm stay Ground"), 0u);

    log.clear();
    // No step follows before the check, so both exits have to be sent from inside this call. The
    // log is emptied first to drop the enter and the stays.
    part->SetTrigger(false);
    EXPECT_THAT(log, ::testing::UnorderedElementsAre("Ground exit Bucket", "Arm exit Ground"));
}

struct EndCase {
    const char* name;
    void (*end)(SceneObject& ball);
    // The zone must hear an exit in every case. The ball's own recorder hears one only when just
    // the collider goes and its object stays active.
    bool ballHearsExit;
};

class TriggerEndTest : public TriggerTest, public ::testing::WithParamInterface<EndCase> {};

// The ball hangs still in the middle of a 4 m zone, so nothing but the case's own action can end
// the contact.
TEST_P(TriggerEndTest, ContactEndedWhileInsideSendsExit) {
    StaticBox(world(), "Zone", {0, 0, 0}, glm::vec3(4.0f), true).AddComponent<Recorder>(log);
    auto& ball = Glider("Ball", 0.0f, 0.0f);
    ball.AddComponent<Recorder>(log);
    StepSeconds(0.2f);
    ASSERT_EQ(CountOf(log, "Zone enter Ball"), 1u);
    log.clear();

    // One case destroys the ball here, so from this line on the test reads only the log and no
    // longer touches the reference.
    GetParam().end(ball);
    StepSeconds(0.2f);

    EXPECT_EQ(CountOf(log, "Zone exit Ball"), 1u);
    EXPECT_EQ(CountOf(log, "Ball exit Zone"), GetParam().ballHearsExit ? 1u : 0u);
    EXPECT_EQ(CountOf(log, "Zone stay Ball"), 0u);
}

// The lambdas capture nothing, which lets them convert to the plain function pointer in the case.
// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Ends, TriggerEndTest,
    ::testing::Values(
        EndCase{"ColliderDisabled", [](SceneObject& b) { b.GetComponent<engine::BoxCollider>()->SetEnabled(false); },
                true},
        EndCase{"ObjectDeactivated", [](SceneObject& b) { b.SetActive(false); }, false},
        EndCase{"ObjectDestroyed", [](SceneObject& b) { b.world().Destroy(b); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The zone covers z from 2 to 3. The cab covers 1.5 to 2.5 and reaches in, while the bed, from
// -2.5 to -1.5, stays clear and must be silent although it shares the body.
TEST_F(TriggerTest, CompoundPartReportsItselfAndReachesTheBodysObject) {
    auto& truck = world().CreateObject("Truck");
    truck.AddComponent<engine::RigidBody>()->SetKinematic(true);
    truck.AddComponent<Recorder>(log);
    auto& cab = world().CreateObject("Cab", &truck.transform());
    cab.transform().SetLocalPosition({0, 0, 2});
    cab.AddComponent<engine::BoxCollider>(glm::vec3(1.0f));
    cab.AddComponent<Recorder>(log);
    auto& bed = world().CreateObject("Bed", &truck.transform());
    bed.transform().SetLocalPosition({0, 0, -2});
    bed.AddComponent<engine::BoxCollider>(glm::vec3(1.0f));
    bed.AddComponent<Recorder>(log);
    StaticBox(world(), "Zone", {0, 0, 2.5f}, glm::vec3(1.0f), true).AddComponent<Recorder>(log);

    StepSeconds(0.1f);

    EXPECT_GT(CountOf(log, "Zone enter Cab"), 0u);
    EXPECT_GT(CountOf(log, "Cab enter Zone"), 0u);
    EXPECT_GT(CountOf(log, "Truck enter Zone"), 0u);
    EXPECT_TRUE(LinesOf("Bed").empty());
    EXPECT_EQ(CountOf(log, "Zone enter Bed"), 0u);
}

// Hears the enters only, and at its first switches another collider off.
class SwitchOff : public engine::Component {
public:
    explicit SwitchOff(std::vector<std::string>& sink) : log(sink) {}
    void OnTriggerEnter(engine::Collider& c) override {
        log.push_back("switch " + c.Name());
        // The reference is emptied after the first use, so later enters are still logged but
        // switch nothing off.
        if (auto* target = victim.Get()) target->SetEnabled(false);
        victim.Reset();
    }
    std::vector<std::string>& log;
    engine::Ref<engine::Collider> victim;
};

// The zone's components get what they override, whoever else on the object does not listen,
// and a callback that ends another contact at once (its exits sent in the middle of a
// delivery) leaves the rest of that delivery to the components after it.
TEST_F(TriggerTest, EachComponentHearsTheHooksItHasAndAnExitSentMidDeliveryKeepsTheRest) {
    auto& zone = StaticBox(world(), "Zone", {0, 0, 0}, glm::vec3(4.0f), true);
    // Added before the recorder on purpose: the switch has to act first, so that the recorder's
    // enter for the same arrival is still to come when the exits go out.
    auto* switcher = zone.AddComponent<SwitchOff>(log);
    zone.AddComponent<Recorder>(log);
    auto& first = Glider("First", 0.0f, 0.0f);
    auto& second = Glider("Second", 0.5f, 0.0f);
    second.AddComponent<Recorder>(log);
    // Expected course: the enter of First reaches the switch, which disables Second; the exits of
    // Second go out at once; then the recorder gets the enter of First. Second's own enter is
    // never delivered to the zone.
    switcher->victim = second.GetComponent<engine::BoxCollider>();

    StepSeconds(0.1f);

    EXPECT_EQ(CountOf(log, "switch First"), 1u);
    EXPECT_EQ(CountOf(log, "Zone exit Second"), 1u) << "sent at once, from inside the enter";
    EXPECT_EQ(CountOf(log, "Second exit Zone"), 1u);
    EXPECT_EQ(CountOf(log, "Zone enter First"), 1u) << "the recorder after the switch still hears it";
    EXPECT_EQ(CountOf(log, "Zone enter Second"), 0u) << "ended before its turn";
    EXPECT_GT(CountOf(log, "Zone stay First"), 0u);
    EXPECT_EQ(CountOf(log, "switch Second"), 0u);

    // A component that arrives later hears from its first step on.
    zone.AddComponent<Recorder>(log);
    log.clear();
    // Two steps of 0.02 s with two recorders on the zone make 2 x 2 = 4 stays.
    StepSeconds(0.04f);
    EXPECT_EQ(CountOf(log, "Zone stay First"), 4u) << "two recorders, two steps";
    // Checked without another step: disabling the collider sends the exit at once, to each of the
    // two recorders.
    first.GetComponent<engine::BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(CountOf(log, "Zone exit First"), 2u);
}

}  // namespace
