// The coin, energy and gift panels, the reward notice and the skin shop, and the paint a skin
// puts on the machines.
#include <map>

#include <gtest/gtest.h>

#include "MenuTest.h"
#include "audio/LanguageManager.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/Store.h"
#include "progress/BrawnManager.h"
#include "progress/PlayLevel.h"
#include "progress/ProgressKeys.h"
#include "ui/menu/MainPanel.h"
#include "ui/result/LostPanel.h"
#include "ui/shop/BrawnPanel.h"
#include "ui/shop/GetCoinsPanel.h"
#include "ui/shop/MachineSkins.h"
#include "ui/shop/PackPanel.h"
#include "ui/shop/SkinShopPanel.h"
#include "ui/shop/TipsPanel.h"

namespace menus_test {
namespace {

// Unlike the saving tests, this fixture opens no menu in its setup. A test can therefore store
// coins, language or a skin first and have the menu open on them.
class Shop : public MenuTest {
protected:
    game::BrawnManager& Progress() { return world().Part<game::BrawnManager>(); }
    // Opens the main menu too, so coins or energy set beforehand are there when the menu appears.
    void OpenFromMenu(const std::string& button) {
        OpenMainMenu();
        ASSERT_TRUE(Tap(button));
        StepSeconds(0.5f);
    }
    // The stored state of a skin: 0 not owned, 1 owned, 2 in use.
    int SkinState(int id) { return world().Part<engine::Store>().Current().GetInt(game::ProgressKeys::TorvikItemSkin(id)); }
    // Needs the skin shop to be open, and looks the entry up anew on each call.
    game::SkinItem& Item(int id) { return *Open<game::SkinShopPanel>()->skinItems[static_cast<size_t>(id)].Get(); }
    // Which of price tag, buy, use and in-use an entry shows.
    std::string Shows(int id) {
        // The parts are added in a fixed order, each with a trailing space, so a test compares the
        // whole string: "price buy " also proves that neither use nor used is showing.
        game::SkinItem& item = Item(id);
        std::string out;
        if (item.priceObj->ActiveSelf()) out += "price ";
        if (item.buyBtn->sceneObject().ActiveSelf()) out += "buy ";
        if (item.UseBtn->sceneObject().ActiveSelf()) out += "use ";
        if (item.UsedBtn->sceneObject().ActiveSelf()) out += "used ";
        return out;
    }
};

TEST_F(Shop, TheCoinVideoPaysTwoThousandCoinsOnlyWhenWatchedInEitherLanguage) {
    struct Case {
        game::Language language;
        bool watched;
        int coins;
        const char* alert;
    };
    const Case cases[] = {
        {game::Language::English, true, 2000, "Congratulations on successfully get 2000 coins!"},
        {game::Language::Chinese, true, 2000, "恭喜成功领取2000金币!"},
        {game::Language::English, false, 0, "Failed to collect coins!"},
        {game::Language::Chinese, false, 0, "领取金币失败!"},
    };
    for (const Case& c : cases) {
        // A new world for each case, so the coins start at 0 and an alert from the previous case
        // cannot satisfy this one.
        FreshWorld();
        world().Part<game::LanguageChoice>().mLanguage = c.language;
        OpenFromMenu("CoinsBtn");
        Tap(Open<game::GetCoinsPanel>()->freeBtn->sceneObject());
        EXPECT_TRUE(menuHost->Called("TestADShowVideo", "Coins"));
        EXPECT_EQ(Progress().Coins(), 0) << "nothing before the host answers";
        AnswerVideo(c.watched);
        EXPECT_EQ(Progress().Coins(), c.coins);
        EXPECT_EQ(Open<game::MainPanel>()->coins->text, std::to_string(c.coins));
        EXPECT_TRUE(menuHost->Called("ADShowAlert", c.alert)) << c.alert;
        // Long enough for the panel to finish closing after a grant. After a failure the same wait
        // shows that it stays.
        StepSeconds(0.6f);
        EXPECT_EQ(Shown<game::GetCoinsPanel>(), !c.watched) << "closes after a grant, stays after a failure";
    }
}

TEST_F(Shop, TheEnergyVideoAddsTenPastTheCap) {
    OpenFromMenu("BrawnBtn");
    ASSERT_EQ(Progress().Brawns(), 10);
    Tap(Open<game::BrawnPanel>()->freeBtn->sceneObject());
    EXPECT_TRUE(menuHost->Called("TestADShowVideo", "Brawns"));
    AnswerVideo(true);
    // 10 + 10 = 20: the cap of 10 limits the refill over time, not the reward of a video.
    EXPECT_EQ(Progress().Brawns(), 20);
    EXPECT_EQ(Open<game::MainPanel>()->brawns->text, "20/10");
    EXPECT_TRUE(menuHost->Called("ADShowAlert", "Congratulations on successfully get 10 brawns!"));
}

TEST_F(Shop, TheEnergyPanelOverTheLosePanelGrantsAndLeavesTheLosePanelUp) {
    game::SetPlayLevel(world(), 5);
    // With no energy, Restart cannot start the level and opens the energy panel instead, which is
    // the way in that this test needs.
    Progress().SetBrawns(0);
    Enter("gameplay");
    world().Part<game::UIManager>().ShowPanel<game::LostPanel>();
    StepSeconds(0.5f);
    Tap(Open<game::LostPanel>()->restartBtn->sceneObject());
    StepSeconds(0.5f);
    ASSERT_TRUE(Shown<game::BrawnPanel>());
    Tap(Open<game::BrawnPanel>()->freeBtn->sceneObject());
    AnswerVideo(true);
    EXPECT_EQ(Progress().Brawns(), 10);
    StepSeconds(0.6f);
    // Open finds nothing, so the panel is gone and not merely hidden. The main panel below is the
    // opposite case: it exists but is not shown.
    EXPECT_FALSE(Open<game::BrawnPanel>());
    EXPECT_TRUE(Shown<game::LostPanel>());
    ASSERT_TRUE(Open<game::MainPanel>()) << "made hidden for the refresh";
    EXPECT_FALSE(Shown<game::MainPanel>());
    EXPECT_EQ(Open<game::MainPanel>()->brawns->text, "10/10");
    EXPECT_EQ(Scene(), "gameplay");
}

TEST_F(Shop, TheGiftPackIsClaimedOnceThroughAVideo) {
    OpenFromMenu("PackBtn");
    game::PackPanel* pack = Open<game::PackPanel>();
    ASSERT_TRUE(pack->getPackBtn->sceneObject().ActiveInHierarchy());
    Tap(pack->getPackBtn->sceneObject());
    EXPECT_TRUE(menuHost->Called("TestADShowVideo", "GetPackItem"));
    EXPECT_TRUE(log->Contains("获得礼包"));
    // The failed video comes first, to show that it leaves the pack claimable by a second try in
    // the same panel.
    AnswerVideo(false);
    EXPECT_TRUE(menuHost->Called("ADShowAlert", "Failed to obtain Package!"));
    EXPECT_EQ(Progress().Brawns(), 10);
    EXPECT_TRUE(pack->getPackBtn->sceneObject().ActiveSelf()) << "still unclaimed";

    Tap(pack->getPackBtn->sceneObject());
    AnswerVideo(true);
    // 10 at the start plus the pack's 15. The failed attempt added nothing.
    EXPECT_EQ(Progress().Brawns(), 25);
    EXPECT_EQ(world().Part<engine::Store>().Current().GetInt(std::string(game::ProgressKeys::HaulvanePackGetState)), 1);
    EXPECT_FALSE(pack->getPackBtn->sceneObject().ActiveSelf());
    StepSeconds(0.5f);
    game::TipsPanel* tips = Open<game::TipsPanel>();
    ASSERT_TRUE(tips && Shown<game::TipsPanel>());
    EXPECT_EQ(tips->countText->text, "暑期大礼包");
    EXPECT_EQ(tips->image->sprite, pack->itemSprite);
    // The notice lies over the pack panel, so it is dismissed before the pack's own close button
    // is tapped.
    Tap(tips->getBtn->sceneObject());
    StepSeconds(0.6f);  // the notice is gone
    Tap(pack->closeBtn->sceneObject());
    StepSeconds(0.6f);
    // The panel must really be gone, so that the next tap builds a new one and the hidden button
    // comes from the stored claim, not from the old instance.
    ASSERT_FALSE(Open<game::PackPanel>());

    Tap("PackBtn");
    StepSeconds(0.5f);
    EXPECT_FALSE(Open<game::PackPanel>()->getPackBtn->sceneObject().ActiveSelf()) << "hidden on every later opening";
}

TEST_F(Shop, TheNoticeShowsTheIconOfItsTypeAndRunsItsCallbackOnce) {
    OpenMainMenu();
    struct Case {
        int type;
        int entry;
    };
    // Types 1 and 2 take icons 0 and 1. Type 7 stands for a type without an icon of its own and
    // falls back to icon 0.
    for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{7, 0}}) {
        int runs = 0;
        world().Part<game::UIManager>().ShowPanel<game::TipsPanel>();
        game::TipsPanel* tips = world().Part<game::UIManager>().GetPanel<game::TipsPanel>();
        tips->UpdateContext(c.type, 3, [&runs] { ++runs; });
        StepSeconds(0.5f);
        EXPECT_EQ(tips->countText->text, "3");
        EXPECT_EQ(tips->image->sprite, tips->sprites[static_cast<size_t>(c.entry)]) << c.type;
        Tap(tips->getBtn->sceneObject());
        EXPECT_EQ(runs, 1);
        // The callback is cleared by the tap that runs it, so a later tap has nothing left to run.
        EXPECT_FALSE(tips->GetAction);
        // Lets this notice close before the next case shows another. The callback refers to runs,
        // which ends with this pass of the loop.
        StepSeconds(0.6f);
    }
}

