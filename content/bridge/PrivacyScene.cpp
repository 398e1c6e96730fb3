/*
 * Builds the scene that stands before the game: a backdrop, a page of health advice with an age
 * mark, a privacy prompt and a viewer for the policy text, all on one canvas. The three components
 * that run it share one object and are made first, because the page builders tie buttons to their
 * methods and store the finished parts in their fields. The pages start switched off, so only the
 * backdrop shows until a component opens one. The age marks are drawn pixel by pixel in code.
 */
#include "PrivacyScene.h"

#include <array>
#include <functional>
#include <string>

#include "audio/BKMusic.h"
#include "bridge/JPP.h"
#include "bridge/JPPDetails.h"
#include "bridge/JPrivacyPolicy.h"
#include "content/UiKit.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollArea.h"

namespace content {

namespace {

// 3 × 5 pixel glyphs of the characters the marks need, rows from the top.
constexpr std::array<const char*, 5> Glyph(char c) {
    // A '#' is a lit pixel. Any character without a case of its own comes out as a plus, so a
    // label with another digit needs a new glyph here first.
    switch (c) {
    case '1': return {".#.", "##.", ".#.", ".#.", "###"};
    case '2': return {"##.", "..#", ".#.", "#..", "###"};
    case '6': return {".##", "#..", "###", "#.#", "###"};
    case '8': return {"###", "#.#", "###", "#.#", "###"};
    default: return {"...", ".#.", "###", ".#.", "..."};  // '+'
    }
}

// Draws a white-edged square of one colour with the label in white over its middle, as a new
// sprite on each call. The label should have at most three characters to stay clear of the edge.
std::shared_ptr<const engine::Sprite> AgeMark(const std::string& label, glm::vec3 colour) {
    constexpr int kSize = 96, kScale = 6;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->path = "UI/Age" + label;
    sprite->size = {kSize, kSize};
    sprite->rgba.assign(kSize * kSize * 4, 0);
    auto put = [&](int x, int y, glm::vec3 c) {
        // Four bytes per pixel, row after row from the top: x 15, y 33 starts at byte (33 * 96 +
        // 15) * 4 = 12732. There is no bounds check, so callers must keep x and y within 0 to 95.
        unsigned char* px = &sprite->rgba[(static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4];
        // Channels must lie within 0 to 1 to fit a byte; the cast drops the fraction, so 0.18
        // becomes 45.
        px[0] = static_cast<unsigned char>(c.r * 255);
        px[1] = static_cast<unsigned char>(c.g * 255);
        px[2] = static_cast<unsigned char>(c.b * 255);
        px[3] = 255;
    };
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The edge is 5 pixels wide, so the colour fills 5 to 90 on both axes.
            bool border = x < 5 || y < 5 || x >= kSize - 5 || y >= kSize - 5;
            put(x, y, border ? glm::vec3(1.0f) : colour);
        }
    }
    // A character takes 3 columns and a gap of one, each 6 pixels wide, and the last gap is taken
    // off. "12+" is 3 * 24 - 6 = 66 wide and starts at 15; "8+" is 42 wide and starts at 27. The
    // height is 30, so top is 33. Five characters would make left negative.
    int width = static_cast<int>(label.size()) * 4 * kScale - kScale;
    int left = (kSize - width) / 2, top = (kSize - 5 * kScale) / 2;
    for (size_t i = 0; i < label.size(); ++i) {
        auto glyph = Glyph(label[i]);
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 3; ++col) {
                if (glyph[static_cast<size_t>(row)][col] != '#') continue;
                for (int dy = 0; dy < kScale; ++dy) {
                    for (int dx = 0; dx < kScale; ++dx) {
                        // Each glyph pixel becomes a 6 by 6 block. In "12+", column 2 of the
                        // second character starts at 15 + (4 + 2) * 6 = 51.
                        put(left + (static_cast<int>(i) * 4 + col) * kScale + dx, top + row * kScale + dy, glm::vec3(1.0f));
                    }
                }
            }
        }
    }
    return sprite;
}

// The two languages are passed as a pair, so a change to one needs the same change in the other.
// The text names what the game saves, and has to follow if that changes.
constexpr const char* kPromptZh =
    "欢迎来到黄铁工地！\n在开始游戏之前，请您阅读并同意《隐私政策》。游戏只在您的设备上保存进度"
    "（体力、金币、关卡和设置），广告由应用的宿主程序提供。点击“同意并进入”即表示您已阅读并同意。";
constexpr const char* kPromptEn =
    "Welcome to Yellow Iron!\nBefore you play, please read and accept the privacy policy. The game keeps your "
    "progress (energy, coins, levels and settings) on this device only; adverts come from the application that "
    "hosts the game. Pressing \"Accept and play\" means you have read and accepted it.";
