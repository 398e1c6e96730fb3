/*
 * Shows a notice whose OK button hides it again. If peopleWalkBool was set beforehand, OK first
 * calls WorkingManOn on the level flow that Init found.
 */
#include "MsgPanel.h"

#include "audio/BKMusic.h"
#include "bridge/AdShow.h"
#include "platform/core/World.h"
#include "ui/framework/UIManager.h"

namespace game {

void MsgPanel::Init() {
    engine::SceneObject* scripts = world().Find("scriptsMangere");
    LevelFlow* flow = scripts ? scripts->GetComponent<LevelFlow>() : nullptr;
    flow_ = flow;
    gameMangere = flow ? flow->Manager() : nullptr;
    if (okBtm) okBtm->onClick.AddListener([this] { Ok(); });
}

void MsgPanel::Ok() {
    if (peopleWalkBool) {
        if (LevelFlow* manager = flow_.Get()) manager->WorkingManOn();
        // Cleared so that a second press of OK, while the panel is still hiding, does not call
        // WorkingManOn again.
        peopleWalkBool = false;
    }
    world().Part<UIManager>().HidePanel<MsgPanel>();
    BKMusic::Click(world());
}

void MsgPanel::ShowPanel() {
    BasePanel::ShowPanel();
    AdShow::AdInGame(world());
}

void MsgPanel::HidePanel(std::function<void()> cellBack) { BasePanel::HidePanel(std::move(cellBack)); }

}  // namespace game
