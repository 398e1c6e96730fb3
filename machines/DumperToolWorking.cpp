#include "DumperToolWorking.h"

#include "platform/core/SceneObject.h"
#include "progress/PlayLevel.h"

namespace game {

void DumperToolWorking::OnStart() {
    instance = this;
    Up = false;
    Dwon = false;
    if (PlayLevel() == 8) {
        if (engine::SceneObject* sand = dumperSand.Get()) {
            sand->SetActive(true);
            sand->transform().SetLocalScale({747, 1176, 450});
        }
    }
}

bool DumperToolWorking::Loaded() const {
    engine::SceneObject* sand = dumperSand.Get();
    return sand && sand->ActiveSelf();
}

}  // namespace game
