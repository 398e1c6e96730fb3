#pragma once
// The reward games as the player meets them: the shipped templates under the panel canvas,
// the bridge's receiver, the sound player, an in-memory store, a pinned clock, and a finger
// that taps controls where they are on the screen.
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/LanguageManager.h"
#include "content/PanelTemplates.h"
#include "content/rewards/RewardTemplates.h"
#include "content/ui/MenuTemplates.h"
#include "content/ui/hud/HudTemplates.h"
#include "platform/core/World.h"
#include "ui/shop/GetCoinsPanel.h"
#include "ui/shop/TipsPanel.h"
#include "platform/audio/AudioClip.h"
#include "platform/input/Input.h"
#include "platform/store/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/Finger.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UserInterface.h"
#include "progress/BrawnManager.h"
#include "tests/support/game/TestGame.h"
#include "tests/support/game/TestPanels.h"
#include "ui/framework/UIManager.h"

namespace rewards_test {

// A moment of local time.
inline engine::Clock::TimePoint Local(int year, int month, int day, int hour = 12, int minute = 0) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

class RewardsTest : public testing_support::TestGame {
protected:
    void SetUp() override {
        TestGame::SetUp();
        content::RegisterPanelTemplates(world());
        content::RegisterRewardGameTemplates(world());
        content::RegisterHudTemplates(world());
        content::RegisterMenuTemplates(world());
        content::RegisterShopTemplates(world());
        MakeBridgeReceiver();
        testing_support::MakeSoundPlayer(world());
        auto clip = std::make_shared<engine::AudioClip>();
        clip->path = "Sounds/FDBtn";
        clip->name = "FDBtn";
        clip->length = 1.0;
        world().resources().Register<engine::AudioClip>(clip->path, clip);
        world().clock().Set(Local(2026, 12, 23, 10));
        world().random().Seed(7);
        world().Part<game::LanguageChoice>().mLanguage = game::Language::English;
    }

    game::UIManager& ui() { return world().Part<game::UIManager>(); }
    engine::KeyValueStore& store() { return world().Part<engine::Store>().Current(); }
    game::BrawnManager& progress() { return world().Part<game::BrawnManager>(); }

    // Opens the panel and waits until its pop-in is over, as a player would.
    template <class T>
    T& Open() {
        T* panel = ui().ShowPanel<T>();
        EXPECT_NE(panel, nullptr);
        StepSeconds(0.4f);
        return *panel;
    }
    template <class T>
    bool IsOpen() {
        auto it = ui().panelDic.find(T::PanelName);
        return it != ui().panelDic.end() && it->second && it->second->sceneObject().ActiveInHierarchy();
    }

    // A finger on the middle of the object, as a player taps; false (nothing sent) when the
    // finger cannot reach it (hidden, squashed to nothing or covered).
    bool Tap(const engine::SceneObject& target) {
        std::string whyNot;
        bool reached = world().Part<engine::Finger>().Tap(target, world().Part<engine::Finger>().NewId(), &whyNot);
        if (!reached) std::cerr << "finger misses " << target.name << ": " << whyNot << "\n";
        StepFrames(2);
        return reached;
    }
    // n fingers down on the object together and up together: n taps in one frame.
    bool TapTogether(const engine::SceneObject& target, int n) {
        auto spot = world().Part<engine::Finger>().Spot(target);
        if (!spot) return false;
        std::vector<int> fingers;
        for (int i = 0; i < n; ++i) fingers.push_back(world().Part<engine::Finger>().NewId());
        for (int f : fingers) world().Part<engine::Input>().PointerDown(f, *spot);
        for (int f : fingers) world().Part<engine::Input>().PointerUp(f, *spot);
        StepFrames(2);
        return true;
    }
    bool Tap(const engine::Ref<engine::Button>& button) {
        EXPECT_TRUE(button);
        return button && Tap(button->sceneObject());
    }

    std::vector<std::string> Arguments(const char* request) const {
        std::vector<std::string> out;
        for (auto& call : host->CallsOf(request)) out.push_back(call.argument);
        return out;
    }
    std::vector<std::string> Alerts() const { return Arguments("ADShowAlert"); }
    game::TipsPanel* Notice() {
        auto it = ui().panelDic.find(game::TipsPanel::PanelName);
        if (it == ui().panelDic.end() || !it->second || !it->second->sceneObject().ActiveInHierarchy()) return nullptr;
        return static_cast<game::TipsPanel*>(it->second.Get());
    }
    bool NoticeShown() { return Notice() != nullptr; }
    // The notice shows the count and the icon of the reward type.
    bool NoticeSays(int type, int count) {
        game::TipsPanel* tips = Notice();
        if (!tips) return false;
        size_t icon = type == 2 ? 1 : 0;
        return tips->countText->text == std::to_string(count) && icon < tips->sprites.size() &&
               tips->image->sprite == tips->sprites[icon];
    }
    // The player closes the reward notice with its button, and it fades away.
    void CloseNotice() {
        game::TipsPanel* tips = Notice();
        ASSERT_TRUE(tips);
        StepSeconds(0.4f);
        ASSERT_TRUE(Tap(tips->getBtn));
        StepSeconds(0.6f);
        EXPECT_FALSE(NoticeShown());
    }
    bool CoinPanelShown() { return IsOpen<game::GetCoinsPanel>(); }
    void VideoSucceeds() { AnswerHost("callMsg", "success"); }
    void VideoFails() { AnswerHost("callFail", "closed"); }
};

}  // namespace rewards_test