constexpr const char* kAdviceZh =
    "抵制不良游戏，拒绝盗版游戏。\n注意自我保护，谨防受骗上当。\n适度游戏益脑，沉迷游戏伤身。\n合理安排时间，享受健康生活。";
constexpr const char* kAdviceEn =
    "Resist bad games, refuse pirated copies.\nProtect yourself, beware of being cheated.\n"
    "Play in moderation: a little play helps the mind, too much harms the body.\nPlan your time and enjoy a healthy life.";

// A button action that calls the component while it is there, then clicks.
template <class T>
std::function<void()> Call(T& component, void (T::*action)()) {
    // The world is taken when the button is built, so the click can still sound after the action
    // has removed the component, or when it was gone already. The world itself must outlive the
    // function.
    return [&world = component.world(), target = engine::Ref<T>(&component), action] {
        if (T* c = target.Get()) (c->*action)();
        game::BKMusic::Click(world);
    };
}

engine::SceneObject& Card(const std::string& name, engine::Transform* parent, glm::vec2 size) {
    engine::SceneObject& card = UiObject(name, parent, {0.5f, 0.5f}, {0, 0}, size);
    AddPicture(card, colors::kPanel);
    return card;
}

// The prompt drives two components: reading, accepting and declining go to JPP, while the full
// text opens through JPPDetails. It only stores the component handles, so the viewer need not be
// built yet.
void BuildPrompt(engine::SceneObject& canvas, game::JPP& jpp, game::JPPDetails& details) {
    engine::SceneObject& prompt = FullScreen("PrivacyPrompt", &canvas.transform());
    AddPicture(prompt, glm::vec4(0, 0, 0, 0.55f));
    engine::SceneObject& card = Card("PromptCard", &prompt.transform(), {940, 520});
    AddText(UiObject("Title", &card.transform(), {0.5f, 1}, {0, -55}, {860, 70}), "用户协议与隐私政策", "Privacy policy", 44,
            colors::kIron);
    engine::TextLabel& body =
        AddText(UiObject("Body", &card.transform(), {0.5f, 0.5f}, {0, 40}, {840, 250}), kPromptZh, kPromptEn, 28);
    body.alignment = engine::TextAlignment::UpperLeft;
    // The four buttons form two rows of two. The columns are 420 apart and the buttons 380 wide,
    // which leaves 40 between them.
    engine::Button& read = MakeButton("ReadPolicy", &card.transform(), {0.5f, 0}, {-210, 165}, {380, 64},
                                      "阅读《隐私政策》", "Read the policy");
    read.onClick.AddListener(Call(jpp, &game::JPP::showPP));
    engine::Button& full =
        MakeButton("PolicyText", &card.transform(), {0.5f, 0}, {210, 165}, {380, 64}, "查看政策全文", "Full text here");
    full.onClick.AddListener(Call(details, &game::JPPDetails::show));
    engine::Button& agree =
        MakeButton("Agree", &card.transform(), {0.5f, 0}, {210, 75}, {380, 76}, "同意并进入", "Accept and play");
    agree.onClick.AddListener(Call(jpp, &game::JPP::onEnter));
    engine::Button& quit = MakeButton("Disagree", &card.transform(), {0.5f, 0}, {-210, 75}, {380, 76}, "不同意并退出",
                                      "Decline and quit");
    // This relies on MakeButton putting a Picture on the button's own object, since the result is
    // used without a test.
    quit.sceneObject().GetComponent<engine::Picture>()->color = glm::vec4(0.55f, 0.57f, 0.60f, 1);
    quit.onClick.AddListener(Call(jpp, &game::JPP::onExit));
    prompt.SetActive(false);
    // JPP opens the prompt through this field, as nothing here switches it on.
    jpp.ppView = &prompt;
}

void BuildDetails(engine::SceneObject& canvas, game::JPPDetails& details) {
    engine::SceneObject& viewer = FullScreen("PolicyViewer", &canvas.transform());
    AddPicture(viewer, glm::vec4(0, 0, 0, 0.7f));
    engine::SceneObject& card = Card("ViewerCard", &viewer.transform(), {1040, 640});
    AddText(UiObject("Title", &card.transform(), {0.5f, 1}, {0, -40}, {900, 60}), "隐私政策", "Privacy policy", 38,
            colors::kIron);
    engine::SceneObject& view = UiObject("PolicyScroll", &card.transform(), {0.5f, 0.5f}, {0, 0}, {960, 440});
    AddPicture(view, glm::vec4(0.13f, 0.14f, 0.17f, 1));
    engine::SceneObject& content = UiObject("Content", &view.transform(), {0.5f, 1}, {0, 0}, {930, 440});
    // With anchor and pivot both on the top edge, the content keeps its top in place and grows
    // downward when its height changes. A centred pivot would push the first lines out above the
    // view.
    engine::UiRect::Of(content).pivot = {0.5f, 1};
    engine::SceneObject& text = FullScreen("Text", &content.transform());
    auto* label = text.AddComponent<engine::TextLabel>();  // the host's text, in no language of ours
    label->fontSize = 24;
    label->alignment = engine::TextAlignment::UpperLeft;
    auto* scroll = view.AddComponent<engine::ScrollArea>();
    // The content starts at 440, the same height as the view, so there is nothing to scroll until
    // it is made taller for a longer text.
    scroll->content = &engine::UiRect::Of(content);
    engine::Button& close = MakeButton("CloseViewer", &card.transform(), {0.5f, 0}, {0, 50}, {260, 64}, "关闭", "Close");
    close.onClick.AddListener(Call(details, &game::JPPDetails::hide));
    close.backKey = true;
    viewer.SetActive(false);
    details.contetText = label;
    details.View = &viewer;
    details.scrollView = scroll;
}

