#include "Worker.h"

#include <cmath>

#include "MachineKit.h"
#include "content/UiKit.h"
#include "content/models/MachineModel.h"
#include "content/site/SiteLook.h"
#include "machines/CarController.h"
#include "machines/LeftJoystick.h"
#include "machines/LeftJoystickPlayerController.h"
#include "machines/PlayerControl.h"
#include "machines/WalkAnimator.h"
#include "machines/WorkerAI.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/WalkerBody.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/OnScreenJoystick.h"
#include "platform/vehicle/FollowCamera.h"

namespace content {

namespace {

using engine::Mesh;
using engine::SceneObject;

const glm::vec4 kFuelRed{0.78f, 0.12f, 0.08f, 1.0f};
const glm::vec4 kMarker{0.2f, 0.85f, 0.3f, 0.6f};

// Where things stand from the excavator's start (it faces +z).
constexpr glm::vec3 kWorkerStart{-2.6f, 0.0f, 0.0f};
// The fuel drum stands inside the yard's fence, which runs 12 m to the excavator's left.
constexpr glm::vec3 kFuelPoint{-9.5f, 0.0f, -6.0f};

// The spout is a child of the can's body, so moving, carrying or hiding the returned object takes
// both along.
SceneObject& Can(const std::string& name, engine::Transform* parent, glm::vec3 at) {
    SceneObject& can = DrawnPart(name, parent, Mesh::Box(), kFuelRed, at, {0.3f, 0.4f, 0.18f});
    DrawnPart("Spout", &can.transform(), Mesh::Cylinder(), glm::vec4(0.2f, 0.2f, 0.2f, 1), {0.3f, 0.6f, 0}, {0.2f, 0.3f, 0.2f},
              {0, 0, -30});
    return can;
}

}  // namespace

engine::SceneObject& BuildFuelRun(engine::Transform* levelGroup, glm::vec3 excavatorAt) {
    Pivot("WorkerStart", levelGroup, excavatorAt + kWorkerStart).tag = "workerjoy";

    // The fuel point: a drum with a can beside it; walking into it picks the can up.
    SceneObject& fuel = Pivot("FuelPoint", levelGroup, excavatorAt + kFuelPoint);
    fuel.tag = "destination";
    fuel.AddComponent<engine::BoxCollider>(glm::vec3(2.0f, 2.0f, 2.0f))->SetTrigger(true);
    DrawnPart("Drum", &fuel.transform(), Mesh::Cylinder(), kFuelRed, {0.6f, 0.5f, 0}, {0.8f, 1.0f, 0.8f});
    Can("Can", &fuel.transform(), {-0.4f, 0.2f, 0.3f});
    DrawnPart("Pad", &fuel.transform(), Mesh::Box(), kMarker, {0, 0.02f, 0}, {2.0f, 0.04f, 2.0f});

    SceneObject& worker = Pivot("FuelWorker", levelGroup, excavatorAt + kWorkerStart);
    // The way the worker camera looks from behind the worker: at first towards the fuel drum.
    const glm::vec3 toFuel = kFuelPoint - kWorkerStart;
    SceneObject& heading = Pivot("Heading", &worker.transform(), glm::vec3(0.0f));
    heading.transform().SetLocalEulerAngles({0, glm::degrees(std::atan2(toFuel.x, toFuel.z)), 0});
    worker.tag = "walkingman";
    auto* body = worker.AddComponent<engine::RigidBody>();
    body->SetKinematic(true);  // walked by its controllers, not pushed about
    // Walks round the site's huts, pipes and fences instead of through them.
    worker.AddComponent<engine::WalkerBody>(0.35f, 1.8f)->SetCenter({0.0f, 0.9f, 0.0f});
    SceneObject& look = DressWorker(worker);
    auto* walk = worker.GetComponent<game::WalkAnimator>();
    auto* steps = worker.AddComponent<engine::SoundSource>();
    steps->clip = engine::AudioClip::Load(steps->world(), "Sounds/Footsteps");
    steps->loop = true;
    steps->SetEnabled(false);
    auto* walker = worker.AddComponent<game::LeftJoystickPlayerController>();
    walker->rotationTarget = &look;
    walker->animator = walk;
    worker.AddComponent<game::PlayerControl>()->heading = &heading;  // W walks away from the camera
    auto* run = worker.AddComponent<game::WorkerAI>();
    run->OilCan = &Can("OilCan", &walk->armR->transform(), {0, -0.6f, 0.1f});
    run->OilCan->SetActive(false);
    worker.SetActive(false);
    return worker;
}

void AddFuelRunParts(engine::SceneObject& excavator, game::CarController& car) {
    // The marker the worker walks back to: a post and a pad beside the cab.
    SceneObject& marker = Pivot("Destination", &excavator.transform(), {-2.2f, 0.0f, 0.0f});
    marker.tag = "destination";
    // As a child of the excavator the trigger travels with it, so the worker returns to where the
    // machine stands now.
    marker.AddComponent<engine::BoxCollider>(glm::vec3(1.6f, 2.0f, 2.0f))->SetTrigger(true);
    auto* pad = &DrawnPart("Pad", &marker.transform(), Mesh::Box(), kMarker, {0, 0.03f, 0}, {1.6f, 0.04f, 2.0f});
    pad->GetComponent<engine::MeshRenderer>()->materials.front()->unlit = true;
    DrawnPart("Post", &marker.transform(), Mesh::Cylinder(), kMarker, {0, 1.5f, 0}, {0.15f, 1.0f, 0.15f});
    // The worker's start, 2.6 to the left, lies inside this box, which reaches from 1.4 to 3.0.
    // Left active, the marker would already be touched before the worker had fetched anything.
    marker.SetActive(false);
    car.Destination = &marker;
    // The driver sits in the cab until the tank runs dry: the worker seated, knees and hands
    // forward, drawn small enough that the hard hat clears the cab's roof.
    SceneObject& driver = Pivot("Driver", &excavator.transform(), {-0.6f, 1.61f, 0.25f});
    driver.tag = "driver";
    driver.transform().SetLocalScale(glm::vec3(0.6f));
    // Uses the model directly instead of DressWorker, so no WalkAnimator is added that could swing
    // the limbs out of the seated pose. The helper object ends with this function, but the nodes
    // it made stay in the scene.
    MachineModel seated(driver, WorkerModel());
    for (const char* leg : {"LegL", "LegR"}) seated.Joint(leg).transform().SetLocalEulerAngles({-85, 0, 0});
    for (const char* arm : {"ArmL", "ArmR"}) seated.Joint(arm).transform().SetLocalEulerAngles({-50, 0, 0});
}

engine::SceneObject& DressWorker(engine::SceneObject& man) {
    SceneObject& look = Pivot("WorkerLook", &man.transform(), glm::vec3(0.0f));
    MachineModel model(look, WorkerModel());
    // Sits on the man, not on the figure, because BuildFuelRun looks for it on the worker's root.
    auto* walk = man.AddComponent<game::WalkAnimator>();
    // Joint returns a reference even when the model lacks the node, so these four pointers are not
    // null; a missing limb just swings an empty object.
    walk->legL = &model.Joint("LegL");
    walk->legR = &model.Joint("LegR");
    walk->armL = &model.Joint("ArmL");
    walk->armR = &model.Joint("ArmR");
    walk->facing = &look;
    return look;
}

void BuildWorkerJoystick(engine::Transform* workerJoyStick) {
    SceneObject& pad = UiObject("WorkerStick", workerJoyStick, {0, 0}, {260, 40}, {220, 220});
    engine::UiRect& rect = engine::UiRect::Of(pad);
    rect.pivot = {1.0f, 0.0f};
    pad.tag = "MoveBar";
    AddPicture(pad, glm::vec4(1, 1, 1, 0.35f));
    SceneObject& knob = UiObject("Knob", &pad.transform(), {0.5f, 0.5f}, {0, 0}, {90, 90});
    AddPicture(knob, glm::vec4(1, 1, 1, 0.85f)).hitTestable = false;
    auto* stick = pad.AddComponent<engine::OnScreenJoystick>();
    stick->horizontalAxis = "HorizontalWorker";
    stick->verticalAxis = "VerticalWorker";
    pad.AddComponent<game::LeftJoystick>();
}

void FollowWorker(engine::SceneObject& workerCam) {
    auto* follow = workerCam.AddComponent<engine::FollowCamera>();
    follow->targetTag = "walkingman";
    follow->distance = 7.0f;
    follow->height = 5.0f;
    // Behind the worker's heading, which turns only from one step of the run to the next, not
    // behind the figure, which turns to its walk: held sideways, the stick walks the worker across
    // the screen instead of in a circle that the camera follows round. Fence panels and cones
    // are seen past, not dived in front of.
    follow->facing = "Heading";
    follow->obstacleLayers = engine::Physics::kAllLayers & ~((1u << kSeeThroughLayer) | (1u << kConeLayer));
}

void WireWorker(engine::SceneObject& worker, engine::SceneObject& workerJoyStick, engine::SceneObject& workerCam) {
    auto* walker = worker.GetComponent<game::LeftJoystickPlayerController>();
    if (!walker) return;
    auto sticks = workerJoyStick.GetComponentsInChildren<game::LeftJoystick>(true);
    // Takes the first stick found. Without one the field keeps its value, and the camera is still
    // set.
    if (!sticks.empty()) walker->leftJoystick = sticks.front();
    walker->Camera = &workerCam;
}

}  // namespace content
