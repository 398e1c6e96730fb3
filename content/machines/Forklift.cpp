#include "Forklift.h"

#include "MachineKit.h"
#include "content/UiKit.h"
#include "machines/Forklift.h"
#include "machines/ForkliftKeys.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Image.h"
#include "platform/render/MeshRenderer.h"

namespace content {

namespace {

using engine::Mesh;
using engine::SceneObject;

const glm::vec4 kYellow{0.96f, 0.73f, 0.10f, 1.0f};
const glm::vec4 kSteel{0.45f, 0.47f, 0.50f, 1.0f};
const glm::vec4 kDark{0.16f, 0.16f, 0.18f, 1.0f};
const glm::vec4 kWood{0.62f, 0.46f, 0.28f, 1.0f};
const glm::vec4 kSack{0.78f, 0.78f, 0.74f, 1.0f};

// The yard in the truck's frame (the truck faces +z, its open back towards −z).
constexpr glm::vec3 kForkliftStart{2.4f, 0.05f, -6.6f};
constexpr float kForkliftYaw = 90.0f;
constexpr glm::vec3 kStack{5.6f, 0.0f, -6.6f};

constexpr const char* kChainPicture = "Machines/ChainLinks";

// Dark links on a light ground, so the chain is seen to run as its offset scrolls.
void RegisterChainPicture() {
    if (engine::Resources::Load<engine::Image>(kChainPicture)) return;
    auto image = std::make_shared<engine::Image>();
    image->width = 16;
    image->height = 4;
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            uint8_t v = (x % 4 < 2) ? 40 : 150;
            image->rgba.insert(image->rgba.end(), {v, v, v, 255});
        }
    }
    engine::Resources::Register<engine::Image>(kChainPicture, image);
}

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
    // Driven at the front, steered at the back, as forklifts are.
    AddWheel(*vehicle, root, {"wheel_fL", {-0.62f, 0.55f, 0.55f}, 0.38f, true, false}, kMass);
    AddWheel(*vehicle, root, {"wheel_fR", {0.62f, 0.55f, 0.55f}, 0.38f, true, false}, kMass);
    AddWheel(*vehicle, root, {"wheel_bL", {-0.55f, 0.47f, -1.05f}, 0.30f, false, true}, kMass);
    AddWheel(*vehicle, root, {"wheel_bR", {0.55f, 0.47f, -1.05f}, 0.30f, false, true}, kMass);

    engine::Transform* r = &root.transform();
    DrawnPart("Body", r, Mesh::Box(), kYellow, {0, 0.8f, -0.15f}, {1.3f, 0.75f, 1.9f});
    DrawnPart("Counterweight", r, Mesh::Box(), kDark, {0, 0.95f, -1.2f}, {1.3f, 0.95f, 0.35f});
    DrawnPart("Seat", r, Mesh::Box(), kDark, {0, 1.35f, -0.45f}, {0.55f, 0.35f, 0.5f});
    for (float x : {-0.58f, 0.58f}) {
        for (float z : {0.25f, -0.95f}) DrawnPart("GuardPost", r, Mesh::Box(), kDark, {x, 1.75f, z}, {0.07f, 1.1f, 0.07f});
    }
    DrawnPart("GuardRoof", r, Mesh::Box(), kDark, {0, 2.32f, -0.35f}, {1.25f, 0.06f, 1.35f});

    // The mast stands at the front; the carriage (Fork_Mechanism) turns on its foot, its own
    // z axis up the mast, so the fork rides along its local z.
    engine::SceneObject& mast = Pivot("Mast", r, {0, 0.1f, 0.82f});
    for (float x : {-0.42f, 0.42f}) DrawnPart("Upright", &mast.transform(), Mesh::Box(), kSteel, {x, 1.3f, 0}, {0.1f, 2.6f, 0.12f});
    DrawnPart("MastHead", &mast.transform(), Mesh::Box(), kSteel, {0, 2.58f, 0}, {0.94f, 0.1f, 0.12f});
    RegisterChainPicture();
    auto chain = engine::Material::Make(glm::vec4(1.0f), "Chain");
    chain->texture = kChainPicture;
    chain->textureScale = {6.0f, 1.0f};
    SceneObject& mechanism = Pivot("Fork_Mechanism", r, {0, 0.04f, 0.86f}, {270, 0, 0});
    SceneObject& chainStrip = Pivot("ChainStrip", &mechanism.transform(), {0, 0.04f, 1.25f});
    chainStrip.transform().SetLocalScale({0.12f, 0.02f, 2.5f});
    mechanism.AddComponent<engine::MeshRenderer>(Mesh::Box(), chain)->SetEnabled(false);
    chainStrip.AddComponent<engine::MeshRenderer>(Mesh::Box(), chain);
    SceneObject& rollers = DrawnPart("Chain_Rollers", &mechanism.transform(), Mesh::Box(), kSteel, {0, 0.04f, 2.45f},
                                     {0.12f, 0.12f, 0.12f});
    DrawnPart("Roller", &rollers.transform(), Mesh::Cylinder(), kDark, {0, 0, 0}, {1.6f, 6.0f, 1.6f}, {0, 0, 90});
    // The fork: its carriage plate, and two tines reaching forward (the mechanism's −y).
    // Named parts are found by their renderers; these two draw through their children.
    SceneObject& fork = Pivot("Fork", &mechanism.transform(), {0, -0.04f, 0.06f});
    fork.AddComponent<engine::MeshRenderer>(Mesh::Box(), kDark)->SetEnabled(false);
    DrawnPart("Carriage", &fork.transform(), Mesh::Box(), kDark, {0, 0, 0.3f}, {1.0f, 0.06f, 0.6f});
    for (float x : {-0.2f, 0.2f}) DrawnPart("Tine", &fork.transform(), Mesh::Box(), kSteel, {x, -0.58f, 0.0f}, {0.1f, 1.1f, 0.05f});

    // What carries the load: one plate across both tines, tagged for the truck's loading zone.
    SceneObject& plate = Pivot("ForkPlate", r, glm::vec3(0.0f));
    plate.tag = "fork";
    plate.AddComponent<engine::BoxCollider>(glm::vec3(0.5f, 0.06f, 1.1f))->SetCenter({0.0f, 0.0f, 0.62f});
    // The load backrest rides with it and keeps a pallet from sliding back onto the machine.
    SceneObject& backrest = Pivot("Backrest", &plate.transform(), {0, 0.6f, 0.05f});
    backrest.AddComponent<engine::BoxCollider>(glm::vec3(1.0f, 1.1f, 0.06f));
    // Drawn as a frame, so the load shows through it from the driver's seat.
    for (float x : {-0.47f, 0.47f}) {
        DrawnPart("BackrestPost", &backrest.transform(), Mesh::Box(), kDark, {x, 0, 0}, {0.06f, 1.1f, 0.06f});
    }
    DrawnPart("BackrestRail", &backrest.transform(), Mesh::Box(), kDark, {0, 0.52f, 0}, {1.0f, 0.06f, 0.06f});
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
