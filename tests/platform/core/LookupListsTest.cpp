// The world's lists behind the look-ups by component type and by tag: they give what a walk
// over every object would, in the same order, through adds, removals, retags, activation and
// destruction, and reading them is not a walk.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/World.h"
#include "tests/support/TestWorld.h"

using engine::SceneObject;

namespace {

struct Part : engine::Component {};
struct Wheel : Part {};
struct Blade : Part {};
struct Lamp : engine::Component {};

class LookupLists : public testing_support::TestWorld {
protected:
    // What a walk over every object in creation order finds.
    template <class T>
    std::vector<T*> Walked(bool includeInactive) {
        std::vector<T*> out;
        for (auto& o : world().Objects()) {
            if (o->IsDestroyed() || (!includeInactive && !o->ActiveInHierarchy())) continue;
            for (auto& c : o->Components()) {
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
            }
        }
        return out;
    }
    template <class T>
    void ExpectAsWalked(const char* when) {
        for (bool inactive : {false, true}) {
            auto walked = Walked<T>(inactive);
            EXPECT_EQ(world().FindAllComponents<T>(inactive), walked) << when << ", inactive " << inactive;
            EXPECT_EQ(world().FindComponent<T>(inactive), walked.empty() ? nullptr : walked.front())
                << when << ", inactive " << inactive;
        }
    }
};

TEST_F(LookupLists, ComponentsOfATypeAndItsDerivedTypesComeInObjectOrderThroughEveryChange) {
    EXPECT_TRUE(world().FindAllComponents<Part>().empty()) << "asked before any part exists";
    SceneObject& a = world().CreateObject("a");
    SceneObject& b = world().CreateObject("b");
    SceneObject& child = world().CreateObject("child", &b.transform());
    a.AddComponent<Wheel>();
    b.AddComponent<Blade>();
    child.AddComponent<Wheel>();
    b.AddComponent<Lamp>();
    ExpectAsWalked<Part>("built");
    ExpectAsWalked<Wheel>("built");

    a.AddComponent<Blade>();  // an older object takes a new member: it goes before b's
    a.AddComponent<Part>();   // a type first seen after the query was asked
    ExpectAsWalked<Part>("added to the oldest object");
    ExpectAsWalked<Blade>("added to the oldest object");

    b.SetActive(false);
    ExpectAsWalked<Part>("parent deactivated");
    ExpectAsWalked<Lamp>("parent deactivated");
    b.SetActive(true);

    a.DestroyComponent(*a.GetComponent<Wheel>());
    world().Destroy(child);
    StepFrames(1);
    ExpectAsWalked<Part>("a component and an object destroyed");
    ExpectAsWalked<Wheel>("a component and an object destroyed");

    SceneObject& late = world().CreateObject("late");
    late.AddComponent<Wheel>();
    ExpectAsWalked<Part>("made after destructions");
}

TEST_F(LookupLists, FindingByTagFollowsRetagsActivityAndDestructionAndGivesTheOldestFirst) {
    SceneObject& truck = world().CreateObject("truck");
    SceneObject& dozer = world().CreateObject("dozer");
    SceneObject& crane = world().CreateObject("crane");
    dozer.tag = "Player";
    crane.tag = "Player";
    EXPECT_EQ(world().FindWithTag("Player"), &dozer);
    truck.tag = "Player";  // the oldest of the three comes first, whenever it was tagged
    EXPECT_EQ(world().FindWithTag("Player"), &truck);
    EXPECT_EQ(world().FindAllWithTag("Player"), (std::vector<SceneObject*>{&truck, &dozer, &crane}));

    truck.tag = "Untagged";
    dozer.SetActive(false);
    EXPECT_EQ(world().FindWithTag("Player"), &crane);
    EXPECT_EQ(world().FindWithTag("Untagged"), &truck);
    dozer.SetActive(true);
    world().Destroy(dozer);
    StepFrames(1);
    EXPECT_EQ(world().FindAllWithTag("Player"), (std::vector<SceneObject*>{&crane}));
    EXPECT_EQ(world().FindWithTag("nobody"), nullptr);
    EXPECT_EQ(crane.tag, "Player");
    EXPECT_EQ("the " + crane.tag, "the Player");
}

TEST_F(LookupLists, LookUpsByTypeAndTagWalkNoObjectWhileByNameDoes) {
    for (int i = 0; i < 50; ++i) world().CreateObject("o").AddComponent<Wheel>();
    world().CreateObject("p").tag = "Player";
    const uint64_t before = world().Scans();
    world().FindAllComponents<Part>();
    world().FindComponent<Lamp>();
    world().FindWithTag("Player");
    world().FindAllWithTag("Player");
    StepFrames(3);
    EXPECT_EQ(world().Scans(), before);
    world().Find("p");
    EXPECT_EQ(world().Scans(), before + 1);
}

}  // namespace
