// Every panel of the menus, in both languages, from a wide phone to a 4:3 tablet and inside a
// safe area: each shown button lies on the screen, is big enough for a finger and nothing
// covers it.
#include <gtest/gtest.h>

#include "MenuTest.h"
#include "audio/LanguageManager.h"
#include "gameplay/LoadPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UserInterface.h"
#include "rewards/ExitPanel.h"
#include "rewards/LogoutPanel.h"
#include "ui/level/LevelPanel.h"
#include "ui/level/UnlockPanel.h"
#include "ui/luckybag/ApologizeFDPanel.h"
#include "ui/menu/MainPanel.h"
#include "ui/shop/BrawnPanel.h"
#include "ui/shop/GetCoinsPanel.h"
#include "ui/shop/PackPanel.h"
#include "ui/shop/SkinShopPanel.h"
#include "ui/shop/TipsPanel.h"

namespace menus_test {
namespace {

// One screen shape to try: the size given to the user interface, and the number the channel
// reports as "safeSize".
struct Screen {
    glm::vec2 pixels;
    int safeArea;
};

class Layout : public MenuTest {
protected:
    // Every active button under the panel is on screen, at least 48 px (on a 720-line screen)
    // each way, and a finger at its middle reaches it.
    template <class T>
    void CheckButtons(const std::string& what) {
        T* panel = Open<T>();
        ASSERT_TRUE(panel) << what;
        const glm::vec2 screen = world().Part<engine::UserInterface>().ScreenSize();
        // The finger size grows with the height of the screen: 48 px at 720 lines, 51.2 at 768 and
        // 102.4 at 1536.
        const float minimum = 48.0f * screen.y / 720.0f;
        // Counts the buttons that were really examined. Without it, a panel whose buttons were all
        // inactive or missing would pass, since the loop would test nothing.
        int checked = 0;
        for (auto* button : world().FindAllComponents<engine::Button>()) {
            engine::Transform* t = &button->transform();
            bool under = false;
            // The search covers the whole world, so the menu underneath an open panel turns up
            // too. Walking up the parents keeps the buttons that belong to this panel, including
            // one that sits on the panel object itself.
            for (engine::Transform* up = t; up; up = up->Parent()) under = under || up == &panel->transform();
            if (!under || !button->sceneObject().ActiveInHierarchy() || !button->IsInteractable()) continue;
            const auto corners = engine::UiRect::Of(button->sceneObject()).Space().Corners();
            // Taking the smallest and largest of all four corners gives the enclosing box whatever
            // order the corners come in, so a mirrored or turned button still measures correctly.
            const glm::vec2 low = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
            const glm::vec2 high = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
            const std::string name = what + " " + button->Name();
            EXPECT_GE(high.x - low.x, minimum) << name;
            EXPECT_GE(high.y - low.y, minimum) << name;
            EXPECT_GE(low.x, 0.0f) << name;
            EXPECT_GE(low.y, 0.0f) << name;
            EXPECT_LE(high.x, screen.x) << name;
            EXPECT_LE(high.y, screen.y) << name;
            // Size and position can both be right while something lies on top, so the finger
            // itself is asked.
            EXPECT_TRUE(Reachable(button->sceneObject())) << name << " is covered";
            ++checked;
        }
        EXPECT_GT(checked, 0) << what;
    }

    // Opens the panel over the main menu, checks it and closes it again.
    template <class T>
    void CheckPanel(const std::string& what) {
        world().Part<game::UIManager>().ShowPanel<T>();
        // Time has to run before measuring, and again after hiding: a panel still in place could
        // cover the buttons of the next one.
        StepSeconds(0.5f);
        // A failed ASSERT in there returns from CheckButtons alone, so the panel is still hidden
        // afterwards and the remaining panels get their turn.
        CheckButtons<T>(what);
        world().Part<game::UIManager>().HidePanel<T>();
        StepSeconds(0.6f);
    }
};

TEST_F(Layout, EveryPanelFitsEveryScreenShapeInBothLanguages) {
    const Screen screens[] = {{{1280, 720}, 0}, {{1560, 720}, 0}, {{1560, 720}, 90}, {{960, 720}, 0},
                              {{1024, 768}, 40}, {{2048, 1536}, 0}};
    for (game::Language language : {game::Language::English, game::Language::Chinese}) {
        for (const Screen& s : screens) {
            // Two languages times six shapes make twelve runs, each in its own world. Language,
            // safe area and size are set before the menu opens, so it is built with them.
            FreshWorld();
            world().Part<game::LanguageChoice>().mLanguage = language;
            menuHost->channel["safeSize"] = s.safeArea;
            world().Part<engine::UserInterface>().SetScreenSize(s.pixels);
            // Names the combination in each failure, for example "1560x720 safe 90 zh LevelPanel"
            // followed by the button.
            const std::string what = std::to_string(static_cast<int>(s.pixels.x)) + "x" +
                                     std::to_string(static_cast<int>(s.pixels.y)) + " safe " + std::to_string(s.safeArea) +
                                     (language == game::Language::Chinese ? " zh" : " en");
            OpenMainMenu();
            // The main panel is already up after OpenMainMenu, so it is checked directly.
            // CheckPanel would hide it, and the other panels are meant to open over it.
            CheckButtons<game::MainPanel>(what + " MainPanel");
            CheckPanel<game::LevelPanel>(what + " LevelPanel");
            CheckPanel<game::UnlockPanel>(what + " UnlockPanel");
            CheckPanel<game::GetCoinsPanel>(what + " GetCoinsPanel");
            CheckPanel<game::BrawnPanel>(what + " BrawnPanel");
            CheckPanel<game::PackPanel>(what + " PackPanel");
            CheckPanel<game::TipsPanel>(what + " TipsPanel");
            CheckPanel<game::SkinShopPanel>(what + " SkinShopPanel");
            CheckPanel<game::LogoutPanel>(what + " LogoutPanel");
            CheckPanel<game::ApologizeFDPanel>(what + " ApologizeFDPanel");
        }
    }
}

}  // namespace
}  // namespace menus_test
