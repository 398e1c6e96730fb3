/*
 * Checks what a channel record does to the switchable entries, built bare on new objects instead
 * of taken from the shipped menus. A test adds the components, steps a frame so that they can ask
 * the host, answers with a record and then reads whether the objects are active, or how their text
 * and edges changed. That order matters, since an answer is handed to listeners that are already
 * waiting.
 */
#include <nlohmann/json.hpp>

#include "BridgeFixture.h"
#include "bridge/AdShowDesktop.h"
#include "bridge/AdShowIcon.h"
#include "bridge/AdShowNotBtnView.h"
#include "bridge/AdShowSideBar.h"
#include "bridge/AdShowTurn.h"
#include "bridge/AdShowView.h"
#include "bridge/AdaptScreen.h"
#include "audio/LanguageManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace {

using nlohmann::json;

class ChannelSwitch : public bridge_test::BridgeGame {
protected:
    // Makes a new object with the one component under test. The world owns the object, so the
    // reference is good until the scene is cleared.
    template <class T>
    engine::SceneObject& Entry(const std::string& name) {
        engine::SceneObject& o = world().CreateObject(name);
        o.AddComponent<T>();
        return o;
    }
};

// Puts two icon entries and two wheels in one scene, so a record that reached just the first of a
// kind would fail.
TEST_F(ChannelSwitch, EveryEntryOfAKindFollowsItsFlag) {
    struct Case {
        json record;
        bool icon, side, turn;
    };
    // No record here has a key for the wheel. It is expected to be off for the three oppo names,
    // and on for vivo and for a record without a channel name.
    const Case cases[] = {
        {{{"channelName", "oppo_rpk"}, {"showAdIcon", true}}, true, false, false},
        {{{"channelName", "oppo"}, {"showSideCard", true}}, false, true, false},
        {{{"channelName", "oppo_o_rpk"}}, false, false, false},
        {{{"channelName", "vivo"}, {"showAdIcon", true}, {"showSideCard", true}}, true, true, true},
        {json::object(), false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.dump());
        // The objects of the previous case have the same names and may still be listening, so they
        // are cleared away, with a frame to finish, before new ones are made.
        world().ClearScene();
        StepFrames(1);
        std::vector<engine::SceneObject*> icons = {&Entry<game::AdShowIcon>("Icon1"), &Entry<game::AdShowIcon>("Icon2")};
        engine::SceneObject& side = Entry<game::AdShowSideBar>("Side");
        std::vector<engine::SceneObject*> turns = {&Entry<game::AdShowTurn>("Wheel1"), &Entry<game::AdShowTurn>("Wheel2")};
        turns[1]->SetActive(false);  // an inactive one is switched too
        StepFrames(1);
        // An answer serves one waiting listener, so four answers can't reach five entries one by
        // one; at least one entry has to be switched along with another.
        for (int i = 0; i < 4; ++i) AnswerHost("callChannel", c.record.dump());
        for (auto* o : icons) EXPECT_EQ(o->ActiveSelf(), c.icon);
        EXPECT_EQ(side.ActiveSelf(), c.side);
        for (auto* o : turns) EXPECT_EQ(o->ActiveSelf(), c.turn);
    }
}

