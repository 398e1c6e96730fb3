#include "UIManager.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

namespace game {

engine::Transform* UIManager::canvasTrans() {
    if (engine::SceneObject* existing = canvas.Get()) return &existing->transform();
    engine::SceneObject* made = engine::Copy(world_, "UI/Canvas");
    if (!made) {
        engine::Log::Warning("no UI/Canvas template: using a plain canvas");
        made = &world_.CreateObject("Canvas");
        made->AddComponent<engine::Canvas>();
        engine::UiRect::Of(*made);
    }
    world_.KeepAcrossScenes(*made);
    canvas = made;
    return &made->transform();
}

BasePanel* UIManager::Registered(const std::string& name) {
    auto it = panelDic.find(name);
    if (it == panelDic.end()) return nullptr;
    if (BasePanel* panel = it->second.Get()) return panel;
    panelDic.erase(it);  // destroyed behind the manager's back (a scene cleared the canvas)
    return nullptr;
}

void UIManager::Hide(const std::string& name) {
    BasePanel* panel = Registered(name);
    if (!panel) return;
    engine::Ref<BasePanel> hidden(panel);
    panel->HidePanel([this, name, hidden] {
        engine::Log::Debug("删除面板");
        // Only the instance this hide was for: a later copy under the same name stays.
        BasePanel* target = hidden.Get();
        if (!target) return;
        auto it = panelDic.find(name);
        if (it != panelDic.end() && it->second.Get() == target) panelDic.erase(it);
        world_.Destroy(target->sceneObject());
    });
}

}  // namespace game
