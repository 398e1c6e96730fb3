// The animator: a clip poses its part at a rate a parameter scales, events reach the object's
// listeners exactly once, transitions wait for their conditions, a loop goes round.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/core/Transform.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::AnimatorCondition;

// Keys are built about x alone, the one axis AngleOf can read back.
glm::quat About(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0)); }

// For a turn about x, the quaternion holds sin and cos of half the angle in x and w, so atan2
// gives that half and it is doubled. At 60 degrees x is 0.5 and w about 0.866, which gives 30,
// then 60. A turn about another axis would be misread.
float AngleOf(const engine::SceneObject& o) {
    glm::quat q = o.transform().LocalRotation();
    return glm::degrees(2.0f * std::atan2(q.x, q.w));
}

// Writes events down in the order they arrive, as "Stop 1". On "Stop" it also sets a parameter
// from inside the callback, so the animator is changed while it is still delivering events. The
// animator pointer must be set before that event can come, which Build does.
class Listener : public engine::Component, public engine::AnimationEventListener {
public:
    std::vector<std::string> heard;
    engine::Animator* animator = nullptr;
    void OnAnimationEvent(const std::string& function, int parameter) override {
        heard.push_back(function + " " + std::to_string(parameter));
        if (function == "Stop") animator->SetFloat("Speed", 0.0f);
    }
};

class AnimatorTest : public testing_support::TestWorld {
protected:
    engine::SceneObject* root = nullptr;
    engine::SceneObject* arm = nullptr;
    engine::Animator* animator = nullptr;
    Listener* listener = nullptr;

    // An arm raised over 10 s of clip at 10× (the "Speed" parameter), stopping itself at the
    // end; a second layer waits for "Raised" == 1 and then loops a 1-s swing of the lid.
    void Build() {
        auto c = std::make_shared<engine::AnimatorController>();
        c->floats = {{"Speed", 10.0f}};
        c->ints = {{"Raised", 0}};
        c->bools = {{"Open", false}};
        // The rate is the state's own 1.0 times "Speed", so 10 s of clip pass in 1 s. With no
        // transitions out, the state stays until Play is called.
        engine::AnimatorState raise{"Raise", {}, 1.0f, "Speed", {}};
        raise.clip.length = 10.0f;
        raise.clip.tracks = {{"Arm", {{0.0f, About(0)}, {10.0f, About(60)}}, {}}};
        // The events sit on the very first and last instants of the clip, where one is most easily
        // missed or told twice.
        raise.clip.events = {{0.0f, "Begin", 0}, {10.0f, "Stop", 1}};
        engine::AnimatorState folded{"Folded", {}, 1.0f, "", {{"Raise", {{AnimatorCondition::Mode::If, "Open"}}}}};
        folded.clip.tracks = {{"Arm", {{0.0f, About(0)}}, {}}};
        engine::AnimatorState wait{"Wait", {}, 1.0f, "", {{"Swing", {{AnimatorCondition::Mode::Equals, "Raised", 1.0f}}}}};
        engine::AnimatorState swing{"Swing", {}, 1.0f, "", {}};
        swing.clip.length = 1.0f;
        swing.clip.loop = true;
        swing.clip.tracks = {{"Lid", {}, {{0.0f, {0, 0, 0}}, {0.5f, {0, 1, 0}}, {1.0f, {0, 0, 0}}}}};
        swing.clip.events = {{0.5f, "Top", 0}};
        // The order matters twice: CurrentState takes the layer's index, and each layer begins in
        // its first state, here Folded and Wait.
        c->layers = {{"Arm", {folded, raise}}, {"Lid", {wait, swing}}};
        root = &world().CreateObject("Machine");
        arm = &world().CreateObject("Arm", &root->transform());
        world().CreateObject("Lid", &arm->transform());
        animator = root->AddComponent<engine::Animator>(c);
        listener = root->AddComponent<Listener>();
        listener->animator = animator;
    }
};

TEST_F(AnimatorTest, AStatePlaysAtItsParametersRateAndAnEventAtTheEndHoldsIt) {
    Build();
    StepFrames(2);
    EXPECT_EQ(animator->CurrentState(0), "Folded");
    animator->Play("Raise");
    StepSeconds(0.5f);
    EXPECT_NEAR(AngleOf(*arm), 30.0f, 1.5f) << "10 s of clip at 10x: half way after 0.5 s";
    // The clip ends about 0.5 s into this step. The rest of it shows that the end pose holds and
    // that "Stop" is not told again.
    StepSeconds(1.0f);
    EXPECT_NEAR(AngleOf(*arm), 60.0f, 0.01f);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Begin 0", "Stop 1"})) << "each event once";
    EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);
    // The start is a fraction of the clip: 0.5 is 5 s in, so 30 degrees. "Speed" is still 0 from
    // the "Stop" event.
    animator->Play("Raise", 0.5f);
    StepFrames(30);
    EXPECT_NEAR(AngleOf(*arm), 30.0f, 0.01f) << "at speed 0 the pose holds where it was started";
}

TEST_F(AnimatorTest, ATransitionWaitsForItsConditionAndALoopGoesRoundTellingItsEventEachTime) {
    Build();
    StepSeconds(1.0f);
    EXPECT_EQ(animator->CurrentState(0), "Folded");
    EXPECT_EQ(animator->CurrentState(1), "Wait");
    animator->SetBool("Open", true);
    StepFrames(1);
    EXPECT_EQ(animator->CurrentState(0), "Raise");
    animator->SetInteger("Raised", 1);
    StepFrames(1);
    ASSERT_EQ(animator->CurrentState(1), "Swing");
    // Entering Raise may already have told "Begin 0". Its "Stop" can still arrive on the other
    // layer, so only "Top 0" is counted below.
    listener->heard.clear();
    StepSeconds(2.75f);
    int tops = 0;
    for (const auto& h : listener->heard) tops += h == "Top 0";
    EXPECT_EQ(tops, 3) << "at 0.5, 1.5 and 2.5 s";
    // 2.75 laps leave 0.75, as the time wraps on a loop; the tolerance allows for a few frames.
    EXPECT_NEAR(animator->NormalizedTime(1), 0.75f, 0.05f);
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedOnceAndChangeNothing) {
    Build();
    StepFrames(1);
    animator->SetFloat("Nope", 3.0f);
    animator->SetFloat("Nope", 4.0f);
    EXPECT_EQ(animator->GetFloat("Nope"), 0.0f);
    animator->Play("Nowhere");
    EXPECT_EQ(animator->CurrentState(0), "Folded");
    int lines = 0;
    for (const auto& l : log->lines) lines += l.text.find("\"Nope\"") != std::string::npos;
    // Two sets and one get used the unknown name, yet together they may log a single line.
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(log->Contains("no state \"Nowhere\""));
}

}  // namespace
