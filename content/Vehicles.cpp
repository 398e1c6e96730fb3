#include "Vehicles.h"

#include "machines/BulldozerToolsWorking.h"
#include "machines/DumperToolWorking.h"
#include "machines/HydraulicRam.h"
#include "machines/MachineSounds.h"
#include "machines/SandPile.h"
#include "machines/TrackDrive.h"
#include "machines/SI_Spinner.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/vehicle/VehicleController.h"
#include "terrain/DWGDestroyer.h"
#include "BrakeLights.h"
#include "MachineParts.h"
#include "content/machines/CementLoading.h"
#include "machines/LoadingZone.h"
#include "models/MachineModel.h"
#include "site/SiteLook.h"

namespace content {

namespace {

const glm::vec4 kYellow{0.96f, 0.73f, 0.10f, 1.0f};
const glm::vec4 kDarkGrey{0.18f, 0.18f, 0.20f, 1.0f};
const glm::vec4 kSand{0.86f, 0.72f, 0.45f, 1.0f};

// The machine's size and engine; the builders add the parts that make each one itself.
struct MachineDef {
    glm::vec3 chassis{2.2f, 1.0f, 3.6f};  // the body's collision box
    float mass = 3000.0f;
    float wheelRadius = 0.5f;
    float track = 1.1f;        // half the distance between left and right wheels
    float frontAxle = 1.2f;    // z of the front wheels
    float rearAxle = -1.2f;
    engine::VehicleTuning tuning;
};

// Body, wheels and the vehicle service; returns the controller so a builder can tune it.
// With a model, each wheel collider sits above the model's wheel node of the same name and,
// unless the machine runs on tracks, that node is the wheel the player sees turning.
engine::VehicleController& Chassis(engine::SceneObject& root, const MachineDef& def, const char* rearLeftWheelTag,
                                   MachineModel* model = nullptr, bool tracked = false) {
    root.tag = "Player";
    root.layer = kMachineLayer;
    auto* body = root.AddComponent<engine::RigidBody>();
    body->SetMass(def.mass);
    body->SetCenterOfMass({0.0f, -0.2f, 0.0f});
    body->SetAngularDrag(0.5f);
    auto* box = root.AddComponent<engine::BoxCollider>(def.chassis);
    box->SetCenter({0.0f, def.chassis.y * 0.5f + 0.25f, 0.0f});
    auto* vehicle = root.AddComponent<engine::VehicleController>();
    vehicle->tuning = def.tuning;
    AddContactShadow(root, {def.chassis.x + 2.0f, def.chassis.z + 1.8f});
    vehicle->tuning.tracked = tracked;
    struct WheelPlace {
        const char* name;
        float x;
        float z;
        bool front;
    };
    const WheelPlace places[4] = {{"wheel_fL", -def.track, def.frontAxle, true},
                                  {"wheel_fR", def.track, def.frontAxle, true},
                                  {"wheel_bL", -def.track, def.rearAxle, false},
                                  {"wheel_bR", def.track, def.rearAxle, false}};
    for (const WheelPlace& p : places) {
        engine::SceneObject* shown = model ? &model->Joint(p.name) : nullptr;
        glm::vec3 at{p.x, 0.0f, p.z};
        if (shown) at = root.transform().ToLocal(shown->transform().Position());
        at.y = def.wheelRadius + 0.2f;
        engine::SceneObject& anchor = Empty(std::string(p.name) + "Collider", &root.transform(), at);
        auto* wheel = anchor.AddComponent<engine::WheelCollider>();
        wheel->radius = def.wheelRadius;
        wheel->suspensionDistance = 0.3f;
        wheel->spring = def.mass * 9.81f / 4.0f / 0.12f;  // settles about 12 cm into its travel
        wheel->damper = wheel->spring * 0.12f;
        engine::SceneObject* visual = shown;
        if (!visual) {
            // The visual follows the wheel's pose; its tyre lies on its side (axle along x).
            visual = &Empty(p.name, &root.transform(), anchor.transform().LocalPosition());
            Part("Tyre", &visual->transform(), engine::Mesh::Cylinder(), kDarkGrey, {0, 0, 0},
                 {def.wheelRadius * 2, 0.45f, def.wheelRadius * 2}, {0, 0, 90});
            Part("Hub", &visual->transform(), engine::Mesh::Cylinder(), kYellow, {0, 0, 0},
                 {def.wheelRadius * 1.0f, 0.47f, def.wheelRadius * 1.0f}, {0, 0, 90});
        }
        if (rearLeftWheelTag && std::string(p.name) == "wheel_bL") visual->tag = rearLeftWheelTag;
        // Belts carry a tracked machine's wheels round: they turn but never steer or bounce.
        vehicle->wheels.push_back({wheel, tracked ? nullptr : visual, true, p.front});
    }
    return *vehicle;
}

// A solid part of the machine above its chassis box (cab, engine), so falling bricks land on
// it instead of passing through.
void Solid(engine::SceneObject& root, const char* name, glm::vec3 centre, glm::vec3 size) {
    engine::SceneObject& o = Empty(name, &root.transform(), centre);
    o.layer = kMachineLayer;
    o.AddComponent<engine::BoxCollider>(size);
}

// Engine loops, hydraulic whine for the given tool joints, reverse beeper.
void Sounds(engine::SceneObject& root, std::vector<engine::SceneObject*> tools) {
    auto* sounds = root.AddComponent<game::MachineSounds>();
    sounds->vehicle = root.GetComponent<engine::VehicleController>();
    auto source = [&](const char* clip) {
        engine::SceneObject& o = Empty(clip, &root.transform(), {0, 1.2f, 0});
        auto* s = o.AddComponent<engine::SoundSource>();
        s->clip = engine::AudioClip::Load(s->world(), std::string("Sounds/") + clip);
        return s;
    };
    sounds->idle = source("EngineIdle");
    sounds->mid = source("EngineMid");
    sounds->high = source("EngineHigh");
    sounds->hydraulic = source("Hydraulic");
    sounds->beeper = source("ReverseBeep");
    for (engine::SceneObject* t : tools) sounds->tools.emplace_back(t);
}

// Both belts of a tracked machine, from its model's sprocket and idler nodes and tread materials.
void Tracks(engine::SceneObject& root, MachineModel& model, engine::VehicleController& vehicle) {
    auto* tracks = root.AddComponent<game::TrackDrive>();
    for (const engine::VehicleWheel& w : vehicle.wheels) {
        engine::WheelCollider* c = w.collider.Get();
        if (!c) continue;
        bool left = c->sceneObject().name.find('L') != std::string::npos;
        game::TrackDrive::Side& side = left ? tracks->left : tracks->right;
        side.wheels.emplace_back(c);
        std::string name = c->sceneObject().name.substr(0, c->sceneObject().name.size() - std::string("Collider").size());
        side.spinners.emplace_back(&model.Joint(name));
    }
    tracks->left.tread = model.MaterialNamed("TreadL");
    tracks->right.tread = model.MaterialNamed("TreadR");
}

// A ram of the model pushing from its node `name` towards `name` + "End".
void Ram(MachineModel& model, const std::string& name, float length) {
    auto* ram = model.Joint(name).AddComponent<game::HydraulicRam>();
    ram->end = &model.Joint(name + "End");
    ram->rod = &model.Joint(name + "Rod");
    ram->length = length;
}

void Smoke(engine::Transform* parent, glm::vec3 at) {
    engine::SceneObject& pipeTop = Empty("ExhaustSmoke", parent, at);
    auto* smoke = pipeTop.AddComponent<engine::ParticleEmitter>();
    smoke->emissionRate = 8.0f;
    smoke->lifetime = 1.6f;
    smoke->startSpeed = 1.2f;
    smoke->gravity = -0.05f;
    smoke->startColor = {0.35f, 0.35f, 0.37f, 0.6f};
    smoke->startSize = 0.15f;
    smoke->endSize = 0.6f;
}

void AddBrakeLights(engine::SceneObject& root, float z, float y) {
    auto* lights = root.AddComponent<BrakeLights>();
    lights->vehicle = root.GetComponent<engine::VehicleController>();
    for (float x : {-0.8f, 0.8f}) {
        engine::SceneObject& lamp = Part("BrakeLight", &root.transform(), engine::Mesh::Box(),
                                         glm::vec4(0.8f, 0.05f, 0.05f, 1), {x, y, z}, {0.25f, 0.15f, 0.05f});
        auto* light = lamp.AddComponent<engine::Light>();
        light->type = engine::LightType::Point;
        light->color = {1.0f, 0.1f, 0.05f};
        light->intensity = lights->idle;
        light->range = 3.0f;
        lights->lamps.emplace_back(light);
    }
}

void BuildBulldozer(engine::SceneObject& root) {
    MachineDef def;
    def.mass = 4000.0f;
    def.tuning.motorTorque = 9000.0f;
    def.tuning.topSpeed = 6.0f;
    def.tuning.reverseTopSpeed = 3.0f;
    def.tuning.brakeTorque = 6000.0f;
    MachineModel model(root, BulldozerModel());
    engine::VehicleController& vehicle = Chassis(root, def, "wheel_bL", &model, true);
    Tracks(root, model, vehicle);
    Smoke(&root.transform(), {0.45f, 2.62f, 0.9f});
    AddBrakeLights(root, -2.02f, 1.3f);
    // The blade turns about its pivot at the front; its solid shape and its strike trigger
    // turn with it. The lift rams follow it.
    engine::SceneObject& arm = model.Joint("Blade");
    glm::vec3 pivot = root.transform().ToLocal(arm.transform().Position());
    engine::SceneObject& bladeShape = Empty("BladeCollider", &root.transform(), pivot);
    bladeShape.AddComponent<engine::BoxCollider>(glm::vec3(2.9f, 1.1f, 0.3f))->SetCenter({0, -0.2f, 0.58f});
    engine::SceneObject& strike = Empty("DWGDestroyer", &arm.transform(), {0, -0.2f, 0.8f});
    auto* trigger = strike.AddComponent<engine::BoxCollider>(glm::vec3(2.9f, 1.1f, 0.5f));
    trigger->SetTrigger(true);
    strike.AddComponent<game::DWGDestroyer>();
    auto* blade = root.AddComponent<game::BulldozerToolsWorking>();
    blade->bigArm = &arm;
    blade->collider = &bladeShape;
    Ram(model, "BladeRamL", 0.9f);
    Ram(model, "BladeRamR", 0.9f);
    Solid(root, "HoodShape", {0, 1.5f, 0.85f}, {1.5f, 0.7f, 1.5f});
    Solid(root, "CabShape", {0, 2.15f, -0.75f}, {1.5f, 1.5f, 1.4f});
    Sounds(root, {&arm});
}

void BuildDumperTruck(engine::SceneObject& root) {
    MachineDef def;
    def.chassis = {2.2f, 1.0f, 4.6f};
    def.mass = 4500.0f;
    def.frontAxle = 1.6f;
    def.rearAxle = -1.5f;
    def.wheelRadius = 0.6f;
    def.tuning.motorTorque = 11000.0f;
    def.tuning.topSpeed = 10.0f;
    def.tuning.reverseTopSpeed = 4.0f;
    def.tuning.brakeTorque = 8000.0f;
    MachineModel model(root, DumperTruckModel());
    Chassis(root, def, nullptr, &model);
    Smoke(&root.transform(), {0.95f, 2.9f, 0.75f});
    AddBrakeLights(root, -2.36f, 1.0f);
    // The bed's angle is 28.65° lowered and 0° tipped, the ram's 47° and 0°: the model draws
    // both lowered at 0, so each gets that rest pose with its parts turned back onto a carrier.
    engine::SceneObject& bed = model.Joint("DumperBack");
    RestAt(bed, {game::DumperToolWorking::kBedMax, 0, 0});
    engine::SceneObject& ram = model.Joint("DumperBackBar");
    RestAt(ram, {game::DumperToolWorking::kRamMax, 0, 0});
    Ram(model, "DumperRam", 1.2f);
    // The sand heap rides in the bed, drawn at the scale the bed's own start gives it.
    engine::SceneObject& heapScale = Empty("SandScale", &model.Joint("SandHeap").transform(), {0, 0, 0});
    heapScale.transform().SetLocalScale({0.0026f, 0.0006f, 0.0062f});
    engine::SceneObject& sand = Part("DumperSand", &heapScale.transform(), engine::Mesh::Sphere(), kSand, {0, 0, 0},
                                     {747, 1176, 450});
    sand.SetActive(false);
    engine::SceneObject& pour = model.Joint("SandFall");
    auto* fall = pour.AddComponent<engine::ParticleEmitter>();
    fall->emissionRate = 60.0f;
    fall->lifetime = 0.9f;
    fall->startSpeed = 1.5f;
    fall->direction = {0, -0.3f, -1};
    fall->spreadAngle = 25.0f;
    fall->gravity = 1.0f;
    fall->startColor = kSand;
    fall->startSize = 0.18f;
    fall->endSize = 0.3f;
    pour.SetActive(false);
    AddCementLoading(root, bed);
    auto* tool = root.AddComponent<game::DumperToolWorking>();
    tool->dumperBack = &bed;
    tool->dumperBackBar = &ram;
    tool->dumperSand = &sand;
    tool->dumperParticles = &pour;
    Solid(root, "CabShape", {0, 2.0f, 1.6f}, {1.8f, 2.0f, 1.5f});
    Sounds(root, {&bed});
    auto* pile = root.AddComponent<game::SandPile>();
    pile->fall = &pour;
    engine::SceneObject& rush = Empty("SandPour", &root.transform(), {0, 1.2f, -2.6f});
    auto* rushing = rush.AddComponent<engine::SoundSource>();
    rushing->clip = engine::AudioClip::Load(rushing->world(), "Sounds/SandPour");
    rushing->volume = 0.5f;
    pile->pour = rushing;
    AddSandZone(model.Joint("SandHeap"));
}

void BuildCementMixer(engine::SceneObject& root) {
    MachineDef def;
    def.chassis = {2.2f, 1.0f, 4.6f};
    def.mass = 5000.0f;
    def.frontAxle = 1.6f;
    def.rearAxle = -1.5f;
    def.wheelRadius = 0.6f;
    def.tuning.motorTorque = 11000.0f;
    def.tuning.topSpeed = 9.0f;
    MachineModel model(root, CementMixerModel());
    Chassis(root, def, nullptr, &model);
    AddBrakeLights(root, -2.3f, 1.0f);
    Solid(root, "CabShape", {0, 2.0f, 1.6f}, {1.8f, 2.0f, 1.5f});
    // The drum turns about its own long axis, its back end raised a little.
    engine::SceneObject& drum = model.Joint("Drum");
    drum.transform().SetLocalEulerAngles({8, 0, 0});
    drum.AddComponent<game::SI_Spinner>()->m_spin = {0, 0, 60};
    Sounds(root, {});
}

engine::Template Make(const char* name, void (*build)(engine::SceneObject&)) { return engine::Template{name, build}; }

}  // namespace

engine::Template BulldozerTemplate() { return Make("Bulldozer", BuildBulldozer); }
engine::Template DumperTruckTemplate() { return Make("DumperTruck", BuildDumperTruck); }
engine::Template CementMixerTemplate() { return Make("CementMixture", BuildCementMixer); }

}  // namespace content
