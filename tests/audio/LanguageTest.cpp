/*
 * Checks that the system locale picks the language and that texts and pictures follow it. The
 * choice lives in the world's LanguageChoice: some tests let a LanguageManager fill it from the
 * locale, others set it directly. It has to be set before a text is built or a scene loaded, since
 * that is when the components read it.
 */
#include <gtest/gtest.h>

#include "audio/LanguageImageComponent.h"
#include "audio/LanguageManager.h"
#include "audio/LanguageTextComponent.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "tests/support/game/TestGame.h"

using game::Language;
using game::LanguageChoice;
using game::LanguageManager;

namespace {

class Languages : public testing_support::TestGame {
protected:
    // Built as a scene builds it: fields set before the first step.
    engine::TextLabel* Text(const std::string& chinese, const std::string& english, bool active = true) {
        // The batch ends when this function returns, and the callers read the label's text
        // straight away without a step, so the component has filled it by then.
        engine::BuildBatch batch(world());
        engine::SceneObject& o = world().CreateObject("text");
        o.SetActive(active);
        auto* label = o.AddComponent<engine::TextLabel>();
        auto* text = o.AddComponent<game::LanguageTextComponent>();
        text->ChineseText = chinese;
        text->EnglishText = english;
        return label;
    }
};

TEST_F(Languages, EveryChineseSystemLocaleChoosesChineseAndOthersEnglish) {
    struct Case {
        const char* tag;
        Language expected;
    };
    for (const Case& c : {Case{"zh-cn", Language::Chinese}, Case{"zh-tw", Language::Chinese},
                          Case{"zh-hant-hk", Language::Chinese}, Case{"zh", Language::Chinese},
                          Case{"ja-jp", Language::English}, Case{"en-us", Language::English}}) {
        EXPECT_EQ(LanguageManager::FromSystemLocale(c.tag), c.expected) << c.tag;
    }
    // The locale comes first: the manager reads it when it is added, and the choice is checked
    // without a step in between.
    world().application().SetSystemLocale("zh-tw");
    world().CreateObject("lang").AddComponent<LanguageManager>();
    EXPECT_EQ(world().Part<LanguageChoice>().mLanguage, Language::Chinese);
}

TEST_F(Languages, ASecondManagerRemovesItselfAndTheFirstChoiceStands) {
    world().application().SetSystemLocale("en-us");
    world().CreateObject("lang").AddComponent<LanguageManager>();
    // Changed between the two managers, so that a second one which overwrote the choice would turn
    // it to Chinese and be caught.
    world().application().SetSystemLocale("zh-cn");
    // The Ref becomes false once its object is destroyed, where a plain pointer would dangle.
    engine::Ref<engine::SceneObject> second(world().CreateObject("lang2"));
    second->AddComponent<LanguageManager>();
    StepFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(world().Part<LanguageChoice>().mLanguage, Language::English);
}

TEST_F(Languages, TheCorrectionTableReplacesOnlyWholeTexts) {
    world().Part<LanguageChoice>().mLanguage = Language::Chinese;
    EXPECT_EQ(Text("对", "OK")->text, "确定");
    // Starts with the very text replaced above, yet stays as it is, since the table matches a
    // whole text and not a part of one.
    EXPECT_EQ(Text("对不起", "Sorry")->text, "对不起");
    EXPECT_EQ(Text("范围", "Aim")->text, "开始射击");
}

TEST_F(Languages, BackslashNAndStarBreakLines) {
    world().Part<LanguageChoice>().mLanguage = Language::English;
    // The C++ literal holds a backslash and the letter n as two characters, and the label must get
    // one real line break for them.
    EXPECT_EQ(Text("", "Next\\nLevel")->text, "Next\nLevel");
    EXPECT_EQ(Text("", "Next*Level")->text, "Next\nLevel");
}

TEST_F(Languages, AfterASceneLoadEveryTextAndPictureFollowsTheLanguageInactiveOnesToo) {
    world().application().SetSystemLocale("zh-cn");
    world().Part<engine::Scenes>().Register("menu", 1, [this](engine::World& into) {
        // Built inactive, so the search below has to pass true to find it.
        Text("开始", "Start", false);
        engine::SceneObject& pictureObject = into.CreateObject("picture");
        pictureObject.AddComponent<engine::Picture>();
        auto* image = pictureObject.AddComponent<game::LanguageImageComponent>();
        image->ChineseSprite = std::make_shared<engine::Sprite>(engine::Sprite{"UI/zh", {}, {}});
        image->EnglishSprite = std::make_shared<engine::Sprite>(engine::Sprite{"UI/en", {}, {}});
    });
    // Added before the load, so the manager is there to see the scene arrive and bring its texts
    // and pictures into line.
    world().CreateObject("lang").AddComponent<LanguageManager>();
    world().Part<engine::Scenes>().LoadNow("menu");
    EXPECT_TRUE(log->Contains("Chinese======================="));
    auto labels = world().FindAllComponents<engine::TextLabel>(true);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->text, "开始");
    EXPECT_EQ(world().FindComponent<engine::Picture>(true)->sprite->path, "UI/zh");
}

}  // namespace
