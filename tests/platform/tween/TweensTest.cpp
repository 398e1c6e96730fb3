/*
 * Drives tweens through whole world frames and checks the values they write, their callbacks and
 * the state of their handles. A tween is made by the world's Tweens part or by one of its static
 * transform helpers, set up through chained calls, and then advanced by the frame steps. A handle
 * stays usable after its tween has ended and simply reports it inactive. Frame times are chosen so
 * that checks fall on moments whose values can be worked out by hand, usually with linear easing.
 */
#include "platform/tween/Tweens.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "platform/core/World.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;
using engine::TweenSequence;

class TweensTest : public testing_support::TestWorld {
protected:
    Tweens& tweens() { return world().Part<Tweens>(); }
    // A float tween of `value` from its current value.
    Tween FloatTo(float& value, float end, float duration) {
        // Both lambdas hold a reference, so the variable must outlive every frame in which the
        // tween can still run.
        return tweens().To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, end, duration);
    }
    static constexpr float kTenth = 0.1f;  // a frame time that lands on round moments
};

// An empty component, needed only as something a tween can be bound to.
class Marker : public engine::Component {};

TEST_F(TweensTest, AFloatTweenEasesOutByDefaultCompletesOnceAndIsRemoved) {
    float value = 2.0f;
    int completions = 0;
    Tween tween = FloatTo(value, 4.0f, 1.0f).OnComplete([&] { ++completions; });
    EXPECT_EQ(tweens().ActiveCount(), 1);

    StepFrames(5, kTenth);
    // The default ease gives 0.75 at half time, so the value is 3.5 and not the linear 3.0.
    EXPECT_NEAR(value, 2.0f + 2.0f * 0.75f, 1e-4f) << "quadratic ease-out at half time";
    StepFrames(5, kTenth);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(tweens().ActiveCount(), 0);
    // Further frames must not fire the completion again.
    StepFrames(3, kTenth);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, AtGameSpeedZeroRealTimeTweensRunAndGameTimeTweensWait) {
    float game = 0.0f;
    float real = 0.0f;
    bool gameDone = false;
    FloatTo(game, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { gameDone = true; });
    FloatTo(real, 1.0f, 0.5f).SetEase(Ease::Linear).SetRealTime();
    world().time().SetGameSpeed(0.0f);
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(real, 1.0f);
    EXPECT_FLOAT_EQ(game, 0.0f);
    EXPECT_FALSE(gameDone);

    world().time().SetGameSpeed(1.0f);
    // The game-time tween still needs its full half second, so none of the time at speed zero was
    // counted.
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(game, 1.0f);
    EXPECT_TRUE(gameDone);
}

TEST_F(TweensTest, PauseAndPlayByIdReachEveryTweenWithThatIdAndNoOther) {
    float a = 0, b = 0, other = 0;
    FloatTo(a, 1.0f, 1.0f).SetId("btnAnime");
    FloatTo(b, 1.0f, 1.0f).SetId("btnAnime");
    FloatTo(other, 1.0f, 1.0f).SetId("other");
    StepFrames(2, kTenth);
    float aBefore = a;
    // The return value is the number of tweens that carry the id.
    EXPECT_EQ(tweens().Pause("btnAnime"), 2);
    StepFrames(3, kTenth);
    // Exact equality is meant: a paused tween must not move at all.
    EXPECT_EQ(a, aBefore);
    EXPECT_EQ(b, aBefore);
    EXPECT_GT(other, aBefore);

    EXPECT_EQ(tweens().Play("btnAnime"), 2);
    // Two frames before the pause and eight after it make up the full second; the three paused
    // frames do not count.
    StepFrames(8, kTenth);
    EXPECT_FLOAT_EQ(a, 1.0f) << "a paused tween resumes where it stood";
    // An id that nobody uses is no error and gives a count of zero.
    EXPECT_EQ(tweens().Kill("nobody"), 0);
}

