#pragma once
// The checkpoint zone of a level: a trigger that fades the screen, freezes the arriving
// machine, hands over to the next machine of a relay, moves itself on, and raises the task
// flag of the game manager.
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/PerWorld.h"
#include "platform/ui/Picture.h"

namespace game {

class TaskComplete : public engine::Component {
public:
    static constexpr engine::PerWorld<TaskComplete> instance{};

    bool Loop = false;
    bool CheckLevel = false;
    engine::Ref<engine::SceneObject> BulldozerWheel;
    engine::Ref<engine::SceneObject> Blackimage;
    engine::Ref<engine::SceneObject> Worker;
    engine::Ref<engine::SceneObject> TempExxcavator;
    engine::Ref<engine::SceneObject> MiniMap;
    engine::Ref<engine::Picture> BlackScreen;
    glm::vec4 tempColor{0.0f, 0.0f, 0.0f, 0.0f};
    float num = 0.0f;
    // Where the zone moves on a hand-over. The zone's first child is not it (the marker may be),
    // so the scene names it.
    engine::Ref<engine::SceneObject> NextPosition;

    void OnStart() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    engine::Task Some_Wait();
    engine::Task Some_WaitForSpwn();
    engine::Task ForSpwn();

    // Moves the zone onto its next position; that position moves with it, so every advance
    // goes the same way again.
    void Advance();

private:
    void StartFade(engine::SceneObject& body);
    void FadeStep();
};

}  // namespace game