// The view's fields are filled by hand before the frame is stepped and the record is answered, as
// there is no shipped layout to provide them.
TEST_F(ChannelSwitch, TheSettingsEntriesAndTheMailLine) {
    world().Part<game::LanguageChoice>().mLanguage = game::Language::Chinese;
    auto* view = world().CreateObject("Settings").AddComponent<game::AdShowView>();
    engine::SceneObject& policy = world().CreateObject("Policy");
    policy.AddComponent<engine::Button>();
    view->policyButton = &policy;
    engine::SceneObject& more = world().CreateObject("More");
    more.AddComponent<engine::Button>();
    view->moreButton = &more;
    view->resButton = &world().CreateObject("Logout");
    view->emailText = world().CreateObject("Mail").AddComponent<engine::TextLabel>();
    StepFrames(1);
    AnswerHost("callChannel", R"({"ysclBtn":true,"moreGames":false,"showLogout":true,"showMail":true,"mail":"help@site.cn"})");
    EXPECT_TRUE(policy.ActiveSelf());
    EXPECT_FALSE(more.ActiveSelf());
    EXPECT_TRUE(view->resButton->ActiveSelf());
    EXPECT_EQ(view->emailText->text, "客服邮箱:help@site.cn");
    // Invoke runs the button's listeners directly, without a finger. That is why the More button
    // still sends its request here although the record has just hidden it.
    policy.GetComponent<engine::Button>()->onClick.Invoke();
    more.GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(host->CallsOf("YinSiZhengCe").size(), 1u);
    EXPECT_EQ(host->CallsOf("ADShowMoreExciting").size(), 1u);
    // Apply is called directly with a record built in code, with no host answer in between. The
    // mail line's prefix follows the language at that moment: "客服邮箱:" before, "Email:" now.
    world().Part<game::LanguageChoice>().mLanguage = game::Language::English;
    game::ChannelObj english;
    english.mail = "m";
    english.showMail = true;
    view->Apply(english);
    EXPECT_EQ(view->emailText->text, "Email:m");
}

TEST_F(ChannelSwitch, TheSafeAreaInsetsTheFormOnItsLongSide) {
    world().CreateObject("Canvas").AddComponent<engine::Canvas>();
    for (bool portrait : {false, true}) {
        SCOPED_TRACE(portrait);
        auto* adapt = world().CreateObject("Adapt").AddComponent<game::AdaptScreen>();
        engine::SceneObject& form = world().CreateObject("Form", &world().Find("Canvas")->transform());
        auto& rect = engine::UiRect::Of(form);
        // Anchored to all four edges with no extra size, the form starts with both offsets at
        // zero, so the offsets read below come from the safe area alone.
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.size = {0, 0};
        adapt->formTransForm = &rect;
        adapt->IsPortrait = portrait;
        StepFrames(1);
        AnswerHost("callChannel", R"({"safeSize": 40})");
        if (portrait) {
            EXPECT_EQ(adapt->hight, 40);
            EXPECT_EQ(rect.OffsetMax(), (glm::vec2{0, 40}));
            EXPECT_EQ(rect.OffsetMin(), (glm::vec2{0, 0}));
        } else {
            // In landscape the 40 is taken from both sides: the left edge moves to 40 and the
            // right edge to -40, while the vertical offsets stay 0.
            EXPECT_EQ(adapt->width, 40);
            EXPECT_EQ(rect.OffsetMax(), (glm::vec2{-40, 0}));
            EXPECT_EQ(rect.OffsetMin(), (glm::vec2{40, 0}));
        }
    }
}

// The answer is turned round: "false", meaning no shortcut yet, shows the entry and "true" hides
// it.
TEST_F(ChannelSwitch, TheShortcutEntryShowsOnlyWithoutAShortcutAndTheIconViewAsksOnce) {
    for (auto [answer, shown] : {std::pair{"false", true}, std::pair{"true", false}}) {
        engine::SceneObject& entry = Entry<game::AdShowDesktop>("Desktop");
        StepFrames(1);
        // Calls from the first pass are still in the list during the second, so this asks for some
        // call and not for an exact count.
        EXPECT_EQ(host->CallsOf("onHasShortcutInstalled").size() > 0, true);
        AnswerHost("callBool", answer);
        EXPECT_EQ(entry.ActiveSelf(), shown) << answer;
    }
    Entry<game::AdShowNotBtnView>("IconAsk");
    // Two frames are stepped so that a view asking again on its second frame would show up as a
    // second call.
    StepFrames(2);
    EXPECT_EQ(host->CallsOf("showIconNavtive"), (std::vector<engine::HostCall>{{"showIconNavtive", "0_100"}}));
}

}  // namespace