TEST_F(Shop, TheFirstOpeningPutsTheDefaultSkinInUseAndOffersTheOthers) {
    OpenFromMenu("SkinBtn");
    EXPECT_EQ(Shows(0), "used ");
    // Runs over the whole skin table, so a newly added skin is expected to start unowned and for
    // sale.
    for (int id = 1; id < static_cast<int>(game::kMachineSkins.size()); ++id) EXPECT_EQ(Shows(id), "price buy ") << id;
    // Opening the shop writes this state: skin 0 is stored as in use without any tap.
    EXPECT_EQ(SkinState(0), 2);
    EXPECT_EQ(Item(2).priceText->text, "X500");
}

TEST_F(Shop, BuyingWithTooFewCoinsOpensTheCoinPanelAndWithEnoughOwnsTheSkin) {
    // 100 short of the price of 500, so the first tap must lead to the coin panel and leave coins
    // and skin as they were.
    Progress().SetCoins(400);
    OpenFromMenu("SkinBtn");
    Tap(Item(2).buyBtn->sceneObject());
    StepSeconds(0.5f);
    EXPECT_TRUE(Shown<game::GetCoinsPanel>());
    EXPECT_EQ(Progress().Coins(), 400);
    EXPECT_EQ(SkinState(2), 0);
    // The coins come from the coin panel, and the shop's balance follows.
    Tap(Open<game::GetCoinsPanel>()->freeBtn->sceneObject());
    AnswerVideo(true);
    // 400 + 2000 = 2400. The shop below the coin panel shows it without being reopened.
    EXPECT_EQ(Open<game::SkinShopPanel>()->coins->text, "2400");
    StepSeconds(0.6f);

    Tap(Item(2).buyBtn->sceneObject());
    // 2400 - 500 = 1900. The main menu and the shop must both show the new balance.
    EXPECT_EQ(Progress().Coins(), 1900);
    EXPECT_EQ(SkinState(2), 1);
    EXPECT_EQ(Shows(2), "use ");
    EXPECT_EQ(Open<game::MainPanel>()->coins->text, "1900");
    EXPECT_EQ(Open<game::SkinShopPanel>()->coins->text, "1900");
    EXPECT_EQ(Shows(0), "used ") << "buying puts nothing in use";
}

