#pragma once
// The shipped scenes and templates of content/ with the desktop host, the stand-in phone, as
// the host: it answers the channel record, the shortcut questions and the native advert
// requests as a run in the window does, and every call it gets is kept for the test. A
// finger presses controls at their place on the screen.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "audio/LanguageManager.h"
#include "content/LevelData.h"
#include "content/Scenes.h"
#include "host/DesktopHost.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "platform/host/RecordingHost.h"
#include "platform/ui/Finger.h"
#include "platform/ui/UserInterface.h"
#include "tests/support/game/TestGame.h"

namespace bridge_test {

class WatchedDesktopHost final : public engine::Host {
public:
    explicit WatchedDesktopHost(engine::World& world) : desktop(world, "GameBridge") {}
    void Call(const std::string& method, const std::string& argument) override {
        calls.push_back({method, argument});
        desktop.Call(method, argument);
    }
    std::vector<std::string> ArgumentsOf(const std::string& method) const {
        std::vector<std::string> out;
        for (const auto& c : calls) {
            if (c.method == method) out.push_back(c.argument);
        }
        return out;
    }

    game::DesktopHost desktop;
    std::vector<engine::HostCall> calls;
};

class ShippedGame : public testing_support::TestGame {
protected:
    void SetUp() override {
        TestGame::SetUp();
        world().Part<engine::UserInterface>().SetScreenSize(screen);
        watched = std::make_shared<WatchedDesktopHost>(world());
        world().Part<engine::HostLink>().Install(watched);
        world().Part<game::LanguageChoice>().forced = game::Language::English;
        content::RegisterScenes(world(), content::LevelData::LoadDefault(world()));
        content::CreatePersistentObjects(world());
    }
    void TearDown() override {
        TestGame::TearDown();
    }

    // The desktop host answers this channel record from now on.
    void Channel(const nlohmann::json& record) {
        ASSERT_TRUE(watched->desktop.LoadConfigText(nlohmann::json{{"channel", record}}.dump(), "test"));
    }
    void Enter(const std::string& scene) {
        world().Part<engine::Scenes>().LoadNow(scene);
        StepFrames(2);
    }
    // The object of that name that is active in the world, or null.
    engine::SceneObject* Shown(const std::string& name) const {
        for (auto& object : world().Objects()) {
            if (object->name == name && !object->IsDestroyed() && object->ActiveInHierarchy()) return object.get();
        }
        return nullptr;
    }
    bool Tap(const std::string& name) {
        engine::SceneObject* control = Shown(name);
        if (!control) {
            ADD_FAILURE() << name << " is not showing";
            return false;
        }
        return Tap(*control);
    }
    bool Tap(engine::SceneObject& control) {
        std::string whyNot;
        const bool reached = world().Part<engine::Finger>().Tap(control, world().Part<engine::Finger>().NewId(), &whyNot);
        StepFrames(2);
        if (!reached) ADD_FAILURE() << control.name << ": " << whyNot;
        return reached;
    }

    glm::vec2 screen{1280, 720};  // set before SetUp: the advert canvases take their shape at start
    std::shared_ptr<WatchedDesktopHost> watched;
};

}  // namespace bridge_test
