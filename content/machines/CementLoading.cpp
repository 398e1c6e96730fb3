#include "CementLoading.h"

#include "Forklift.h"
#include "MachineKit.h"
#include "machines/DoorAnimator.h"
#include "machines/LoadingCement.h"
#include "platform/physics/BoxCollider.h"

namespace content {

namespace {

using engine::Mesh;
using engine::SceneObject;

const glm::vec4 kYellow{0.96f, 0.73f, 0.10f, 1.0f};
const glm::vec4 kWood{0.62f, 0.46f, 0.28f, 1.0f};
const glm::vec4 kSack{0.78f, 0.78f, 0.74f, 1.0f};

// A box as it shows once loaded: drawn only, it rides with the truck.
SceneObject& LoadLook(const std::string& name, engine::Transform* parent, glm::vec3 at) {
    SceneObject& load = Pivot(name, parent, at);
    DrawnPart("Pallet", &load.transform(), Mesh::Box(), kWood, {0, kPalletGap * 0.5f + 0.02f, 0},
              {1.2f, kPalletGap + 0.04f, 1.0f});
    float sacks = kBoxHeight - kPalletGap - 0.04f;
    DrawnPart("Sacks", &load.transform(), Mesh::Box(), kSack, {0, kPalletGap + 0.04f + sacks * 0.5f, 0},
              {1.05f, sacks, 0.92f});
    load.SetActive(false);
    return load;
}

}  // namespace

void AddCementLoading(SceneObject& truck, SceneObject& bed) {
    engine::Transform* carried = bed.transform().Find(bed.name + "Carrier");
    SceneObject& carrier = carried ? carried->sceneObject() : bed;
    float height = 3.0f - kZoneBottom;
    SceneObject& zone = Pivot("LoadingCement", &truck.transform(),
                              {0, kZoneBottom + height * 0.5f, (kZoneRear + kZoneFront) * 0.5f});
    auto* trigger = zone.AddComponent<engine::BoxCollider>(glm::vec3(2.0f, height, kZoneFront - kZoneRear));
    trigger->SetTrigger(true);
    auto* loading = zone.AddComponent<game::LoadingCement>();
    loading->Dumper = &truck;

    // The bed's solid floor and walls, so what is set down in it rests on its floor.
    struct Slab {
        const char* name;
        glm::vec3 at, size;
    };
    for (const Slab& slab : {Slab{"BedFloor", {0, 0.0f, 1.8f}, {2.2f, 0.1f, 3.6f}},
                             Slab{"BedLeft", {-1.08f, 0.55f, 1.8f}, {0.06f, 1.0f, 3.6f}},
                             Slab{"BedRight", {1.08f, 0.55f, 1.8f}, {0.06f, 1.0f, 3.6f}},
                             Slab{"BedFront", {0, 0.55f, 3.55f}, {2.2f, 1.0f, 0.06f}}}) {
        Pivot(slab.name, &carrier.transform(), slab.at).AddComponent<engine::BoxCollider>(slab.size);
    }

    // Hinged at the top of the bed's open back, it swings up and out.
    SceneObject& door = Pivot("BackDoor", &carrier.transform(), {0, 1.0f, -0.04f});
    DrawnPart("DoorPanel", &door.transform(), Mesh::Box(), kYellow, {0, -0.5f, 0}, {2.2f, 1.0f, 0.08f});
    auto* animator = door.AddComponent<game::DoorAnimator>();
    animator->openAngle = 110.0f;
    loading->BackDoor = &door;

    for (int i = 0; i < 3; ++i) {
        float along = 0.7f + 0.8f * static_cast<float>(i);
        loading->BarrelsBoxPostion[static_cast<size_t>(i)] =
            &LoadLook("LoadedBox" + std::to_string(i + 1), &carrier.transform(), {0, 0.02f, along});
        loading->CementBoxPostion[static_cast<size_t>(i)] =
            &LoadLook("StandingBox" + std::to_string(i + 1), &truck.transform(), {-2.4f, 0.0f, -1.2f + 1.2f * static_cast<float>(i)});
    }

    // A lid over the bed, so what is in it stays in it; level 7 puts it on once the truck is
    // parked under the excavator, and it would stop a fork anywhere else.
    SceneObject& lid = Pivot("UpperCollider", &carrier.transform(), {0, 1.05f, 1.8f});
    lid.AddComponent<engine::BoxCollider>(glm::vec3(2.2f, 0.1f, 3.6f));
    lid.SetActive(false);
    loading->UpperCollider = &lid;
}

}  // namespace content
