#include "Forklift.h"

#include "MachineKit.h"
#include "content/UiKit.h"
#include "content/models/MachineModel.h"
#include "content/site/SiteLook.h"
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

// The yard in the truck's frame (the truck faces +z, its open back towards −z).
constexpr glm::vec3 kForkliftStart{2.4f, 0.05f, -6.6f};
constexpr float kForkliftYaw = 90.0f;
constexpr glm::vec3 kStack{5.6f, 0.0f, -6.6f};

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
    vehicle->tuning.reverseTopSpeed = 2.0f;
    vehicle->tuning.brakeTorque = 800.0f;
    vehicle->tuning.maxSteerAngle = 40.0f;
    vehicle->tuning.steerAngleAtTopSpeed = 30.0f;
    MachineModel model(root, ForkliftModel());
    // Driven at the front, steered at the back, as forklifts are.
    AddWheel(*vehicle, root, {"wheel_fL", {-0.62f, 0.55f, 0.55f}, 0.38f, true, false}, kMass, model.Joint("wheel_fL"));
    AddWheel(*vehicle, root, {"wheel_fR", {0.62f, 0.55f, 0.55f}, 0.38f, true, false}, kMass, model.Joint("wheel_fR"));
    AddWheel(*vehicle, root, {"wheel_bL", {-0.55f, 0.47f, -1.05f}, 0.30f, false, true}, kMass, model.Joint("wheel_bL"));
    AddWheel(*vehicle, root, {"wheel_bR", {0.55f, 0.47f, -1.05f}, 0.30f, false, true}, kMass, model.Joint("wheel_bR"));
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
    // The load backrest rides with it and keeps a pallet from sliding back onto the machine;
    // the model draws it on the fork.
    Pivot("Backrest", &plate.transform(), {0, 0.6f, 0.05f}).AddComponent<engine::BoxCollider>(glm::vec3(1.0f, 1.1f, 0.06f));
    auto* lift = root.AddComponent<game::Forklift>();
    lift->fork2 = &plate;
    root.AddComponent<game::ForkliftKeys>();
}

}  // namespace

engine::SceneObject& BuildForklift(engine::Transform* parent, glm::vec3 position, float yaw) {
    SceneObject& root = Pivot("Forklift", parent, position, {0, yaw, 0});
    BuildForkliftParts(root);
    return root;
}

engine::SceneObject& BuildCementBox(engine::Transform* parent, glm::vec3 position, float yaw) {
    SceneObject& box = Pivot("CementBox", parent, position, {0, yaw, 0});
    box.tag = "cement";
    auto* body = box.AddComponent<engine::RigidBody>();
    body->SetMass(120.0f);
    engine::Transform* b = &box.transform();
    constexpr float kDeck = 0.04f;
    for (float x : {-0.52f, 0.52f}) {
        SceneObject& runner = Pivot("Runner", b, {x, kPalletGap * 0.5f, 0});
        runner.AddComponent<engine::BoxCollider>(glm::vec3(0.16f, kPalletGap, 1.0f));
        DrawnPart("RunnerLook", &runner.transform(), Mesh::Box(), kWood, {0, 0, 0}, {0.16f, kPalletGap, 1.0f});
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

// The forklift waits beside the truck, the stack of boxes in front of it; from the stack a
// quarter turn in reverse brings the fork square behind the truck's open back door.
void BuildForkliftYard(engine::Transform* levelGroup, glm::vec3 truckAt, float truckYaw) {
    glm::quat turn = glm::angleAxis(glm::radians(truckYaw), glm::vec3(0, 1, 0));
    auto at = [&](glm::vec3 local) { return truckAt + turn * local; };
    BuildForklift(levelGroup, at(kForkliftStart), truckYaw + kForkliftYaw);
    for (int i = 0; i < 3; ++i) {
        BuildCementBox(levelGroup, at(kStack) + glm::vec3(0, 0.01f + kBoxHeight * static_cast<float>(i), 0),
                       truckYaw + kForkliftYaw);
    }
}

// Over the left thumb's steering buttons, where the other machines' tools are.
void BuildForkButtons(engine::Transform* forkLifterTool) {
    auto bind = [](engine::HoldButton& button, void (game::Forklift::*press)(bool)) {
        button.onHold.AddListener([press](bool held) {
            if (auto* lift = engine::World::Get().FindComponent<game::Forklift>()) (lift->*press)(held);
        });
    };
    bind(MakeHoldButton("ForkUpButton", forkLifterTool, {0, 0}, {120, 300}, {160, 100}, "升叉", "Fork up"),
         &game::Forklift::FokrUP);
    bind(MakeHoldButton("ForkDownButton", forkLifterTool, {0, 0}, {290, 300}, {160, 100}, "降叉", "Fork down"),
         &game::Forklift::FokrDown);
}

}  // namespace content