TEST_F(TweensTest, ATweenWhoseTargetIsDestroyedEndsWithoutTouchingIt) {
    auto& object = world().CreateObject("target");
    auto* marker = object.AddComponent<Marker>();
    std::vector<float> written;
    bool completed = false;
    Tween tween = tweens().To<float>([] { return 0.0f; }, [&](const float& v) { written.push_back(v); }, 1.0f, 1.0f)
                      .SetTarget(*marker)
                      .OnComplete([&] { completed = true; });
    StepFrames(2, kTenth);
    ASSERT_EQ(written.size(), 2u);
    world().Destroy(object);
    StepFrames(1, kTenth);  // the object goes at the end of this frame
    // Counted only after the frame of the destruction, so the test does not depend on whether that
    // frame still writes.
    size_t whileAlive = written.size();
    StepFrames(20, kTenth);
    EXPECT_EQ(written.size(), whileAlive) << "no write after the target went";
    // Losing the target ends the tween without counting as completion, so its callback stays
    // silent.
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweensTest, ATransformTweenStopsWithItsObject) {
    auto& object = world().CreateObject("form");
    // No SetTarget is called here, so the tie to the object has to come from LocalMoveY itself.
    Tween tween = Tweens::LocalMoveY(object.transform(), -1100.0f, 0.5f).SetEase(Ease::OutQuint);
    StepFrames(1, kTenth);
    world().Destroy(object);
    StepFrames(10, kTenth);  // would write a freed transform if the tween held a pointer
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweensTest, ASequenceRunsAppendedStepsInOrderAndJoinedOnesTogether) {
    auto& form = world().CreateObject("form");
    float alpha = 1.0f;
    std::vector<std::string> events;
    TweenSequence seq = tweens().CreateSequence();
    // Timeline: scale to 1.5 until 0.1 s, to 0.8 until 0.3 s and to 1.0 until 0.4 s. The alpha
    // tween is joined to the second step and runs from 0.1 to 0.2 s.
    seq.Append(Tweens::Scale(form.transform(), glm::vec3(1.5f), 0.1f).SetEase(Ease::Linear))
        .Append(Tweens::Scale(form.transform(), glm::vec3(0.8f), 0.2f).SetEase(Ease::Linear))
        .Join(FloatTo(alpha, 0.0f, 0.1f).SetEase(Ease::Linear).OnComplete([&] { events.push_back("alpha"); }))
        .Append(Tweens::Scale(form.transform(), glm::vec3(1.0f), 0.1f).SetEase(Ease::Linear));
    seq.OnComplete([&] { events.push_back("sequence"); });
    // 0.1 + 0.2 + 0.1; the joined tween is shorter than its step and adds nothing.
    EXPECT_NEAR(seq.Duration(), 0.4f, 1e-6f);
    EXPECT_EQ(tweens().ActiveCount(), 1) << "appended tweens play inside the sequence";

    const float frame = 0.05f;
    StepFrames(1, frame);
    EXPECT_NEAR(form.transform().LocalScale().x, 1.25f, 1e-4f);
    EXPECT_FLOAT_EQ(alpha, 1.0f) << "the joined tween waits for its step";
    StepFrames(2, frame);  // 0.15 s: second step a quarter through, starting from 1.5
    // 1.5 - 0.7 · 0.25 = 1.325. The step takes its start value when its turn comes; one read at
    // creation would have been 1.0.
    EXPECT_NEAR(form.transform().LocalScale().x, 1.5f - 0.7f * 0.25f, 1e-4f);
    EXPECT_NEAR(alpha, 0.5f, 1e-4f);
    StepFrames(2, frame);  // 0.25 s
    EXPECT_FLOAT_EQ(alpha, 0.0f);
    // The joined tween's own callback fires at its own end, while the second step is still
    // running.
    EXPECT_EQ(events, std::vector<std::string>{"alpha"});
    StepFrames(3, frame);  // 0.4 s
    EXPECT_NEAR(form.transform().LocalScale().x, 1.0f, 1e-5f);
    EXPECT_EQ(events, (std::vector<std::string>{"alpha", "sequence"}));
    EXPECT_EQ(tweens().ActiveCount(), 0);
}

