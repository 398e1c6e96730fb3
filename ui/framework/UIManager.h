#pragma once
// The panel manager: one persistent UI canvas, panels made from their templates on demand
// ("UI/" + the panel's class name), at most one open instance per panel class, and a panel
// destroyed when its hide animation ends. A part of the world: each world has its own canvas
// and panels.
//
// Every panel class names itself: static constexpr const char* PanelName = "WinPanel";
// A panel of a folder above the caller's is reached by that name, as a BasePanel, so the
// lower folder need not include it.
#include <map>
#include <string>

#include "BasePanel.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"

namespace game {

class UIManager {
public:
    explicit UIManager(engine::World& world) : world_(world) {}

    engine::Ref<engine::SceneObject> canvas;
    engine::Transform* canvasTrans();
    std::map<std::string, engine::Ref<BasePanel>> panelDic;

    template <class T>
    T* ShowPanel();
    template <class T>
    T* GetPanel();
    template <class T>
    void HidePanel();
    BasePanel* ShowPanel(const std::string& name) { return Show<BasePanel>(name); }
    BasePanel* GetPanel(const std::string& name) { return Get<BasePanel>(name); }
    void HidePanel(const std::string& name) { Hide(name); }

private:
    engine::World& world_;
    BasePanel* Registered(const std::string& name);
    // Copies "UI/" + name under the canvas; null, with an error line, when it cannot.
    template <class T>
    T* Create(const std::string& name);
    template <class T>
    T* Show(const std::string& name);
    template <class T>
    T* Get(const std::string& name);
    void Hide(const std::string& name);
};

template <class T>
T* UIManager::Create(const std::string& name) {
    engine::SceneObject* root = engine::Copy(world_, "UI/" + name, canvasTrans());
    if (!root) return nullptr;
    T* panel = root->GetComponent<T>();
    if (!panel) {
        engine::Log::Error("template UI/" + name + " carries no " + name);
        world_.Destroy(*root);
        return nullptr;
    }
    panelDic[name] = engine::Ref<BasePanel>(panel);
    return panel;
}

template <class T>
T* UIManager::ShowPanel() {
    return Show<T>(T::PanelName);
}

template <class T>
T* UIManager::Show(const std::string& name) {
    T* panel = static_cast<T*>(Registered(name));
    if (panel) {
        panel->transform().SetAsLastSibling();
    } else {
        panel = Create<T>(name);
        if (!panel) return nullptr;
    }
    panel->ShowPanel();
    return panel;
}

template <class T>
T* UIManager::GetPanel() {
    return Get<T>(T::PanelName);
}

template <class T>
T* UIManager::Get(const std::string& name) {
    if (auto* open = Registered(name)) return static_cast<T*>(open);
    T* panel = Create<T>(name);
    if (!panel) return nullptr;
    panel->transform().SetAsLastSibling();
    panel->sceneObject().SetActive(false);
    return panel;
}

template <class T>
void UIManager::HidePanel() {
    Hide(T::PanelName);
}

}  // namespace game