// The page is opaque, so it hides the backdrop and its title, unlike the prompt and the viewer,
// which only dim what lies behind.
void BuildHealthAdvice(engine::SceneObject& canvas, game::JPP& jpp) {
    engine::SceneObject& page = FullScreen("HealthAdvice", &canvas.transform());
    AddPicture(page, glm::vec4(0.09f, 0.10f, 0.13f, 1));
    AddText(UiObject("Title", &page.transform(), {0.5f, 0.78f}, {0, 0}, {900, 80}), "健康游戏忠告", "Health advice", 54,
            colors::kIron);
    AddText(UiObject("Advice", &page.transform(), {0.5f, 0.52f}, {0, 0}, {1000, 260}), kAdviceZh, kAdviceEn, 34);
    engine::SceneObject& age = UiObject("AgeMark", &page.transform(), {1, 1}, {-90, -90}, {110, 110});
    // The picture gets no sprite here. The candidates go to JPP as AGEImgArr below, and this field
    // is where a chosen one can be shown.
    jpp.AGE = &AddPicture(age, colors::kWhite);
    engine::SceneObject& author = UiObject("SCI_author", &page.transform(), {0.5f, 0}, {0, 110}, {1100, 40});
    // The two SCI labels are left without text and belong to JPP from here on.
    jpp.SCI_author = author.AddComponent<engine::TextLabel>();
    jpp.SCI_author.Get()->fontSize = 24;
    engine::SceneObject& number = UiObject("SCI_number", &page.transform(), {0.5f, 0}, {0, 70}, {1100, 40});
    jpp.SCI_number = number.AddComponent<engine::TextLabel>();
    jpp.SCI_number.Get()->fontSize = 24;
    page.SetActive(false);
    jpp.hdView = &page;
    jpp.AGEImgArr = AgeMarks();
}

}  // namespace

// The order is part of the result: 8+, 12+, 16+ and 18+ at index 0 to 3. Code that picks a mark by
// index depends on it, so a new mark belongs at the end.
std::vector<std::shared_ptr<const engine::Sprite>> AgeMarks() {
    return {AgeMark("8+", {0.18f, 0.62f, 0.25f}), AgeMark("12+", {0.16f, 0.45f, 0.85f}),
            AgeMark("16+", {0.93f, 0.62f, 0.08f}), AgeMark("18+", {0.82f, 0.16f, 0.16f})};
}

void BuildPrivacyScene(engine::World& world) {
    engine::SceneObject& camera = world.CreateObject("Main Camera");
    camera.AddComponent<engine::Camera>()->backgroundColor = {0.09f, 0.10f, 0.13f, 1};
    engine::SceneObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>()->matchWidthOrHeight = 0.5f;
    engine::UiRect::Of(canvas);
    // Made first on the canvas, so every page built later lies over it.
    engine::SceneObject& backdrop = FullScreen("Backdrop", &canvas.transform());
    AddPicture(backdrop, glm::vec4(0.09f, 0.10f, 0.13f, 1));
    AddText(UiObject("Name", &backdrop.transform(), {0.5f, 0.95f}, {0, 0}, {800, 60}), "黄铁工地", "Yellow Iron", 48,
            colors::kIron);

    engine::SceneObject& privacy = world.CreateObject("JPrivacyPolicy", &canvas.transform());
    auto* entry = privacy.AddComponent<game::JPrivacyPolicy>();
    auto* details = privacy.AddComponent<game::JPPDetails>();
    // The page's own parts are made before JPP starts, so its start sees them all.
    auto* jpp = privacy.AddComponent<game::JPP>();
    // Later objects lie on top, so the order of these calls is also the order of the layers. The
    // viewer comes last because it is opened from the prompt and has to cover it.
    BuildHealthAdvice(canvas, *jpp);
    BuildPrompt(canvas, *jpp, *details);
    BuildDetails(canvas, *details);
    // The entry gets the whole canvas, not a single page, and the object it sits on is a child of
    // that canvas too.
    entry->view = &canvas;
}

}  // namespace content