TEST_F(TweensTest, LoopsRestartOrGoBackAndForth) {
    struct Case {
        LoopType type;
        float at;
        float expected;
    };
    // At 1.3 s the second pass is 0.3 through: a restart gives 0.3, the way back gives 0.7. At 2.0
    // s a restart rests at the end value and a yoyo at the start value.
    const Case cases[] = {
        {LoopType::Restart, 0.5f, 0.5f}, {LoopType::Restart, 1.3f, 0.3f}, {LoopType::Restart, 2.0f, 1.0f},
        {LoopType::Yoyo, 0.5f, 0.5f},    {LoopType::Yoyo, 1.3f, 0.7f},    {LoopType::Yoyo, 2.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // Cases that stop early leave a live tween with references to that round's locals, so the
        // world must be emptied before more frames run.
        world().Reset();
        float value = 0.0f;
        bool done = false;
        FloatTo(value, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, c.type).OnComplete([&] { done = true; });
        // Adding a half rounds to the nearest frame, so 1.3 gives 13 frames even if the product
        // falls slightly short.
        StepFrames(static_cast<int>(c.at * 10 + 0.5f), kTenth);
        EXPECT_NEAR(value, c.expected, 1e-4f) << int(c.type) << " at " << c.at;
        EXPECT_EQ(done, c.at >= 2.0f) << int(c.type) << " at " << c.at;
    }
}

TEST_F(TweensTest, AnEndlessBackAndForthSequenceKeepsGoingUntilKilled) {
    auto& button = world().CreateObject("button");
    TweenSequence pulse = tweens().CreateSequence();
    pulse.Append(Tweens::Scale(button.transform(), glm::vec3(1.15f), 0.25f).SetEase(Ease::Linear));
    // The loop is set on the sequence, not on the step. Real time keeps it moving at the game
    // speed of zero set next.
    pulse.SetLoops(Tween::kEndless, LoopType::Yoyo).SetRealTime().SetId("btnAnime");
    world().time().SetGameSpeed(0.0f);
    StepFrames(100, 0.05f);  // 5 s = 20 half-cycles: back at the start
    EXPECT_NEAR(button.transform().LocalScale().x, 1.0f, 1e-4f);
    StepFrames(5, 0.05f);
    EXPECT_NEAR(button.transform().LocalScale().x, 1.15f, 1e-4f);
    StepFrames(2, 0.05f);
    // Two frames are 0.1 s of the 0.25 s way back, a share of 0.4, which gives 1.09.
    EXPECT_NEAR(button.transform().LocalScale().x, 1.15f - 0.15f * 0.4f, 1e-4f);
    EXPECT_TRUE(pulse.IsPlaying());
    pulse.Kill();
    // One frame passes before the checks, so they do not require the count to drop at the very
    // moment of the kill.
    StepFrames(1, 0.05f);
    EXPECT_FALSE(pulse.IsActive());
    EXPECT_EQ(tweens().ActiveCount(), 0);
}

TEST_F(TweensTest, AnEndlesslyLoopingLastStepRocksAfterTheStepsBeforeIt) {
    auto& picture = world().CreateObject("picture");
    picture.transform().SetLocalScale(glm::vec3(0.0f));
    TweenSequence seq = tweens().CreateSequence();
    // Only the last step loops, so the scaling plays once and the rocking then keeps the sequence
    // from ending.
    seq.Append(Tweens::Scale(picture.transform(), glm::vec3(1.0f), 0.3f).SetEase(Ease::InOutBack))
        .Append(Tweens::LocalRotateTo(picture.transform(), {0, 0, 20}, 0.3f)
                    .SetEase(Ease::Linear)
                    .SetLoops(Tween::kEndless, LoopType::Yoyo));
    StepFrames(6, kTenth);  // scaled up, then rotated all the way to 20 degrees
    EXPECT_NEAR(picture.transform().LocalScale().x, 1.0f, 1e-5f);
    EXPECT_NEAR(picture.transform().LocalEulerAngles().z, 20.0f, 1e-3f);
    StepFrames(2, kTenth);
    // 0.2 s into the 0.3 s way back, a third of the angle is left.
    EXPECT_NEAR(picture.transform().LocalEulerAngles().z, 20.0f / 3.0f, 1e-3f);
    StepFrames(1, kTenth);
    // Back at zero the angle may read as 359.999. Shifting by 180 before wrapping moves the seam
    // away: 539.999 wraps to 179.999, which is only 0.001 from zero.
    EXPECT_NEAR(glm::abs(engine::WrapAngle360(picture.transform().LocalEulerAngles().z + 180) - 180), 0.0f, 1e-3f);
    EXPECT_TRUE(seq.IsActive());
}

TEST_F(TweensTest, RotateByTurnsMoreThanOnceAboutTheWorldAxis) {
    auto& wheel = world().CreateObject("wheel");
    wheel.transform().SetLocalEulerAngles({0, 0, 30});
    int updates = 0;
    // The turn is 1920 degrees backwards. Treated as a target orientation it would shrink to 120
    // degrees, so the tween has to keep the full angle.
    Tweens::RotateBy(wheel.transform(), {0, 0, -(5 * 360.0f + 120.0f)}, 4.0f)
        .SetEase(Ease::InOutCubic)
        .OnUpdate([&] { ++updates; });
    StepFrames(20, kTenth);
    // The ease is at one half here: 30 - 960 = -930, which wraps to 150.
    EXPECT_NEAR(wheel.transform().LocalEulerAngles().z, engine::WrapAngle360(30.0f - 0.5f * 1920.0f), 1e-2f);
    StepFrames(20, kTenth);
    // 30 - 1920 = -1890, which wraps to 270.
    EXPECT_NEAR(wheel.transform().LocalEulerAngles().z, 270.0f, 1e-2f);
    // One update for each of the 40 frames, the finishing one included.
    EXPECT_EQ(updates, 40);
}

TEST_F(TweensTest, ATweenMadeDuringAFrameStartsInTheNextAndKillStopsIt) {
    float value = 0.0f;
    bool completed = false;
    Tween tween;
    struct Starter : engine::Component {
        std::function<void()> start;
        void OnStart() override { start(); }
    };
    auto* starter = world().CreateObject("starter").AddComponent<Starter>();
    // The callback is assigned before any frame is stepped, so it is in place when OnStart calls
    // it; calling an empty std::function would throw.
    starter->start = [&] { tween = FloatTo(value, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { completed = true; }); };
    StepFrames(1, kTenth);
    EXPECT_EQ(value, 0.0f);
    StepFrames(2, kTenth);
    // Two frames of 0.1 s out of 0.5 s; the frame that created the tween added nothing.
    EXPECT_NEAR(value, 0.4f, 1e-5f);
    tween.Kill();
    StepFrames(5, kTenth);
    // Killing leaves the value where it stood and does not jump to the end.
    EXPECT_NEAR(value, 0.4f, 1e-5f);
    EXPECT_FALSE(completed);
    tween.SetEase(Ease::InQuad).Play();  // a dead handle does nothing
    EXPECT_FALSE(tween.IsActive());
}

// Two worlds side by side: each world's frames drive its own tweens only, and a transform's
// tween belongs to the world of its object.
TEST_F(TweensTest, TheTweensOfAWorldRunOnlyInThatWorldsFrames) {
    engine::World other;
    float here = 0.0f;
    float there = 0.0f;
    FloatTo(here, 1.0f, 1.0f).SetEase(Ease::Linear).SetId("slide");
    other.Part<Tweens>()
        .To<float>([&there] { return there; }, [&there](const float& v) { there = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetId("slide");
    auto& form = other.CreateObject("form");
    Tweens::Scale(form.transform(), glm::vec3(2.0f), 1.0f).SetEase(Ease::Linear);
    EXPECT_EQ(tweens().ActiveCount(), 1);
    // The scale tween is counted here although the static helper was given no world; it is found
    // through the transform's object.
    EXPECT_EQ(other.Part<Tweens>().ActiveCount(), 2);

    // Frame is called on the second world directly, because the fixture's stepping drives only its
    // own.
    for (int i = 0; i < 5; ++i) other.Frame(kTenth);
    EXPECT_FLOAT_EQ(here, 0.0f) << "the other world's frames leave this one's tween alone";
    EXPECT_NEAR(there, 0.5f, 1e-4f);
    EXPECT_NEAR(form.transform().LocalScale().x, 1.5f, 1e-4f);

    EXPECT_EQ(tweens().Pause("slide"), 1) << "by id, only this world's";
    StepFrames(5, kTenth);
    EXPECT_FLOAT_EQ(here, 0.0f);
    tweens().Play("slide");
    // Five of ten frames give one half; the five frames spent paused are not made up.
    StepFrames(5, kTenth);
    EXPECT_NEAR(here, 0.5f, 1e-4f);
    EXPECT_NEAR(there, 0.5f, 1e-4f) << "and this world's frames leave the other's alone";
}

}  // namespace
