/*
 * Assembles a one-axle trailer already lined up behind a tractor and couples the two rigid bodies
 * with a joint. Position comes first, so that the eye is on the hitch when the joint is made;
 * body, deck, wheels and controller follow. The eye's offset serves the placing, the drawn eye and
 * the joint's anchor alike.
 */
#include "ExcavatorTrailer.h"

#include "content/MachineParts.h"
#include "machines/TrailerController.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Mesh.h"

namespace content {

namespace {

const glm::vec4 kDeck{0.36f, 0.30f, 0.24f, 1.0f};
const glm::vec4 kFrame{0.96f, 0.73f, 0.10f, 1.0f};
const glm::vec4 kTyre{0.12f, 0.12f, 0.13f, 1.0f};

// In the trailer's own axes, +z forward; the drawn drawbar has its own numbers and must be changed
// along with these.
constexpr float kDrawbar = 3.0f;  // from the trailer's middle to the eye, forward
constexpr float kEyeHeight = 0.62f;
constexpr float kMass = 1500.0f;

}  // namespace

engine::SceneObject& BuildExcavatorTrailer(engine::SceneObject& tractor, glm::vec3 hitch) {
    engine::World& w = tractor.world();
    engine::SceneObject& trailer = w.CreateObject("ExcavatorTrailer");
    const engine::Transform& t = tractor.transform();
    // The trailer takes the tractor's rotation, so the eye's offset can be subtracted in the
    // tractor's axes. With a hitch at (0, 0.62, -2) the trailer's origin lands 5 m behind the
    // tractor's, and the eye, 3 m ahead of that, at -2.
    trailer.transform().SetRotation(t.Rotation());
    // The eye on the hitch.
    trailer.transform().SetPosition(t.Position() + t.Rotation() * (hitch - glm::vec3(0.0f, kEyeHeight, kDrawbar)));
    auto* body = trailer.AddComponent<engine::RigidBody>();
    body->SetMass(kMass);
    // Below the deck's middle at 0.75, which helps against rolling over in turns.
    body->SetCenterOfMass({0.0f, 0.55f, 0.0f});
    body->SetAngularDrag(0.5f);
    // Same centre and size as the Deck part below; change both together.
    trailer.AddComponent<engine::BoxCollider>(glm::vec3(2.2f, 0.3f, 3.6f))->SetCenter({0.0f, 0.75f, -0.2f});
    Part("Deck", &trailer.transform(), engine::Mesh::Box(), kDeck, {0.0f, 0.75f, -0.2f}, {2.2f, 0.3f, 3.6f});
    Part("SideLeft", &trailer.transform(), engine::Mesh::Box(), kFrame, {1.12f, 0.72f, -0.2f}, {0.08f, 0.42f, 3.62f});
    Part("SideRight", &trailer.transform(), engine::Mesh::Box(), kFrame, {-1.12f, 0.72f, -0.2f}, {0.08f, 0.42f, 3.62f});
    // Runs from z 1.575 to 3.025: it starts just inside the deck's front edge at 1.6 and ends just
    // past the eye at 3.0.
    Part("Drawbar", &trailer.transform(), engine::Mesh::Box(), kFrame, {0.0f, 0.62f, 2.3f}, {0.16f, 0.12f, 1.45f});
    Part("Eye", &trailer.transform(), engine::Mesh::Cylinder(), kFrame, {0.0f, kEyeHeight, kDrawbar}, {0.24f, 0.08f, 0.24f});

    auto* controller = trailer.AddComponent<game::TrailerController>();
    game::TrailerAxleInfo axle;
    for (float x : {1.0f, -1.0f}) {
        engine::SceneObject& anchor = Empty(x > 0 ? "TrailerWheelLeftCollider" : "TrailerWheelRightCollider",
                                            &trailer.transform(), {x, 0.75f, -0.9f});
        auto* wheel = anchor.AddComponent<engine::WheelCollider>();
        wheel->radius = 0.42f;
        wheel->suspensionDistance = 0.25f;
        // Half the weight on each wheel presses the spring in by 0.1 m, well within its 0.25 m of
        // travel: 1500 * 9.81 / 2 / 0.1 is about 73,600 N/m.
        wheel->spring = kMass * 9.81f / 2.0f / 0.1f;
        wheel->damper = wheel->spring * 0.12f;
        engine::SceneObject& visual = w.CreateObject(x > 0 ? "TrailerWheelLeft" : "TrailerWheelRight", &trailer.transform());
        // The quarter turn lays the cylinder's axis across the trailer. It is on this child, which
        // leaves the parent's own rotation free for rolling; 0.84 is twice the collider's radius.
        Part("Tyre", &visual.transform(), engine::Mesh::Cylinder(), kTyre, {0, 0, 0}, {0.84f, 0.3f, 0.84f}, {0, 0, 90});
        game::WheelInfo& info = x > 0 ? axle.leftWheel : axle.rightWheel;
        info.collider = wheel;
        info.visual = &visual;
    }
    // The axle is copied here, so both wheels must be filled in before this.
    controller->trailerAxleInfos = {axle};

    auto* joint = trailer.AddComponent<engine::Joint>();
    // The tractor needs its rigid body before this call, or there is nothing to couple to.
    joint->connectedBody = tractor.GetComponent<engine::RigidBody>();
    joint->anchor = {0.0f, kEyeHeight, kDrawbar};
    return trailer;
}

}  // namespace content
