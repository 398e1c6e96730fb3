// The native adverts never take a control from the player: on every screen a run meets, with
// the desktop host's sample advert up, each control a finger reaches without the adverts it
// still reaches with them, in a wide and a tall window.
#include <map>

#include "ShippedGame.h"
#include "bridge/ADCanvasInfo.h"
#include "bridge/AdShow.h"
#include "bridge/AdvertRoom.h"
#include "bridge/JPrivacyPolicy.h"
#include "content/bridge/AdvertCanvases.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "progress/BrawnManager.h"
#include "progress/PlayLevel.h"
#include "rewards/FDPanel.h"
#include "rewards/FDYPanel.h"
#include "rewards/GirdPanel.h"
#include "rewards/GunShopPanel.h"
#include "rewards/SignPanel.h"
#include "rewards/TurnPanel.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/GamePanel.h"
#include "ui/hud/SettingPanel.h"
#include "ui/level/LevelPanel.h"
#include "ui/level/UnlockPanel.h"
#include "ui/result/LostPanel.h"
#include "ui/result/WinPanel.h"
#include "ui/shop/BrawnPanel.h"
#include "ui/shop/GetCoinsPanel.h"
#include "ui/shop/PackPanel.h"
#include "ui/shop/SkinShopPanel.h"

namespace {

using game::UIManager;

// Runs once for each window size given at the end. Check compares what a finger reaches with the
// adverts up and with them off; CheckPanel and Until bring the game to the next screen.
class AdvertPlaces : public bridge_test::ShippedGame, public ::testing::WithParamInterface<glm::vec2> {
protected:
    void SetUp() override {
        // The base set-up builds the game for this size, so it has to be known first.
        screen = GetParam();
        ShippedGame::SetUp();
    }

    // Asks for an advert as a panel does and checks the screen with it up; notes whether the
    // advert card is showing (it may have to wait for room).
    void Check(const std::string& where) {
        game::AdShow::AdCom(world());
        StepFrames(2);
        std::vector<engine::Canvas*> adverts;
        for (engine::Canvas* canvas : world().FindAllComponents<engine::Canvas>()) {
            // The sort order tells advert canvases from the game's own: those at kAdvertSortOrder
            // or above are adverts, and controls are gathered just from canvases below it.
            if (canvas->sortOrder >= content::kAdvertSortOrder) adverts.push_back(canvas);
        }
        std::vector<engine::Control*> controls;
        for (engine::Control* control : world().FindAllComponents<engine::Control>()) {
            auto* canvas = control->sceneObject().GetComponentInParent<engine::Canvas>();
            if (canvas && canvas->sortOrder < content::kAdvertSortOrder) controls.push_back(control);
        }
        // Places within a control as fractions of its size: the centre and a point near each
        // corner, so an advert that covers only a corner is noticed too.
        const glm::vec2 spots[] = {{0.5f, 0.5f}, {0.1f, 0.1f}, {0.9f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.9f}};
        auto reached = [&] {
            std::vector<bool> out;
            for (engine::Control* control : controls) {
                // Adds five results per control, in the order of spots; the index arithmetic below
                // relies on that.
                for (glm::vec2 at : spots) out.push_back(world().Part<engine::Finger>().Spot(control->sceneObject(), nullptr, at).has_value());
            }
            return out;
        };
        const std::vector<bool> with = reached();
        // The adverts are switched off for the second look only and put back afterwards, so that
        // later screens are met with them still up.
        for (engine::Canvas* canvas : adverts) canvas->SetEnabled(false);
        const std::vector<bool> without = reached();
        for (engine::Canvas* canvas : adverts) canvas->SetEnabled(true);
        for (size_t i = 0; i < with.size(); ++i) {
            // A spot that is out of reach even without adverts, for instance under the game's own
            // panel, is no fault of theirs and is passed over.
            if (without[i] && !with[i]) {
                // Turns the flat index back into a control and a spot: 12 is control 12 / 5 = 2
                // and spot 12 % 5 = 2, the one at (0.9, 0.1).
                ADD_FAILURE() << where << ": an advert covers " << controls[i / 5]->sceneObject().name << " at ("
                              << spots[i % 5].x << ", " << spots[i % 5].y << ")";
            }
        }
        engine::SceneObject* card = world().Find("NativeAd");
        // Stored rather than checked here, because on some screens the card may rightly be
        // waiting. The test looks up the screens that matter at its end.
        placed[where] = card && card->GetComponent<game::AdvertRoom>()->Placed();
    }