TEST_F(Shop, UsingASkinReleasesTheOneInUse) {
    Progress().SetCoins(600);
    OpenFromMenu("SkinBtn");
    Tap(Item(2).buyBtn->sceneObject());
    EXPECT_EQ(Progress().Coins(), 100);
    Tap(Item(2).UseBtn->sceneObject());
    EXPECT_EQ(Shows(0), "use ");
    EXPECT_EQ(Shows(2), "used ");
    // The old skin drops from 2 to 1, so it stays owned and can be put back in use without paying
    // again.
    EXPECT_EQ(SkinState(0), 1);
    EXPECT_EQ(SkinState(2), 2);
    EXPECT_EQ(world().Part<engine::Store>().Current().GetInt(std::string(game::ProgressKeys::CurrentTorvikSkinNum)), 2);
}

// The materials of the played machine's parts, by name and colour.
std::vector<std::pair<std::string, glm::vec4>> MachinePaint(const engine::World& world) {
    std::vector<std::pair<std::string, glm::vec4>> out;
    for (auto* renderer : world.FindAllComponents<engine::MeshRenderer>()) {
        engine::Transform* t = &renderer->transform();
        while (t->Parent()) t = t->Parent();
        if (t->sceneObject().tag != "Player") continue;
        for (auto& material : renderer->materials) out.emplace_back(material->name, material->color);
    }
    return out;
}

