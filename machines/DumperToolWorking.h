#pragma once
// The dumper truck's bed: the sand heap it carries and the tip and lower flags its hold
// buttons set. The checkpoint reads whether the heap is shown.
#include "platform/core/Component.h"

namespace game {

class DumperToolWorking : public engine::Component {
public:
    static inline engine::Ref<DumperToolWorking> instance;

    engine::Ref<engine::SceneObject> dumperBack;
    engine::Ref<engine::SceneObject> dumperBackBar;
    float dumperBackSpeed = 25.0f;
    float dumperBackBarSpeed = 70.0f;
    engine::Ref<engine::SceneObject> dumperSand;
    engine::Ref<engine::SceneObject> dumperParticles;
    bool Up = false;
    bool Dwon = false;

    void OnStart() override;

    bool Loaded() const;
};

}  // namespace game
