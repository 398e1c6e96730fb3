/*
 * Loads the privacy scene in a test world and checks what it shows, what it asks of the host and
 * when it gives way to the start scene. A listener added in SetUp records the build index of each
 * scene loaded afterwards, and StartSceneLoaded reads that record. Calls to the host are read back
 * through CallsOf, and the host's replies are played in with AnswerHost. A stored "Agreed" has to
 * be written before Open, because the scene chooses between the prompt and the health advice as it
 * comes up.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "BridgeFixture.h"
#include "bridge/JPP.h"
#include "bridge/JPPDetails.h"
#include "bridge/JPrivacyPolicy.h"
#include "content/LevelData.h"
#include "content/Scenes.h"
#include "platform/core/Scenes.h"
#include "platform/store/Store.h"
#include "platform/ui/ScrollArea.h"
#include "progress/ProgressKeys.h"

namespace {

class PrivacyScreen : public bridge_test::BridgeGame {
protected:
    void SetUp() override {
        BridgeGame::SetUp();
        content::RegisterScenes(world(), content::LevelData{});
        world().Part<engine::Scenes>().AddLoadedListener([this](const engine::SceneInfo& s) { loaded.push_back(s.buildIndex); });
    }
    void TearDown() override {
        BridgeGame::TearDown();
    }
    void Open() {
        world().Part<engine::Scenes>().LoadNow(game::kPrivacySceneName);
        StepFrames(1);
    }
    bool Showing(const char* name) { return world().Find(name) != nullptr; }
    // Dereferences the lookup unchecked, so call it only while the privacy scene is loaded. The
    // test of the late record does its own lookup because it expects null.
    game::JPP& Page() { return *world().FindComponent<game::JPP>(true); }
    // Whether the start scene (build index 1) was loaded after the privacy scene.
    bool StartSceneLoaded() const {
        // The search for 1 begins at the first 0, so the loads {0, 1} count and {1, 0} do not.
        auto privacy = std::find(loaded.begin(), loaded.end(), 0);
        return privacy != loaded.end() && std::find(privacy, loaded.end(), 1) != loaded.end();
    }
    std::vector<int> loaded;
};

TEST_F(PrivacyScreen, TheFirstRunAsksAndAcceptingShowsTheHealthAdviceThenTheStartScene) {
    Open();
    EXPECT_TRUE(Showing("PrivacyPrompt"));
    EXPECT_FALSE(Showing("HealthAdvice"));
    EXPECT_TRUE(host->CallsOf("onEnterGame").empty());

    EXPECT_TRUE(Tap("ReadPolicy"));
    EXPECT_TRUE(Tap("Disagree"));
    EXPECT_EQ(host->CallsOf("YinSiZhengCe").size(), 1u);
    EXPECT_EQ(host->CallsOf("ADShowQuit").size(), 1u) << "quitting is the host's";
    // Neither button settles the question, so the prompt has to stay up for the tap on Agree.
    EXPECT_TRUE(Showing("PrivacyPrompt"));

    EXPECT_TRUE(Tap("Agree"));
    EXPECT_EQ(world().Part<engine::Store>().Current().GetString(game::ProgressKeys::PrivacyPolicy), "Agreed");
    EXPECT_EQ(host->CallsOf("onEnterGame").size(), 1u);
    EXPECT_FALSE(Showing("PrivacyPrompt"));
    EXPECT_TRUE(Showing("HealthAdvice"));
    // The two steps bracket the deadline: the first stops 0.1 s short of it, the second ends 0.1 s
    // past it.
    StepSeconds(game::JPP::kHealthAdviceSeconds - 0.1f);
    EXPECT_FALSE(StartSceneLoaded());
    StepSeconds(0.2f);
    EXPECT_TRUE(StartSceneLoaded());
}

TEST_F(PrivacyScreen, AnAcceptedPolicyGoesStraightToTheHealthAdvice) {
    world().Part<engine::Store>().Current().SetString(game::ProgressKeys::PrivacyPolicy, "Agreed");
    Open();
    EXPECT_FALSE(Showing("PrivacyPrompt"));
    EXPECT_TRUE(Showing("HealthAdvice"));
    EXPECT_EQ(host->CallsOf("onEnterGame").size(), 1u) << "sent at once";
    EXPECT_EQ(host->CallsOf("onChannelInfo").size(), 1u);
    StepSeconds(game::JPP::kHealthAdviceSeconds - 0.1f);
    EXPECT_FALSE(StartSceneLoaded());
    StepSeconds(0.2f);
    EXPECT_TRUE(StartSceneLoaded());
}

TEST_F(PrivacyScreen, TheChannelChoosesTheAgeMarkAndTheRegistrationLines) {
    world().Part<engine::Store>().Current().SetString(game::ProgressKeys::PrivacyPolicy, "Agreed");
    struct Case {
        int age;
        const char* author;
        const char* number;
    };
    // Ages 0 and 5 lie just outside the marked range and 1 and 4 are its ends. The author and
    // number run through the four combinations of blank and filled, so that each line is seen to
    // depend on its own field.
    const Case cases[] = {{0, "", ""}, {5, "", "2025SR000001"}, {1, "Site Co.", ""}, {4, "Site Co.", "2025SR000001"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        // Reloading for each case keeps a mark or line shown by the previous case from carrying
        // over.
        Open();
        AnswerHost("callChannel", nlohmann::json{{"AGE", c.age}, {"SCIauthor", c.author}, {"SCInumber", c.number}}.dump());
        game::JPP& page = Page();
        bool marked = c.age >= 1 && c.age <= 4;
        EXPECT_EQ(Showing("AgeMark"), marked);
        if (marked) {
            // Ages count from 1 and the sprites from 0, so age 4 takes index 3. The check on
            // marked also keeps age 0 from turning into a huge index.
            EXPECT_EQ(page.AGE->sprite, page.AGEImgArr[static_cast<size_t>(c.age - 1)]);
        }
        EXPECT_EQ(Showing("SCI_author"), *c.author != 0);
        EXPECT_EQ(Showing("SCI_number"), *c.number != 0);
        if (*c.number) {
            EXPECT_EQ(page.SCI_number->text, c.number);
        }
    }
}

TEST_F(PrivacyScreen, AChannelRecordAfterTheSceneChangedShowsNothing) {
    world().Part<engine::Store>().Current().SetString(game::ProgressKeys::PrivacyPolicy, "Agreed");
    Open();
    StepSeconds(game::JPP::kHealthAdviceSeconds + 0.1f);
    ASSERT_TRUE(StartSceneLoaded());
    AnswerHost("callChannel", R"({"AGE": 2, "SCIauthor": "late"})");
    EXPECT_EQ(world().FindComponent<game::JPP>(true), nullptr);
    EXPECT_FALSE(Showing("AgeMark"));
}

TEST_F(PrivacyScreen, ThePolicyTextOpensAtItsTopAndMinusOneKeepsThePreviousText) {
    Open();
    // This reference is used again after CloseViewer, so closing may hide the viewer but must not
    // destroy this component.
    game::JPPDetails& details = *world().FindComponent<game::JPPDetails>(true);
    EXPECT_TRUE(Tap("PolicyText"));
    EXPECT_EQ(host->CallsOf("YinSiZhengCeVal").size(), 1u);
    std::string text(3000, 'a');
    AnswerHost("callYSVal", text);
    EXPECT_TRUE(Showing("PolicyViewer"));
    EXPECT_EQ(details.contetText->text, text);
    EXPECT_FLOAT_EQ(details.scrollView->VerticalNormalizedPosition(), 1.0f);
    // Moved to the bottom before closing, so that the 1.0 after the second opening proves a reset
    // to the top and not a position left over.
    details.scrollView->SetVerticalNormalizedPosition(0.0f);
    EXPECT_TRUE(Tap("CloseViewer"));
    EXPECT_FALSE(Showing("PolicyViewer"));

    EXPECT_TRUE(Tap("PolicyText"));
    // The reply "-1" must not be shown as text: the viewer opens again with the 3000 letters it
    // already had.
    AnswerHost("callYSVal", "-1");
    EXPECT_TRUE(Showing("PolicyViewer"));
    EXPECT_EQ(details.contetText->text, text);
    EXPECT_FLOAT_EQ(details.scrollView->VerticalNormalizedPosition(), 1.0f);
}

}  // namespace