// Each of the four components, alpha included, may differ by less than 0.01. This absorbs small
// rounding that an exact comparison would report.
bool Near(glm::vec4 a, glm::vec4 b) { return glm::all(glm::lessThan(glm::abs(a - b), glm::vec4(0.01f))); }

TEST_F(Shop, TheSkinInUsePaintsTheBodyworkOfTheMachinesAndNothingElse) {
    const glm::vec4 red = game::kMachineSkins[2].paint;
    for (int level : {1, 5}) {  // a bulldozer and a dumper truck
        std::map<int, std::vector<std::pair<std::string, glm::vec4>>> paint;
        // Skin 0 gives the factory paint to compare with, 2 is a real skin, and 99 lies outside
        // the table.
        for (int stored : {0, 2, 99}) {
            FreshWorld();
            // Stored before the level is entered, because the machine is painted as the scene
            // loads.
            world().Part<engine::Store>().Current().SetInt(std::string(game::ProgressKeys::CurrentTorvikSkinNum), stored);
            game::SetPlayLevel(world(), level);
            Enter("gameplay");
            paint[stored] = MachinePaint(world());
            if (stored == 99) {
                EXPECT_TRUE(log->Contains("stored skin 99 names no skin"));
            }
        }
        const auto& factory = paint[0];
        ASSERT_FALSE(factory.empty()) << level;
        EXPECT_EQ(paint[99], factory) << "an unknown skin keeps the factory paint";
        // The loop below compares entry i of one list with entry i of the other, so their lengths
        // must agree first.
        ASSERT_EQ(paint[2].size(), factory.size());
        int painted = 0;
        for (size_t i = 0; i < factory.size(); ++i) {
            const auto& [name, colour] = paint[2][i];
            // Bodywork is known by its material name or by a factory colour close to the standard
            // yellow, which catches painted parts under other names. The colour is taken from the
            // factory list, since in the other one it has already changed.
            const bool body = name == "Yellow" || name == "DarkYellow" || Near(factory[i].second, game::kFactoryYellow);
            if (!body) {
                EXPECT_EQ(colour, factory[i].second) << name << " is no paint";
                continue;
            }
            ++painted;
            EXPECT_NE(colour, factory[i].second) << name;
            // The darker yellow must change but is not held to the plain skin colour. Other
            // bodywork has to match it within the tolerance of Near.
            if (name != "DarkYellow") {
                EXPECT_TRUE(Near(colour, red)) << name;
            }
        }
        // Without this the test would pass on a machine where no part counted as bodywork.
        EXPECT_GT(painted, 0) << "level " << level;
    }
}

}  // namespace
}  // namespace menus_test
