#include "Forklift.h"

#include <cmath>

#include "MachineKit.h"
#include "content/UiKit.h"
#include "content/models/MachineModel.h"
#include "content/site/SiteLook.h"
#include "machines/ForkLoad.h"
#include "machines/Forklift.h"
#include "machines/ForkliftKeys.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"

namespace content {

namespace {

using engine::Mesh;
using engine::SceneObject;

const glm::vec4 kDark{0.16f, 0.16f, 0.18f, 1.0f};
const glm::vec4 kWood{0.62f, 0.46f, 0.28f, 1.0f};
const glm::vec4 kSack{0.78f, 0.78f, 0.74f, 1.0f};

// The yard in the truck's frame (the truck faces +z, its open back towards −z). The forklift
// starts on the truck's line, facing its open back; the boxes stand round that place, each with
// its pallet opening towards it: one straight ahead on the way to the truck, one ahead on
// either side. Each is fetched by turning to face it and driving straight in, and from each
// the machine backs out to where it started, faces the truck and drives straight into the bed.
constexpr glm::vec3 kForkliftStart{0.0f, 0.05f, -11.5f};
constexpr float kBoxReach = 5.0f;                        // metres from the start to a box
constexpr float kBoxBearings[] = {0.0f, -35.0f, 35.0f};  // degrees round from the truck's line

void BuildForkliftParts(SceneObject& root) {
    root.tag = "Player";
    constexpr float kMass = 2600.0f;
    auto* body = root.AddComponent<engine::RigidBody>();
    body->SetMass(kMass);
    body->SetCenterOfMass({0.0f, 0.35f, -0.35f});  // the counterweight keeps a load from tipping it
    body->SetAngularDrag(0.5f);
    root.AddComponent<engine::BoxCollider>(glm::vec3(1.3f, 0.9f, 2.3f))->SetCenter({0.0f, 0.8f, -0.25f});
    auto* vehicle = root.AddComponent<engine::VehicleController>();
    vehicle->tuning.motorTorque = 3200.0f;
    // Slow, and braking gently enough that a pallet does not slide on the fork.
    vehicle->tuning.topSpeed = 2.0f;
    vehicle->tuning.reverseTopSpeed = 1.5f;
    vehicle->tuning.brakeTorque = 800.0f;
    // The wheels turn slowly, so a short press nudges the fork into line, and straighten
    // quickly once let go, so the machine stops turning where the player stopped pressing;
    // the lock narrows with speed, so a held turn at speed is a wide one.
    vehicle->tuning.maxSteerAngle = 70.0f;
    vehicle->tuning.steerAngleAtTopSpeed = 25.0f;
    vehicle->tuning.steerRate = 60.0f;
    vehicle->tuning.centreRate = 180.0f;
    MachineModel model(root, ForkliftModel());
    // Driven at the front, steered at the back, as forklifts are: the back wheels turn the
    // other way to turn the machine the way it is steered.
    AddWheel(*vehicle, root, {"wheel_fL", {-0.62f, 0.55f, 0.55f}, 0.38f, true, false}, kMass, model.Joint("wheel_fL"));
    AddWheel(*vehicle, root, {"wheel_fR", {0.62f, 0.55f, 0.55f}, 0.38f, true, false}, kMass, model.Joint("wheel_fR"));
    AddWheel(*vehicle, root, {"wheel_bL", {-0.55f, 0.47f, -1.05f}, 0.30f, false, true}, kMass, model.Joint("wheel_bL"));
    AddWheel(*vehicle, root, {"wheel_bR", {0.55f, 0.47f, -1.05f}, 0.30f, false, true}, kMass, model.Joint("wheel_bR"));
    for (engine::VehicleWheel& wheel : vehicle->wheels) {
        if (wheel.steering) wheel.steerFactor = -1.0f;
    }
    AddContactShadow(root, {2.6f, 3.8f});

    // The carriage (Fork_Mechanism) turns on the mast's foot with its own z axis up the mast, so
    // the fork rides along its local z; it stands where the model puts its node of that name,
    // and the fork and the chain rollers where the model puts theirs, in the carriage's axes.
    // The model's parts then ride rigidly on these joints. The parts are found by their
    // renderers, which draw nothing: the model draws.
    engine::Transform* r = &root.transform();
    SceneObject& mechanismNode = model.Joint("Fork_Mechanism");
    SceneObject& mechanism = Pivot("Fork_Mechanism", r, r->ToLocal(mechanismNode.transform().Position()), {270, 0, 0});
    auto chain = model.MaterialNamed("Chain");
    mechanism.AddComponent<engine::MeshRenderer>(Mesh::Box(), chain ? chain : engine::Material::Make(kDark))->SetEnabled(false);
    auto joint = [&](const char* name) -> SceneObject& {
        SceneObject& node = model.Joint(name);
        SceneObject& j = Pivot(name, &mechanism.transform(), mechanism.transform().ToLocal(node.transform().Position()));
        j.AddComponent<engine::MeshRenderer>(Mesh::Box(), kDark)->SetEnabled(false);
        node.transform().SetParent(&j.transform());
        return j;
    };
    joint("Fork");
    joint("Chain_Rollers");
    mechanismNode.transform().SetParent(&mechanism.transform());

    // What carries the load: one plate across both tines, tagged for the truck's loading zone.
    SceneObject& plate = Pivot("ForkPlate", r, glm::vec3(0.0f));
    plate.tag = "fork";
    plate.AddComponent<engine::BoxCollider>(glm::vec3(0.5f, 0.06f, 1.1f))->SetCenter({0.0f, 0.0f, 0.62f});
    // A line ahead of the fork, at its height, shows where it goes: into a pallet's gap, over
    // the bed's floor.
    DrawnPart("ForkLine", &plate.transform(), Mesh::Box(), glm::vec4(1.0f, 0.85f, 0.15f, 1.0f), {0.0f, 0.0f, 2.7f},
              {0.08f, 0.02f, 3.0f});
    // The load backrest rides with it and keeps a pallet from sliding back onto the machine;
    // the model draws it on the fork.
    Pivot("Backrest", &plate.transform(), {0, 0.6f, 0.05f}).AddComponent<engine::BoxCollider>(glm::vec3(1.0f, 1.1f, 0.06f));
    auto* lift = root.AddComponent<game::Forklift>();
    lift->fork2 = &plate;
    root.AddComponent<game::ForkLoad>();
    root.AddComponent<game::ForkliftKeys>();
}

// A machine's or a box's root: under the parent, or at the top of the world without one.
SceneObject& Root(engine::World& world, const char* name, engine::Transform* parent, glm::vec3 position, float yaw) {
    SceneObject& root = world.CreateObject(name, parent);
    root.transform().SetLocalPosition(position);
    root.transform().SetLocalEulerAngles({0, yaw, 0});
    return root;
}

}  // namespace

engine::SceneObject& BuildForklift(engine::World& world, engine::Transform* parent, glm::vec3 position, float yaw) {
    SceneObject& root = Root(world, "Forklift", parent, position, yaw);
    BuildForkliftParts(root);
    return root;
}

engine::SceneObject& BuildCementBox(engine::World& world, engine::Transform* parent, glm::vec3 position, float yaw) {
    SceneObject& box = Root(world, "CementBox", parent, position, yaw);
    box.tag = "cement";
    auto* body = box.AddComponent<engine::RigidBody>();
    body->SetMass(120.0f);
    engine::Transform* b = &box.transform();
    constexpr float kDeck = 0.04f;
    // Four corner blocks under the deck: the gaps between them take the fork from any side.
    for (float x : {-0.52f, 0.52f}) {
        for (float z : {-0.42f, 0.42f}) {
            SceneObject& block = Pivot("Block", b, {x, kPalletGap * 0.5f, z});
            block.AddComponent<engine::BoxCollider>(glm::vec3(0.16f, kPalletGap, 0.16f));
            DrawnPart("BlockLook", &block.transform(), Mesh::Box(), kWood, {0, 0, 0}, {0.16f, kPalletGap, 0.16f});
        }
    }
    SceneObject& deck = Pivot("Deck", b, {0, kPalletGap + kDeck * 0.5f, 0});
    deck.AddComponent<engine::BoxCollider>(glm::vec3(1.2f, kDeck, 1.0f));
    DrawnPart("DeckLook", &deck.transform(), Mesh::Box(), kWood, {0, 0, 0}, {1.2f, kDeck, 1.0f});
    float sackHeight = kBoxHeight - kPalletGap - kDeck;
    SceneObject& sacks = Pivot("Sacks", b, {0, kPalletGap + kDeck + sackHeight * 0.5f, 0});
    sacks.AddComponent<engine::BoxCollider>(glm::vec3(1.05f, sackHeight, 0.92f));
    for (int row = 0; row < 3; ++row) {
        float y = -sackHeight * 0.5f + sackHeight / 6.0f * static_cast<float>(2 * row + 1);
        DrawnPart("Sack", &sacks.transform(), Mesh::Box(), kSack * (row % 2 ? 0.94f : 1.0f), {0, y, 0},
                  {1.05f, sackHeight / 3.0f - 0.01f, 0.92f});
    }
    DrawnPart("Label", &sacks.transform(), Mesh::Box(), glm::vec4(0.15f, 0.35f, 0.65f, 1), {0, 0, 0.465f},
              {0.5f, 0.18f, 0.01f});
    return box;
}

void BuildForkliftYard(engine::Transform* levelGroup, glm::vec3 truckAt, float truckYaw) {
    glm::quat turn = glm::angleAxis(glm::radians(truckYaw), glm::vec3(0, 1, 0));
    auto at = [&](glm::vec3 local) { return truckAt + turn * local; };
    engine::World& world = levelGroup->sceneObject().world();
    BuildForklift(world, levelGroup, at(kForkliftStart), truckYaw);
    for (float bearing : kBoxBearings) {
        float b = glm::radians(bearing);
        glm::vec3 local = kForkliftStart + glm::vec3(std::sin(b), 0.0f, std::cos(b)) * kBoxReach;
        BuildCementBox(world, levelGroup, at({local.x, 0.01f, local.z}), truckYaw + bearing);
    }
}

// Over the left thumb's steering buttons, where the other machines' tools are.
void BuildForkButtons(engine::Transform* forkLifterTool) {
    auto bind = [](engine::HoldButton& button, void (game::Forklift::*press)(bool)) {
        button.onHold.AddListener([world = &button.world(), press](bool held) {
            if (auto* lift = world->FindComponent<game::Forklift>()) (lift->*press)(held);
        });
    };
    bind(MakeHoldButton("ForkUpButton", forkLifterTool, {0, 0}, {120, 300}, {160, 100}, "升叉", "Fork up"),
         &game::Forklift::FokrUP);
    bind(MakeHoldButton("ForkDownButton", forkLifterTool, {0, 0}, {290, 300}, {160, 100}, "降叉", "Fork down"),
         &game::Forklift::FokrDown);
}

}  // namespace content
