/*
 * Exercises the transform hierarchy of a world: Euler angles, local and world poses, parenting,
 * child order, lookup by path and the change stamps. The tests build small trees with
 * CreateObject, whose optional second argument is the parent, change one transform, and read the
 * effect back through another getter or another node. Poses are compared within a tolerance, links
 * between transforms by address.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/core/World.h"
#include "tests/support/TestWorld.h"

using engine::SceneObject;

namespace {

// Compares one component at a time, so a failure names the axis that is off. Angle checks pass a
// looser 1e-2 in place of the default.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class Transforms : public testing_support::TestWorld {};

TEST_F(Transforms, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        glm::vec3 in;
        glm::vec3 out;
    };
    // A negative angle comes back with 360 added, -90 as 270 and -10 as 350, and whole turns fall
    // away, 720 reading 0. The row {30, 45, 60} is already in range and must return unchanged,
    // which holds setter and getter to the same axis order.
    for (const Case& c : std::vector<Case>{{{0, -90, 0}, {0, 270, 0}},
                                           {{-10, 0, 0}, {350, 0, 0}},
                                           {{30, 45, 60}, {30, 45, 60}},
                                           {{0, 0, -45}, {0, 0, 315}},
                                           {{0, 720, 0}, {0, 0, 0}}}) {
        SceneObject& o = world().CreateObject("o");
        o.transform().SetLocalEulerAngles(c.in);
        ExpectNear(o.transform().LocalEulerAngles(), c.out, 1e-2f);
    }
}

TEST_F(Transforms, ChildPoseFollowsTheParentAndKeepsItsWorldPoseWhenReparented) {
    SceneObject& parent = world().CreateObject("p");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    SceneObject& child = world().CreateObject("c", &parent.transform());
    // Worked through the parent: (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0), then moved
    // by 10 to (12, 0, 0).
    child.transform().SetLocalPosition({0, 0, 1});
    ExpectNear(child.transform().Position(), {12, 0, 0});  // +z turned to +x, doubled
    // The direction keeps length 1 although the parent scales by 2.
    ExpectNear(child.transform().Forward(), {1, 0, 0});

    // By default SetParent keeps the world pose, so the parent's scale of 2 has to pass into the
    // child's own local scale.
    child.transform().SetParent(nullptr);
    ExpectNear(child.transform().Position(), {12, 0, 0});
    ExpectNear(child.transform().LocalScale(), {2, 2, 2});
    // Back under the parent, (12, 0, 0) less its position is (2, 0, 0), turned back (0, 0, 2) and
    // halved (0, 0, 1), the local position the child began with.
    child.transform().SetParent(&parent.transform(), true);
    ExpectNear(child.transform().LocalPosition(), {0, 0, 1});
}

TEST_F(Transforms, RotateAroundMovesAndTurns) {
    SceneObject& o = world().CreateObject("o");
    o.transform().SetPosition({1, 0, 0});
    // A quarter turn about +y carries +x to -z. The object's own heading turns by the same 90
    // degrees, which the Euler check sees apart from the position.
    o.transform().RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    ExpectNear(o.transform().Position(), {0, 0, -1});
    ExpectNear(o.transform().EulerAngles(), {0, 90, 0}, 1e-2f);
    // Turning about the object's own z adds to the z angle alone. About the world's z the same
    // turn would tip the forward axis, now +x, up to +y and give other angles.
    o.transform().Rotate({0, 0, 90}, engine::Space::Self);
    ExpectNear(o.transform().EulerAngles(), {0, 90, 90}, 1e-2f);
}

TEST_F(Transforms, ChildOrderLastSiblingAndFind) {
    SceneObject& root = world().CreateObject("root");
    SceneObject& a = world().CreateObject("a", &root.transform());
    SceneObject& b = world().CreateObject("b", &root.transform());
    world().CreateObject("deep", &b.transform());
    EXPECT_EQ(root.transform().GetChild(0), &a.transform());
    a.transform().SetAsLastSibling();
    EXPECT_EQ(root.transform().GetChild(0), &b.transform());
    EXPECT_EQ(root.transform().GetChild(1), &a.transform());
    EXPECT_EQ(root.transform().GetChild(2), nullptr);
    // Paths are relative to the transform asked: "b/deep" from root and "deep" from b reach the
    // same object. It is an ASSERT because the cycle step below dereferences that object.
    ASSERT_NE(root.transform().Find("b/deep"), nullptr);
    // A path that fails at its last step gives null, not the part that matched.
    EXPECT_EQ(root.transform().Find("b/none"), nullptr);
    b.transform().SetParent(&b.transform().Find("deep")->sceneObject().transform());  // a cycle is refused
    EXPECT_EQ(b.transform().Parent(), &root.transform());
}

}  // namespace

// Every change of local values or parent renews the stamp, so a reader holding on to
// ChainStamp() sees any move of the object or of anything above it; reads leave it alone.
TEST_F(Transforms, StampRenewsOnEveryChangeOfTheChainAndOnlyThen) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing and get their
        // transforms as arguments.
        void (*change)(engine::Transform& parent, engine::Transform& child, engine::Transform& other);
        bool onParent;  // the change is made above the child
    };
    using engine::Transform;
    // In the last row p.Parent() is root, so root itself goes under other and the change lies two
    // levels above the child.
    const Case cases[] = {
        {"local position", [](Transform&, Transform& c, Transform&) { c.SetLocalPosition({1, 0, 0}); }, false},
        {"local rotation", [](Transform&, Transform& c, Transform&) { c.SetLocalRotation({0, 0, 1, 0}); }, false},
        {"local scale", [](Transform&, Transform& c, Transform&) { c.SetLocalScale({2, 2, 2}); }, false},
        {"local euler", [](Transform&, Transform& c, Transform&) { c.SetLocalEulerAngles({0, 30, 0}); }, false},
        {"world position", [](Transform&, Transform& c, Transform&) { c.SetPosition({0, 3, 0}); }, false},
        {"world rotation", [](Transform&, Transform& c, Transform&) { c.SetEulerAngles({10, 0, 0}); }, false},
        {"translate", [](Transform&, Transform& c, Transform&) { c.Translate({0, 0, 1}); }, false},
        {"rotate self", [](Transform&, Transform& c, Transform&) { c.Rotate({0, 0, 15}); }, false},
        {"rotate about axis", [](Transform&, Transform& c, Transform&) { c.Rotate({0, 1, 0}, 15); }, false},
        {"rotate around", [](Transform&, Transform& c, Transform&) { c.RotateAround({5, 0, 0}, {0, 1, 0}, 9); }, false},
        {"look at", [](Transform&, Transform& c, Transform&) { c.LookAt({4, 0, 4}); }, false},
        {"re-parented keeping its pose", [](Transform&, Transform& c, Transform& o) { c.SetParent(&o); }, false},
        {"re-parented as is", [](Transform&, Transform& c, Transform& o) { c.SetParent(&o, false); }, false},
        {"unparented", [](Transform&, Transform& c, Transform&) { c.SetParent(nullptr); }, false},
        {"parent moved", [](Transform& p, Transform&, Transform&) { p.SetLocalPosition({0, 0, 9}); }, true},
        {"parent scaled", [](Transform& p, Transform&, Transform&) { p.SetLocalScale({3, 1, 1}); }, true},
        {"grandparent re-parented", [](Transform& p, Transform&, Transform& o) { p.Parent()->SetParent(&o); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh objects for each row, as some rows take the chain apart: root, parent and child
        // form it, other stands outside as a possible new parent.
        SceneObject& root = world().CreateObject("root");
        SceneObject& parent = world().CreateObject("parent", &root.transform());
        SceneObject& child = world().CreateObject("child", &parent.transform());
        SceneObject& other = world().CreateObject("other");
        engine::Transform& t = child.transform();
        uint64_t own = t.Stamp();
        uint64_t chain = t.ChainStamp();
        // Reads and sibling order leave the stamps as they are.
        (void)t.Position();
        (void)t.LocalToWorld();
        (void)t.Find("none");
        t.SetAsFirstSibling();
        // Checked before the change, since a stamp that had already moved would prove nothing
        // afterwards.
        ASSERT_EQ(t.Stamp(), own);
        ASSERT_EQ(t.ChainStamp(), chain);

        c.change(parent.transform(), t, other.transform());

        EXPECT_GT(t.ChainStamp(), chain);
        // Compares two truths: a change to the child must raise its own stamp, a change above must
        // not. For "parent moved" the chain stamp grows while the child's own stays.
        EXPECT_EQ(t.Stamp() > own, !c.onParent);
        // No row gives other a parent, even where it becomes one.
        EXPECT_EQ(other.transform().ChainStamp(), other.transform().Stamp());  // nothing above it
    }
}
