/*
 * Checks sequences, which are coroutines a component runs across frames, and delayed calls.
 * Sequencer offers small tasks that wait on game time, real time, a condition, the next frame or
 * another task, and leave counters, flags or step names behind. A test hands such a task to
 * StartSequence, steps the world and reads the traces. Stopping is the other theme: deactivating
 * or destroying the object, or StopAllSequences, ends what its component had running.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "tests/support/TestWorld.h"

using engine::Task;

namespace {

class Sequencer : public engine::Component {
public:
    int gameTicks = 0;
    int realTicks = 0;
    bool flag = false;
    bool reached = false;
    std::vector<std::string> steps;

    Task GameClock() {
        // Has no end of its own; it ticks until the sequence is stopped from outside.
        for (;;) {
            co_await engine::WaitSeconds(0.1f);
            ++gameTicks;
        }
    }
    Task RealClock() {
        for (;;) {
            co_await engine::WaitRealSeconds(0.1f);
            ++realTicks;
        }
    }
    Task UntilFlag() {
        // The condition is asked again as frames pass. It reads the member through this, so a test
        // can set flag at any time.
        co_await engine::WaitUntil([this] { return flag; });
        reached = true;
    }
    Task Inner() {
        steps.push_back("inner begins");
        co_await engine::NextFrame();
        steps.push_back("inner ends");
    }
    Task Outer() {
        steps.push_back("outer begins");
        co_await Inner();
        steps.push_back("outer ends");
    }
    Task StopsItself() {
        co_await engine::NextFrame();
        // The stop does not cut the body short: it runs on to the next co_await and is not resumed
        // from there. Hence "after stop" is logged and "never" is not.
        sceneObject().SetActive(false);  // stops this very sequence while it runs
        steps.push_back("after stop");
        co_await engine::NextFrame();
        steps.push_back("never");
    }
};

class Sequences : public testing_support::TestWorld {
protected:
    Sequencer* Make() { return world().CreateObject("s").AddComponent<Sequencer>(); }
};

TEST_F(Sequences, GameTimeWaitsStandStillAtGameSpeedZeroWhileRealTimeWaitsGoOn) {
    Sequencer* s = Make();
    s->StartSequence(s->GameClock());
    s->StartSequence(s->RealClock());
    bool fired = false;
    bool realFired = false;
    s->Invoke([&] { fired = true; }, 0.2f);
    s->InvokeRealtime([&] { realFired = true; }, 0.2f);
    world().time().SetGameSpeed(0.0f);
    // Game time gains nothing here, while real time has room for about ten waits of 0.1 s. Waits
    // end on whole frames, so 9 ticks are enough.
    StepSeconds(1.0f);
    EXPECT_EQ(s->gameTicks, 0);
    EXPECT_FALSE(fired);
    EXPECT_GE(s->realTicks, 9);
    EXPECT_TRUE(realFired);
    world().time().SetGameSpeed(1.0f);
    // 0.35 s of game time holds three full waits of 0.1 s, and the call due at 0.2 s.
    StepSeconds(0.35f);
    EXPECT_TRUE(fired);
    EXPECT_EQ(s->gameTicks, 3);
}

TEST_F(Sequences, DeactivatingOrDestroyingTheObjectStopsItsSequencesAndDelayedCalls) {
    Sequencer* a = Make();
    a->StartSequence(a->GameClock());
    bool fired = false;
    a->Invoke([&] { fired = true; }, 0.2f);
    // Long enough for the call at 0.2 s to fire and for the clock to have ticked before the count
    // is taken.
    StepSeconds(0.25f);
    int ticks = a->gameTicks;
    bool afterDeactivation = false;
    // Still pending when the object is deactivated below, so it must be dropped although the
    // object is active again at once.
    a->Invoke([&] { afterDeactivation = true; }, 0.1f);
    a->sceneObject().SetActive(false);
    a->sceneObject().SetActive(true);
    StepSeconds(0.5f);
    EXPECT_EQ(a->gameTicks, ticks) << "reactivation does not restart a stopped sequence";
    EXPECT_TRUE(fired);
    EXPECT_FALSE(afterDeactivation);

    Sequencer* b = Make();
    bool late = false;
    b->Invoke([&] { late = true; }, 0.2f);
    b->StartSequence(b->GameClock());
    // Both the delayed call and the sequence are pending here; the call must not fire after its
    // object is gone.
    world().Destroy(b->sceneObject());
    StepSeconds(0.5f);
    EXPECT_FALSE(late);
}

TEST_F(Sequences, StopAllSequencesStopsOnlyThatComponent) {
    Sequencer* a = Make();
    Sequencer* b = Make();
    a->StartSequence(a->GameClock());
    b->StartSequence(b->GameClock());
    a->StopAllSequences();
    StepSeconds(0.5f);
    EXPECT_EQ(a->gameTicks, 0);
    EXPECT_GT(b->gameTicks, 0);
}

TEST_F(Sequences, WaitUntilAndNestedTasksAndSelfStop) {
    Sequencer* s = Make();
    s->StartSequence(s->UntilFlag());
    // Three frames with the flag down show that the wait does not simply end by itself.
    StepFrames(3);
    EXPECT_FALSE(s->reached);
    s->flag = true;
    StepFrames(1);
    EXPECT_TRUE(s->reached);

    s->StartSequence(s->Outer());
    // No frame has been stepped yet: StartSequence runs the task at once, through the nested one,
    // up to its first wait.
    EXPECT_EQ(s->steps, (std::vector<std::string>{"outer begins", "inner begins"}));
    // A single frame finishes the inner task and carries the outer one on to its end.
    StepFrames(1);
    EXPECT_EQ(s->steps.back(), "outer ends");

    s->steps.clear();
    s->StartSequence(s->StopsItself());
    StepFrames(3);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"after stop"}));
}

TEST_F(Sequences, AnInactiveObjectCannotStartASequence) {
    Sequencer* s = Make();
    // Starting is refused with a warning in the log; the task's body does not get to count a
    // single tick.
    s->sceneObject().SetActive(false);
    s->StartSequence(s->GameClock());
    StepSeconds(0.5f);
    EXPECT_EQ(s->gameTicks, 0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "sequence not started"));
}

}  // namespace
