/*
 * Copies the slider's value each frame to the blade's arm and its collider as a turn about the
 * local x axis, so the two stay together; in other levels, or without a slider, both keep their
 * last angles.
 */
#include "BulldozerToolsWorking.h"

#include "platform/core/World.h"
#include "progress/PlayLevel.h"

namespace game {

void BulldozerToolsWorking::OnStart() {
    engine::SceneObject* tagged = world().FindWithTag("Slider");
    Shoval = tagged ? tagged->GetComponent<engine::Slider>() : nullptr;
}

void BulldozerToolsWorking::Update() {
    int level = PlayLevel(world());
    if (level != 1 && level != 6 && level != 3 && level != 9) return;
    engine::Slider* slider = Shoval.Get();
    if (!slider) return;
    glm::vec3 angle(slider->Value(), 0.0f, 0.0f);
    if (engine::SceneObject* arm = bigArm.Get()) arm->transform().SetLocalEulerAngles(angle);
    if (engine::SceneObject* shape = collider.Get()) shape->transform().SetLocalEulerAngles(angle);
}

}  // namespace game
