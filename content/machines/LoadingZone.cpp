#include "LoadingZone.h"

#include "content/MachineParts.h"
#include "machines/DumperTruckTasks.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"

namespace content {

void AddSandZone(engine::SceneObject& bedHeapNode) {
    // Reaches well above the bed's sides: a bucket held over the bed is in it.
    const glm::vec3 size{2.4f, 3.0f, 3.4f};
    engine::SceneObject& zone = Empty("SandZone", &bedHeapNode.transform(), {0, size.y * 0.5f, 0});
    zone.AddComponent<engine::BoxCollider>(size)->SetTrigger(true);
    // Its mark: a green frame along the bed's rim, not a sheet across it that would tint the
    // sand heaped below and the sand pouring in.
    engine::SceneObject& mark = Empty("SandZoneMark", &zone.transform(), {0, 1.0f - size.y * 0.5f, 0});
    const glm::vec4 green{0.2f, 0.85f, 0.3f, 0.8f};
    const float x = (size.x - 0.3f) * 0.5f, z = (size.z - 0.3f) * 0.5f, bar = 0.06f;
    for (float side : {-1.0f, 1.0f}) {
        Part("Rim", &mark.transform(), engine::Mesh::Box(), green, {side * x, 0, 0}, {bar, bar, 2.0f * z + bar});
        Part("Rim", &mark.transform(), engine::Mesh::Box(), green, {0, 0, side * z}, {2.0f * x + bar, bar, bar});
    }
    // Grown by 2 units a step on each axis, 62 a load: the carrier turns that into metres.
    engine::SceneObject& carrier = Empty("LoadSandScale", &bedHeapNode.transform(), {0, 0.05f, 0});
    carrier.transform().SetLocalScale({0.016f, 0.006f, 0.02f});
    engine::SceneObject& heap = Part("LoadSand", &carrier.transform(), engine::Mesh::Sphere(),
                                     glm::vec4(0.80f, 0.62f, 0.34f, 1.0f), {0, 0, 0}, glm::vec3(1.0f));
    heap.SetActive(false);
    zone.AddComponent<game::DumperTruckTasks>()->DumperSand = &heap;
}

}  // namespace content
