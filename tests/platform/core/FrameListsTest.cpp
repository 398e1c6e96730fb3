// The frame loop's own lists: the order of the per-frame hooks and who gets them when objects
// are activated, deactivated and made during a frame; the cached ActiveInHierarchy.
#include <gtest/gtest.h>

#include <functional>

#include "Recorder.h"
#include "platform/core/World.h"
#include "tests/support/TestWorld.h"

using engine::SceneObject;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

// Steps a TestWorld frame by frame and reads the order of the updates back from the journal.
class FrameLists : public testing_support::TestWorld {
protected:
    // The labels of the Update calls of one frame.
    std::vector<std::string> UpdatesOfOneFrame(Journal& j) {
        // Emptied first, so the result holds this frame alone. Anything a test wants to know about
        // earlier frames must be read before this call.
        j.entries.clear();
        StepFrames(1);
        std::vector<std::string> out;
        for (auto& e : j.entries) {
            // ".update" is 7 characters long, so "a1.update" gives "a1". Entries of other hooks
            // are dropped, and the size check keeps the subtraction from going below zero.
            if (e.size() > 7 && e.compare(e.size() - 7, 7, ".update") == 0) out.push_back(e.substr(0, e.size() - 7));
        }
        return out;
    }
};

// Runs a deed in its Update, once, at the frame given.
class Actor : public engine::Component {
public:
    Actor(Journal& j, std::function<void()> deed) : journal(j), deed(std::move(deed)) {}
    void Update() override {
        journal.Add("actor.update");
        if (armed) {
            // Disarmed before the deed runs, so it happens once however many frames follow.
            armed = false;
            deed();
        }
    }
    Journal& journal;
    std::function<void()> deed;
    // Set by the test after a few settling frames, so that the deed meets components that have
    // already started.
    bool armed = false;
};

// Only a late hook: the unused Update must not cost it its LateUpdate.
class LateOnly : public engine::Component {
public:
    explicit LateOnly(Journal& j) : journal(j) {}
    void LateUpdate() override { journal.Add("lateonly.late"); }
    Journal& journal;
};

}  // namespace

TEST_F(FrameLists, HooksGoInObjectOrderThenComponentOrderWhateverTheOrderTheyCameIn) {
    Journal j;
    SceneObject& a = world().CreateObject("a");
    SceneObject& b = world().CreateObject("b");
    b.AddComponent<Recorder>(j, "b1");
    a.AddComponent<Recorder>(j, "a1");
    // Lets b1 and a1 start before a2 joins, so a2 really is the latest comer.
    StepFrames(1);
    a.AddComponent<Recorder>(j, "a2");  // later, on the earlier object
    StepFrames(1);
    // a2 came last but sits on the older object, so it goes after a1 and before b1.
    EXPECT_EQ(UpdatesOfOneFrame(j), (std::vector<std::string>{"a1", "a2", "b1"}));
    a.SetActive(false);
    EXPECT_EQ(UpdatesOfOneFrame(j), (std::vector<std::string>{"b1"}));
    a.SetActive(true);
    StepFrames(1);
    EXPECT_EQ(UpdatesOfOneFrame(j), (std::vector<std::string>{"a1", "a2", "b1"})) << "back in its place";
}

TEST_F(FrameLists, ChangesMadeDuringAFrameCountFromTheSnapshotRules) {
    struct Case {
        const char* name;
        // What the actor (first in order) does to the target (second) during its Update.
        std::function<void(SceneObject& target)> deed;
        // The actor logs its own update in both frames, so true means 2 entries are expected and
        // false means 1.
        bool targetUpdatesThisFrame;
        bool targetUpdatesNextFrame;
    };
    const Case cases[] = {
        {"deactivated before its turn", [](SceneObject& t) { t.SetActive(false); }, false, false},
        {"deactivated and at once reactivated", [](SceneObject& t) { t.SetActive(false), t.SetActive(true); }, true, true},
        {"its component disabled", [](SceneObject& t) { t.GetComponent<Recorder>()->SetEnabled(false); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the objects of the case before, which would otherwise add their own updates to
        // the counts.
        world().Reset();
        Journal j;
        SceneObject& actorObject = world().CreateObject("actor");
        SceneObject& target = world().CreateObject("target");
        // The closure holds c and target by reference; both live until the end of this pass of the
        // loop, which is as long as frames are stepped with it.
        auto* actor = actorObject.AddComponent<Actor>(j, [&] { c.deed(target); });
        target.AddComponent<Recorder>(j, "target");
        StepFrames(2);
        actor->armed = true;
        EXPECT_EQ(UpdatesOfOneFrame(j).size(), c.targetUpdatesThisFrame ? 2u : 1u);
        EXPECT_EQ(UpdatesOfOneFrame(j).size(), c.targetUpdatesNextFrame ? 2u : 1u);
    }
}

TEST_F(FrameLists, AStartedComponentReactivatedDuringAFrameUpdatesFromTheNextWithoutANewStart) {
    Journal j;
    SceneObject& actorObject = world().CreateObject("actor");
    SceneObject& target = world().CreateObject("target");
    target.AddComponent<Recorder>(j, "target");
    auto* actor = actorObject.AddComponent<Actor>(j, [&] { target.SetActive(true); });
    StepFrames(2);
    // The target has already started in the two frames above, so this puts a started component to
    // sleep.
    target.SetActive(false);
    StepFrames(1);
    actor->armed = true;
    // The actor wakes the target during this frame, yet the target gets no update in it, although
    // its turn would come after the actor's.
    EXPECT_EQ(UpdatesOfOneFrame(j), (std::vector<std::string>{"actor"})) << "it was asleep at the snapshot";
    EXPECT_EQ(UpdatesOfOneFrame(j), (std::vector<std::string>{"actor", "target"}));
    // The journal was emptied at the beginning of the last call, so this looks at the frame in
    // which the target updates again: it does so without a start.
    EXPECT_EQ(j.Count("target.start"), 0);
}

TEST_F(FrameLists, AComponentWithOnlyALateHookGetsItEveryFrame) {
    Journal j;
    world().CreateObject("o").AddComponent<LateOnly>(j);
    StepFrames(3);
    EXPECT_EQ(j.Count("lateonly.late"), 3);
}

TEST_F(FrameLists, ActiveInHierarchyFollowsActivationAndReparentingAllTheWayDown) {
    SceneObject& root = world().CreateObject("root");
    SceneObject& middle = world().CreateObject("middle", &root.transform());
    SceneObject& leaf = world().CreateObject("leaf", &middle.transform());
    SceneObject& other = world().CreateObject("other");
    ASSERT_TRUE(leaf.ActiveInHierarchy());
    // Only the root's own flag changes; the leaf two levels below must see it through the middle
    // object.
    root.SetActive(false);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    // The leaf is not touched itself. It comes along with its parent, out of the inactive root's
    // subtree, and its cached state must be refreshed too.
    middle.transform().SetParent(&other.transform());
    EXPECT_TRUE(leaf.ActiveInHierarchy()) << "moved under an active parent";
    other.SetActive(false);
    EXPECT_FALSE(middle.ActiveInHierarchy());
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    // A null parent makes the leaf a root object, so the inactive "other" no longer counts for it.
    leaf.transform().SetParent(nullptr);
    EXPECT_TRUE(leaf.ActiveInHierarchy());
    other.SetActive(true);
    EXPECT_TRUE(middle.ActiveInHierarchy());
}
