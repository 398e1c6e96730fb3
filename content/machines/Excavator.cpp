#include "Excavator.h"
#include "Worker.h"

#include "content/MachineParts.h"
#include "content/models/ExcavatorLook.h"
#include "machines/BucketLoad.h"
#include "machines/CarController.h"
#include "machines/ExcavatorDiging.h"
#include "machines/ExcavatorToolsWorking.h"
#include "machines/Excavatorchain.h"
#include "machines/TrackSteering.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Image.h"
#include "platform/render/MeshRenderer.h"
#include "terrain/BucketBlow.h"
#include "terrain/DWGDestroyer.h"

namespace content {

namespace {

using engine::Mesh;
using engine::SceneObject;

const glm::vec4 kYellow{0.96f, 0.73f, 0.10f, 1.0f};
const glm::vec4 kDark{0.16f, 0.16f, 0.18f, 1.0f};
const glm::vec4 kSteel{0.50f, 0.52f, 0.55f, 1.0f};
const glm::vec4 kGlass{0.35f, 0.55f, 0.70f, 1.0f};
const glm::vec4 kSand{0.80f, 0.62f, 0.34f, 1.0f};

struct Wheel {
    const char* name;
    float x;
    float z;
};

void BuildExcavator(SceneObject& root) {
    root.tag = "Player";
    auto* body = root.AddComponent<engine::RigidBody>();
    body->SetMass(5000.0f);
    body->SetCenterOfMass({0.0f, -0.2f, 0.0f});
    body->SetAngularDrag(0.5f);
    root.AddComponent<engine::BoxCollider>(glm::vec3(2.6f, 1.0f, 3.4f))->SetCenter({0.0f, 0.9f, 0.0f});
    auto* car = root.AddComponent<game::CarController>();
    AddFuelRunParts(root, *car);

    // Tracks: one shared material whose offset the chain component sets.
    auto track = engine::Material::Make(glm::vec4(1.0f), "ExcavatorTrack");
    track->texture = ExcavatorTrackPicture(root.world());
    track->textureScale = {1.0f, 4.0f};
    for (float x : {-1.05f, 1.05f}) {
        SceneObject& side = root.world().CreateObject(x < 0 ? "TrackLeft" : "TrackRight", &root.transform());
        side.transform().SetLocalPosition({x, 0.55f, 0.0f});
        side.transform().SetLocalScale({0.6f, 0.8f, 3.8f});
        side.AddComponent<engine::MeshRenderer>(Mesh::Box(), track);
    }
    root.AddComponent<game::Excavatorchain>()->chainMaterial = track;

    // Four wheels inside the tracks carry the machine; none steers: the belts turn it
    // (TrackSteering), on the spot when only steered.
    const Wheel wheels[4] = {{"wheel_fL", -1.05f, 1.3f}, {"wheel_fR", 1.05f, 1.3f}, {"wheel_bL", -1.05f, -1.3f},
                             {"wheel_bR", 1.05f, -1.3f}};
    game::WheelInfo infos[4];
    for (int i = 0; i < 4; ++i) {
        SceneObject& anchor = Empty(std::string(wheels[i].name) + "Collider", &root.transform(), {wheels[i].x, 0.9f, wheels[i].z});
        auto* w = anchor.AddComponent<engine::WheelCollider>();
        w->radius = 0.5f;
        w->suspensionDistance = 0.3f;
        w->spring = 5000.0f * 9.81f / 4.0f / 0.12f;
        w->damper = w->spring * 0.12f;
        SceneObject& visual = Empty(wheels[i].name, &root.transform(), anchor.transform().LocalPosition());
        Part("Sprocket", &visual.transform(), Mesh::Cylinder(), kSteel, {0, 0, 0}, {0.8f, 0.62f, 0.8f}, {0, 0, 90});
        infos[i].collider = w;
        infos[i].visual = &visual;
    }
    game::AxleInfo front;
    front.leftWheel = infos[0];
    front.rightWheel = infos[1];
    game::AxleInfo rear;
    rear.leftWheel = infos[2];
    rear.rightWheel = infos[3];
    car->axleInfos = {front, rear};
    root.AddComponent<game::TrackSteering>();

    // The upper works turn on the turntable; its own z axis points up, as the arm code turns
    // it about z. "Upper" carries the house in the machine's own axes.
    SceneObject& turntable = Empty("Turntable", &root.transform(), {0, 1.25f, 0});
    turntable.transform().SetLocalEulerAngles({-90, 0, 0});
    SceneObject& upper = Empty("Upper", &turntable.transform(), {0, 0, 0});
    upper.transform().SetLocalEulerAngles({90, 0, 0});
    Part("Slewing", &upper.transform(), Mesh::Cylinder(), kDark, {0, 0.05f, 0}, {1.8f, 0.15f, 1.8f});
    Part("House", &upper.transform(), Mesh::Box(), kYellow, {0.1f, 0.55f, -0.4f}, {2.3f, 0.9f, 2.4f});
    Part("Counterweight", &upper.transform(), Mesh::Box(), kDark, {0.1f, 0.6f, -1.75f}, {2.3f, 0.8f, 0.5f});
    Part("Cab", &upper.transform(), Mesh::Box(), kYellow, {-0.6f, 1.45f, 0.3f}, {1.0f, 1.2f, 1.2f});
    Part("Window", &upper.transform(), Mesh::Box(), kGlass, {-0.6f, 1.6f, 0.35f}, {1.02f, 0.6f, 1.1f});
    Part("Exhaust", &upper.transform(), Mesh::Cylinder(), kDark, {0.9f, 1.3f, -1.2f}, {0.14f, 0.7f, 0.14f});
    SceneObject& exhaust = Empty("ExhaustSmoke", &upper.transform(), {0.9f, 1.7f, -1.2f});
    auto* smoke = exhaust.AddComponent<engine::ParticleEmitter>();
    smoke->lifetime = 1.5f;
    smoke->gravity = -0.05f;
    smoke->startSize = 0.15f;
    smoke->endSize = 0.6f;
    car->smoke.exhaust = smoke;
    for (float x : {-0.8f, 0.8f}) {
        SceneObject& lamp = Part(x < 0 ? "BrakeLightLeft" : "BrakeLightRight", &upper.transform(), Mesh::Box(),
                                 glm::vec4(0.8f, 0.05f, 0.05f, 1), {x, 0.5f, -2.02f}, {0.25f, 0.15f, 0.05f});
        auto* light = lamp.AddComponent<engine::Light>();
        light->type = engine::LightType::Point;
        light->color = {1.0f, 0.1f, 0.05f};
        light->range = 3.0f;
        (x < 0 ? car->lights.rearLeft : car->lights.rearRight) = light;
    }
    auto* engineSound = root.AddComponent<engine::SoundSource>();
    engineSound->loop = true;
    engineSound->volume = 0.3f;
    car->engine.sound = engineSound;

    // The arm turns about the boom foot's z axis, which points across the machine, so each
    // joint's local rotation is (0, 0, angle): the boom along its x, the stick back along its
    // −x, the bucket hanging below its pivot with its mouth along +x.
    SceneObject& mount = Empty("BoomMount", &upper.transform(), {0.45f, 0.8f, 0.8f});
    mount.transform().SetLocalEulerAngles({0, -90, -30});
    SceneObject& boom = Empty("Boom", &mount.transform(), {0, 0, 0});
    boom.transform().SetLocalEulerAngles({0, 0, 50});
    Part("BoomBeam", &boom.transform(), Mesh::Box(), kYellow, {2.0f, 0, 0}, {4.1f, 0.5f, 0.42f});
    Part("BoomRam", &boom.transform(), Mesh::Cylinder(), kSteel, {1.0f, -0.4f, 0}, {0.16f, 1.6f, 0.16f}, {0, 0, 80});
    SceneObject& stick = Empty("Stick", &boom.transform(), {4.0f, 0, 0});
    stick.transform().SetLocalEulerAngles({0, 0, 30});
    Part("StickBeam", &stick.transform(), Mesh::Box(), kYellow, {-1.3f, 0, 0}, {2.8f, 0.36f, 0.32f});
    SceneObject& bucket = Empty("Bucket", &stick.transform(), {-2.6f, 0, 0});
    bucket.transform().SetLocalEulerAngles({0, 0, 30});
    auto* scoop = bucket.AddComponent<engine::BoxCollider>(glm::vec3(0.8f, 0.9f, 1.1f));
    scoop->SetCenter({0.05f, -0.45f, 0});
    scoop->SetTrigger(true);
    // Child 0: the sand falling out of a tipped bucket.
    SceneObject& fall = Empty("SandFall", &bucket.transform(), {0.3f, -0.45f, 0});
    auto* pour = fall.AddComponent<engine::ParticleEmitter>();
    pour->emissionRate = 90.0f;
    pour->lifetime = 1.2f;
    pour->startSpeed = 1.2f;
    pour->direction = {1, 0, 0};
    pour->spreadAngle = 30.0f;
    pour->gravity = 1.0f;
    pour->startColor = kSand;
    pour->startSize = 0.2f;
    pour->endSize = 0.35f;
    fall.SetActive(false);
    // Child 1: the bucket's solid shape.
    SceneObject& solids = Empty("BucketColliders", &bucket.transform(), {0, 0, 0});
    Empty("Back", &solids.transform(), {-0.32f, -0.45f, 0}).AddComponent<engine::BoxCollider>(glm::vec3(0.08f, 0.9f, 1.0f));
    Empty("Floor", &solids.transform(), {0.05f, -0.88f, 0}).AddComponent<engine::BoxCollider>(glm::vec3(0.8f, 0.08f, 1.0f));
    // Child 2: the sand it carries; the truck bed's zone sees it by its tag.
    SceneObject& heap = Empty("BucketSand", &bucket.transform(), {0.05f, -0.5f, 0});
    heap.tag = "toolsand";
    // A trigger of its own, not a part of the machine's shape: the zone tells it apart
    // however many of the bucket's parts it touches as well. It keeps its size; only the sand
    // drawn in the bucket grows and runs out.
    heap.AddComponent<engine::BoxCollider>(glm::vec3(0.6f, 0.48f, 0.76f))->SetTrigger(true);
    const glm::vec3 fullHeap{0.8f, 0.75f, 0.95f};
    SceneObject& heapLook = Part("SandLook", &heap.transform(), Mesh::Sphere(), kSand, {0, 0.1f, 0}, fullHeap);
    heapLook.AddComponent<game::BucketLoad>()->fullScale = fullHeap;
    heap.SetActive(false);
    bucket.AddComponent<game::ExcavatorDiging>();
    // What the bucket looks like comes after the three children the bucket logic reads.
    SceneObject& look = Empty("BucketShell", &bucket.transform(), {0, 0, 0});
    Part("BucketBack", &look.transform(), Mesh::Box(), kSteel, {-0.32f, -0.45f, 0}, {0.08f, 0.9f, 1.0f});
    Part("BucketFloor", &look.transform(), Mesh::Box(), kSteel, {0.05f, -0.88f, 0}, {0.8f, 0.08f, 1.0f});
    Part("BucketSideLeft", &look.transform(), Mesh::Box(), kSteel, {0.05f, -0.45f, 0.5f}, {0.8f, 0.9f, 0.06f});
    Part("BucketSideRight", &look.transform(), Mesh::Box(), kSteel, {0.05f, -0.45f, -0.5f}, {0.8f, 0.9f, 0.06f});
    for (float z : {-0.35f, 0.0f, 0.35f}) {
        Part("Tooth", &look.transform(), Mesh::Box(), kDark, {0.5f, -0.88f, z}, {0.2f, 0.06f, 0.12f});
    }

    // The bucket knocks bricks loose the way the bulldozer's blade does, when the arm swings it;
    // the blow reaches half a metre past the bucket.
    SceneObject& strike = Empty("DWGDestroyer", &bucket.transform(), {0.1f, -0.45f, 0});
    strike.AddComponent<engine::BoxCollider>(glm::vec3(2.0f, 1.6f, 2.0f))->SetTrigger(true);
    strike.AddComponent<game::DWGDestroyer>();
    strike.AddComponent<game::BucketBlow>()->machine = &root;

    auto* tools = root.AddComponent<game::ExcavatorToolsWorking>();
    tools->baseRotate = &turntable;
    tools->bigArm = &boom;
    tools->smallArm = &stick;
    tools->scoopTool = &bucket;
    DressExcavator(root);
}

}  // namespace

const char* ExcavatorTrackPicture(engine::World& world) {
    constexpr const char* kTrackPicture = "Textures/ExcavatorTrack";
    if (world.resources().Load<engine::Image>(kTrackPicture)) return kTrackPicture;
    auto image = std::make_shared<engine::Image>();
    image->width = 8;
    image->height = 32;
    image->rgba.resize(static_cast<size_t>(image->width) * image->height * 4);
    for (int y = 0; y < image->height; ++y) {
        bool gap = (y % 8) < 2;
        for (int x = 0; x < image->width; ++x) {
            uint8_t v = gap ? 120 : 52;
            uint8_t* p = &image->rgba[(static_cast<size_t>(y) * image->width + x) * 4];
            p[0] = v;
            p[1] = v;
            p[2] = static_cast<uint8_t>(v + 6);
            p[3] = 255;
        }
    }
    world.resources().Register<engine::Image>(kTrackPicture, image);
    return kTrackPicture;
}

engine::Template ExcavatorTemplate() { return engine::Template{"Exxcavator", BuildExcavator}; }

}  // namespace content
