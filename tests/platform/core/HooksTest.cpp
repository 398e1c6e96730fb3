/*
 * Pins down when a component's hooks run over its life: creation and enabling, the start at a
 * frame, the physics, update and late steps, then disabling and destruction. Most tests attach
 * Recorders that write into a shared Journal, step the TestWorld by whole frames and compare the
 * entries or their positions. Spawner covers components born in the middle of a frame. The last
 * tests turn to delayed destruction, look-ups of inactive objects and the clocks that drive the
 * frame.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "tests/support/TestWorld.h"

using engine::SceneObject;
using engine::World;
using testing_support::Journal;
using testing_support::Recorder;

class Hooks : public testing_support::TestWorld {};

TEST_F(Hooks, EveryObjectOfABatchHasItsFirstStepBeforeAnyStartsAndStartComesBeforeUpdate) {
    Journal j;
    {
        // Holds the hooks back until the end of this block, when the batch is destroyed and they
        // run for both objects.
        engine::BuildBatch batch(world());
        world().CreateObject("a").AddComponent<Recorder>(j, "a");
        world().CreateObject("b").AddComponent<Recorder>(j, "b");
        EXPECT_TRUE(j.entries.empty()) << "no hook may run while the batch is open";
    }
    ASSERT_EQ(j.entries, (std::vector<std::string>{"a.create", "a.enable", "b.create", "b.enable"}));
    StepFrames(1);
    // b's start before a's update shows that starts are a pass of their own, not done object by
    // object.
    EXPECT_LT(j.IndexOf("b.start"), j.IndexOf("a.update"));
    EXPECT_LT(j.IndexOf("a.start"), j.IndexOf("a.update"));
    StepFrames(1);
    EXPECT_EQ(j.Count("a.start"), 1);
    EXPECT_EQ(j.Count("a.update"), 2);
}

TEST_F(Hooks, FrameRunsPhysicsThenUpdateThenLate) {
    Journal j;
    world().CreateObject("a").AddComponent<Recorder>(j, "a");
    // Create and enable ran at once in AddComponent, as no batch is open. They are dropped so that
    // the list below is the frame alone.
    j.entries.clear();
    // A frame of 0.02 s holds exactly one physics step, hence the single "a.physics" expected.
    StepFrames(1, 0.02f);
    EXPECT_EQ(j.entries, (std::vector<std::string>{"a.start", "a.physics", "a.update", "a.late"}));
}

TEST_F(Hooks, AnObjectActivatedLaterStartsAtItsNextFrame) {
    Journal j;
    SceneObject& o = world().CreateObject("late");
    // Deactivated before the recorder is added, so that even its create hook has to wait for the
    // activation.
    o.SetActive(false);
    o.AddComponent<Recorder>(j, "late");
    StepFrames(2);
    EXPECT_TRUE(j.entries.empty()) << "an inactive object gets no hooks";
    o.SetActive(true);
    // Activation gives the first two hooks immediately; the start waits for the frame stepped
    // next.
    EXPECT_EQ(j.entries, (std::vector<std::string>{"late.create", "late.enable"}));
    StepFrames(1);
    EXPECT_EQ(j.entries[2], "late.start");
    EXPECT_EQ(j.entries.back(), "late.late");
}

namespace {
// Adds a recorder to a fresh object from inside a hook of the given kind, once.
class Spawner : public engine::Component {
public:
    Spawner(Journal& journal, bool inPhysics) : journal_(journal), inPhysics_(inPhysics) {}
    void PhysicsUpdate() override {
        if (inPhysics_) Spawn();
    }
    void Update() override {
        if (!inPhysics_) Spawn();
    }

private:
    void Spawn() {
        // PhysicsUpdate can run several times in one frame, and both hooks come again in later
        // frames; without this guard more recorders would share the label "late" and spoil the
        // exact comparisons.
        if (done_) return;
        done_ = true;
        world().CreateObject("late").AddComponent<Recorder>(journal_, "late");
    }
    Journal& journal_;
    bool inPhysics_;
    bool done_ = false;
};
}  // namespace

TEST_F(Hooks, AComponentMadeDuringAFrameGetsNoFrameHooksBeforeItsStartNextFrame) {
    for (bool inPhysics : {true, false}) {
        SCOPED_TRACE(inPhysics ? "made in a physics step" : "made in Update");
        world().Reset();
        Journal j;
        world().CreateObject("spawner").AddComponent<Spawner>(j, inPhysics);
        StepFrames(1, 0.05f);  // two physics steps in this frame
        // A recorder made in the first physics step gets neither the second step nor the update
        // and late hooks of this frame. One made in Update must likewise miss the late hook that
        // follows.
        EXPECT_EQ(j.entries, (std::vector<std::string>{"late.create", "late.enable"}));
        StepFrames(1, 0.02f);
        ASSERT_GE(j.entries.size(), 3u);
        // Entries 0 and 1 are the create and enable from the frame before, so the start must be
        // the very next thing.
        EXPECT_EQ(j.entries[2], "late.start");
        EXPECT_LT(j.IndexOf("late.start"), j.IndexOf("late.update"));
    }
}

TEST_F(Hooks, DeactivatingAParentDisablesTheSubtreeOnceAndReactivatingEnablesIt) {
    Journal j;
    SceneObject& parent = world().CreateObject("p");
    SceneObject& child = world().CreateObject("c", &parent.transform());
    child.AddComponent<Recorder>(j, "c");
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The child's own flag stays true; only its state in the hierarchy follows the parent.
    EXPECT_TRUE(child.ActiveSelf());
    child.SetActive(false);  // already inactive in the hierarchy: no second disable
    child.SetActive(true);
    parent.SetActive(true);
    // One disable comes from the parent's deactivation. The two enables are the one at
    // AddComponent and the one when the parent returns; the child's own toggling in between adds
    // none.
    EXPECT_EQ(j.Count("c.disable"), 1);
    EXPECT_EQ(j.Count("c.enable"), 2);
    EXPECT_EQ(j.Count("c.create"), 1);
}

TEST_F(Hooks, DestroyRunsAtTheEndOfTheFrameChildrenFirstAndHandlesReadEmpty) {
    Journal j;
    SceneObject& parent = world().CreateObject("p");
    parent.AddComponent<Recorder>(j, "p");
    SceneObject& child = world().CreateObject("c", &parent.transform());
    auto* rec = child.AddComponent<Recorder>(j, "c");
    // Handles rather than plain pointers, as they can still be asked after the objects are gone.
    engine::Ref<SceneObject> parentRef(parent);
    engine::Ref<Recorder> childRec(rec);
    world().Destroy(parent);
    EXPECT_TRUE(parentRef) << "destruction waits for the end of the frame";
    StepFrames(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRec);
    // Children go before their parent, and a component is disabled before it is destroyed.
    EXPECT_LT(j.IndexOf("c.destroy"), j.IndexOf("p.destroy"));
    EXPECT_LT(j.IndexOf("c.disable"), j.IndexOf("c.destroy"));
    EXPECT_EQ(world().Find("c"), nullptr);
}

TEST_F(Hooks, DestroyWithDelayWaitsForGameTime) {
    SceneObject& o = world().CreateObject("o");
    engine::Ref<SceneObject> ref(o);
    world().Destroy(o, 0.5f);
    // 0.45 s is still short of the delay of 0.5 s; the next 0.1 s brings the total to 0.55 s and
    // past it.
    StepSeconds(0.45f);
    EXPECT_TRUE(ref);
    StepSeconds(0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(Hooks, FindByNameAndTagSkipsInactiveObjectsButComponentQueriesCanIncludeThem) {
    Journal j;
    SceneObject& a = world().CreateObject("brick");
    a.tag = "Destructible";
    a.AddComponent<Recorder>(j, "a");
    SceneObject& b = world().CreateObject("brick");
    b.tag = "Destructible";
    b.AddComponent<Recorder>(j, "b");
    b.SetActive(false);
    // Both objects share the name and the tag, so the result shows that the inactive one is passed
    // over.
    EXPECT_EQ(world().Find("brick"), &a);
    EXPECT_EQ(world().FindAllWithTag("Destructible").size(), 1u);
    a.SetActive(false);
    EXPECT_EQ(world().Find("brick"), nullptr);
    EXPECT_EQ(world().FindWithTag("Destructible"), nullptr);
    EXPECT_EQ(world().FindAllComponents<Recorder>().size(), 0u);
    EXPECT_EQ(world().FindAllComponents<Recorder>(true).size(), 2u);
}

TEST_F(Hooks, FrameTimeIsClampedAndGameSpeedOnlySlowsGameTime) {
    // A frame of two seconds counts only as kMaxFrameTime, which bounds the physics steps to catch
    // up on: 16 in this frame.
    StepFrames(1, 2.0f);
    EXPECT_FLOAT_EQ(world().time().RealFrameSeconds(), engine::Time::kMaxFrameTime);
    EXPECT_EQ(world().physicsStepsLastFrame, 16);
    world().time().SetGameSpeed(0.0f);
    double game = world().time().GameTime();
    double real = world().time().RealTime();
    StepFrames(30);
    EXPECT_DOUBLE_EQ(world().time().GameTime(), game);
    // The 30 frames add half a second of real time, 1/60 s each, while game time stands still and
    // no physics step runs.
    EXPECT_NEAR(world().time().RealTime() - real, 0.5, 1e-4);
    EXPECT_EQ(world().physicsStepsLastFrame, 0);
}