    template <class T>
    void CheckPanel(const std::string& where) {
        world().Part<UIManager>().ShowPanel<T>();
        // Gives the panel time to finish opening; the wait after hiding it likewise keeps it out
        // of the next check.
        StepSeconds(0.5f);
        Check(where);
        world().Part<UIManager>().HidePanel<T>();
        StepSeconds(0.6f);
    }

    void Until(const std::string& scene) {
        // Waits at most 200 steps of 0.1, or 20 seconds of game time, so a scene that does not
        // come fails the test instead of hanging it. The assertion ends just this helper, not the
        // test that called it.
        for (int i = 0; i < 200 && world().Part<engine::Scenes>().Active().name != scene; ++i) StepSeconds(0.1f);
        ASSERT_EQ(world().Part<engine::Scenes>().Active().name, scene);
    }

    std::map<std::string, bool> placed;
};

TEST_P(AdvertPlaces, NoScreenOfARunHasAControlUnderAnAdvert) {
    Enter(game::kPrivacySceneName);
    Check("privacy prompt");
    ASSERT_TRUE(Tap("Agree"));
    Check("health advice");
    StepSeconds(2.0f);
    ASSERT_EQ(world().Part<engine::Scenes>().Active().name, "Start");
    Check("start screen");
    Until("Mainmenu");
    StepSeconds(1.2f);
    Check("main menu");
    CheckPanel<game::LevelPanel>("level select");
    CheckPanel<game::UnlockPanel>("unlock");
    CheckPanel<game::GetCoinsPanel>("coins");
    CheckPanel<game::BrawnPanel>("energy");
    CheckPanel<game::PackPanel>("gift pack");
    CheckPanel<game::SkinShopPanel>("skin shop");
    CheckPanel<game::GunShopPanel>("gun shop");
    CheckPanel<game::SettingPanel>("settings");
    CheckPanel<game::SignPanel>("sign-in");
    CheckPanel<game::TurnPanel>("prize wheel");
    CheckPanel<game::GirdPanel>("nine boxes");

    // Into two levels as a player goes, and home again from the lose panel.
    world().Part<game::BrawnManager>().SetLevels(2);
    for (int level : {1, 2}) {
        const std::string name = "level " + std::to_string(level);
        ASSERT_TRUE(Tap("PlayOneBtn"));
        StepSeconds(0.5f);
        ASSERT_TRUE(Tap("Level" + std::to_string(level)));
        Until("gameplay");
        StepSeconds(1.5f);
        Check(name + " HUD");
        // The panels are opened over the level itself, so its speed is set to 0 for as long as
        // they are looked at.
        world().time().SetGameSpeed(0.0f);
        CheckPanel<game::WinPanel>(name + " won");
        game::LostPanel* lost = world().Part<UIManager>().ShowPanel<game::LostPanel>();
        StepSeconds(0.5f);
        Check(name + " lost");
        ASSERT_TRUE(lost->homeBtn);
        // Taps the button object of this very panel, not a name that another screen might also
        // use.
        ASSERT_TRUE(Tap(lost->homeBtn->sceneObject()));
        Until("Mainmenu");
        StepSeconds(1.2f);
        Check(name + " then home");
    }
    // The host's pushed reward games, over the menu.
    AnswerHost("callAcceptOperate", "Random props");
    StepSeconds(0.5f);
    // Proves that the host's message opened the panel; otherwise the check would quietly look at
    // the bare menu.
    ASSERT_TRUE(world().Part<UIManager>().GetPanel<game::FDPanel>());
    Check("themed lucky bag");
    world().Part<UIManager>().HidePanel<game::FDPanel>();
    StepSeconds(0.6f);
    AnswerHost("callAcceptOperate", "Lucky bag rain");
    StepSeconds(1.5f);
    ASSERT_TRUE(world().Part<UIManager>().GetPanel<game::FDYPanel>());
    Check("lucky bag rain");

    // Not a test that passes by never showing the advert.
    EXPECT_TRUE(placed["main menu"]);
    EXPECT_TRUE(placed["start screen"]);
    EXPECT_TRUE(placed["level 1 then home"]) << "back once the menu leaves room";
    // Asked of the wide window only: in the tall one the card may have to wait while this panel is
    // up.
    if (GetParam().x > GetParam().y) {
        EXPECT_TRUE(placed["level 1 won"]);
    }
}

// A fixed tall window, for a card that has been asked for but has nowhere to go.
class AdvertWaiting : public bridge_test::ShippedGame {
protected:
    void SetUp() override {
        screen = {720, 1280};  // the tall HUD leaves no room for the card
        ShippedGame::SetUp();
    }
};

TEST_F(AdvertWaiting, AnAdvertIsReportedShownOnlyOnceThePlayerCanSeeIt) {
    // The level is chosen before the scene is entered, because the scene is built for it.
    game::SetPlayLevel(world(), 1);
    world().Part<game::BrawnManager>().tempLevelId = 1;
    Enter("gameplay");
    StepSeconds(1.5f);
    auto* hud = world().FindComponent<game::GamePanel>();
    auto* view = world().FindComponent<game::ADCanvasInfo>(true);
    ASSERT_TRUE(hud && view && view->NativeAd);
    auto* room = view->NativeAd->GetComponent<game::AdvertRoom>();
    // Counts the reports made so far, so the checks can tell a repeated report from a single one.
    const auto reports = [this] { return watched->ArgumentsOf("reportAdShow").size(); };

    game::AdShow::AdInGame(world());
    StepFrames(2);
    // Active but not placed: the card has been asked for and waits, which must not yet count as
    // shown.
    EXPECT_TRUE(view->NativeAd->ActiveSelf());
    EXPECT_FALSE(room->Placed());
    EXPECT_EQ(reports(), 0u);
    hud->sceneObject().SetActive(false);  // the HUD makes way
    StepFrames(1);
    EXPECT_TRUE(room->Placed());
    EXPECT_EQ(watched->ArgumentsOf("reportAdShow"), std::vector<std::string>{"desktop-sample"});
    // The card stays placed over these frames, and a report sent per frame would raise the count.
    StepFrames(3);
    EXPECT_EQ(reports(), 1u) << "once";

    // Closed by the host before there was room: never reported.
    hud->sceneObject().SetActive(true);
    game::AdShow::AdInGame(world());
    StepFrames(2);
    EXPECT_FALSE(room->Placed());
    // The host closes the advert while it still waits. When the HUD then goes and there is room,
    // nothing is left to place, so the count stays at 1.
    AnswerHost("hideNavite", "");
    hud->sceneObject().SetActive(false);
    StepFrames(2);
    EXPECT_EQ(reports(), 1u);
}

// The last argument names the two runs: 1280 x 720 becomes Wide and 720 x 1280 Tall. Test names
// have to differ, so a further size of either shape needs a name of its own.
INSTANTIATE_TEST_SUITE_P(Windows, AdvertPlaces, ::testing::Values(glm::vec2(1280, 720), glm::vec2(720, 1280)),
                         [](const auto& info) { return info.param.x > info.param.y ? "Wide" : "Tall"; });

}  // namespace
