#pragma once
// The fixture of the menu tests: the shipped scenes and templates of content/, a host that
// answers the channel and picture requests at once (as the phone does) and holds every
// rewarded video until the test answers it, and a finger that taps controls where they are
// on the screen.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/SceneObject.h"
#include "platform/host/Host.h"
#include "tests/support/game/TestGame.h"
#include "ui/framework/UIManager.h"

namespace menus_test {

class MenuHost final : public engine::Host {
public:
    explicit MenuHost(engine::World& world) : world_(world) {}
    void Call(const std::string& method, const std::string& argument) override;

    nlohmann::json channel;  // what "onChannelInfo" answers
    bool answerChannel = true;
    std::vector<std::pair<std::string, std::string>> calls;
    int Count(const std::string& method, const std::string& argument) const;
    bool Called(const std::string& method, const std::string& argument) const { return Count(method, argument) > 0; }
    // Index of the first such call from `from` on, or calls.size().
    size_t IndexOf(const std::string& method, const std::string& argument, size_t from = 0) const;

private:
    engine::World& world_;  // where its answers go
};

class MenuTest : public testing_support::TestGame {
protected:
    void SetUp() override;

    // The object of that name that is active in the world, or null.
    engine::SceneObject* Find(const std::string& name) const;
    // A finger down and up at the middle of the named control (or the object given): only what
    // is visible and on top there receives it; a miss fails the test.
    bool Tap(const std::string& name);
    bool Tap(engine::SceneObject& control);
    // A finger at the object's middle would reach it.
    bool Reachable(engine::SceneObject& control) const;

    // The rewarded video the host is holding ends watched (true) or skipped (false).
    void AnswerVideo(bool watched);

    // Loads a scene and runs frames until its entry has run.
    void Enter(const std::string& scene);
    // Opens the main menu as a run reaches it and lets its panel settle.
    void OpenMainMenu();

    template <class T>
    T* Open() const {
        auto& panels = world().Part<game::UIManager>().panelDic;
        auto it = panels.find(T::PanelName);
        if (it == panels.end() || !it->second) return nullptr;
        return static_cast<T*>(it->second.Get());
    }
    // Registered and active.
    template <class T>
    bool Shown() const {
        T* panel = Open<T>();
        return panel && panel->sceneObject().ActiveInHierarchy();
    }
    const std::string& Scene();
    std::string Text(const std::string& name) const;

    std::shared_ptr<MenuHost> menuHost;
};

}  // namespace menus_test
