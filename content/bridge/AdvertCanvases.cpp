#include "AdvertCanvases.h"

#include <functional>
#include <string>

#include "bridge/ADCanvasIconInfo.h"
#include "bridge/ADCanvasInfo.h"
#include "content/UiKit.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace content {

namespace {

constexpr glm::vec4 kCard{0.97f, 0.97f, 0.98f, 1.0f};
constexpr glm::vec4 kSlot{0.80f, 0.82f, 0.86f, 1.0f};
constexpr glm::vec4 kBlue{0.16f, 0.55f, 0.95f, 1.0f};

template <class View>
void Bind(engine::SceneObject& o, View& view, void (View::*action)()) {
    auto* button = o.GetComponent<engine::Button>();
    if (!button) button = o.AddComponent<engine::Button>();
    button->onClick.AddListener([target = engine::Ref<View>(&view), action] {
        if (View* v = target.Get()) (v->*action)();
    });
}

// A label for the host's texts: no language component, the host chose the language.
engine::TextLabel& HostText(engine::SceneObject& o, int size, glm::vec4 colour, engine::TextAlignment align) {
    auto* label = o.AddComponent<engine::TextLabel>();
    label->fontSize = size;
    label->color = colour;
    label->alignment = align;
    return *label;
}

// The picture groups of one advert, all in the same slot at the card's left.
struct Groups {
    engine::SceneObject* image;
    engine::Picture* imagePicture;
    engine::SceneObject* small;
    engine::Picture* smallPicture;
    engine::SceneObject* three;
    std::vector<engine::Ref<engine::Picture>> threePictures;
    engine::SceneObject* video;
    engine::Picture* videoPicture;
};

Groups PictureGroups(engine::SceneObject& card, const std::string& prefix, glm::vec2 slotAt, glm::vec2 slot) {
    Groups g{};
    auto group = [&](const std::string& name) -> engine::SceneObject& {
        engine::SceneObject& o = UiObject(prefix + name, &card.transform(), {0, 0.5f}, slotAt, slot);
        AddPicture(o, kSlot);
        o.SetActive(false);
        return o;
    };
    auto fill = [&](engine::SceneObject& parent, const std::string& name) -> engine::Picture& {
        return AddPicture(FullScreen(prefix + name, &parent.transform()), colors::kWhite);
    };
    g.image = &group("AdImageGroup");
    g.imagePicture = &fill(*g.image, "AdImage");
    g.small = &group("AdSmallGroup");
    g.smallPicture = &fill(*g.small, "AdSmallImage");
    g.video = &group("AdVideoGroup");
    g.videoPicture = &fill(*g.video, "Advideo");
    AddText(UiObject("Play", &g.video->transform(), {0.5f, 0.5f}, {0, 0}, {60, 60}), "▶", "▶", 40, colors::kWhite);
    g.three = &group("AdThreeGroup");
    float w = slot.x / 3.0f;
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject& o = UiObject(prefix + "AdThreeImage" + std::to_string(i + 1), &g.three->transform(), {0, 0.5f},
                                          {w * (static_cast<float>(i) + 0.5f), 0}, {w - 4, slot.y});
        g.threePictures.emplace_back(&AddPicture(o, colors::kWhite));
    }
    return g;
}

void BuildAdvertCard(engine::SceneObject& canvas) {
    auto* view = canvas.AddComponent<game::ADCanvasInfo>();
    // A low banner along the bottom edge, clear of the panels' buttons above it.
    engine::SceneObject& card = UiObject("NativeAd", &canvas.transform(), {0.5f, 0}, {0, 60}, {560, 110});
    AddPicture(card, kCard);
    Groups g = PictureGroups(card, "", {60, 0}, {104, 96});
    for (engine::SceneObject* group : {g.image, g.small, g.video, g.three}) Bind(*group, *view, &game::ADCanvasInfo::clickNativeBtn);

    engine::SceneObject& texts = UiObject("AdTextGroup", &card.transform(), {0.5f, 0.5f}, {-10, 4}, {280, 90});
    AddPicture(texts, colors::kBlackClear);
    Bind(texts, *view, &game::ADCanvasInfo::clickNativeTextGroup);
    engine::TextLabel& title = HostText(UiObject("AdTitle", &texts.transform(), {0.5f, 1}, {0, -25}, {280, 50}), 20,
                                        colors::kTextDark, engine::TextAlignment::UpperLeft);
    engine::TextLabel& source = HostText(UiObject("AdSourceText", &texts.transform(), {0.5f, 0}, {0, 14}, {280, 26}), 16,
                                         glm::vec4(0.4f, 0.4f, 0.45f, 1), engine::TextAlignment::MiddleLeft);
    engine::SceneObject& tag = UiObject("AdTag", &card.transform(), {0, 0}, {22, 12}, {40, 20});
    AddPicture(tag, glm::vec4(0, 0, 0, 0.45f));
    AddText(tag, "广告", "Ad", 14);

    engine::SceneObject& cta = UiObject("AdBtn", &card.transform(), {1, 0.5f}, {-75, -18}, {120, 46});
    AddPicture(cta, kBlue);
    Bind(cta, *view, &game::ADCanvasInfo::onNativeDownload);
    engine::TextLabel& ctaText = HostText(FullScreen("AdBtnText", &cta.transform()), 22, colors::kWhite,
                                          engine::TextAlignment::MiddleCenter);

    // The close area comes before the close button, so the visible button stays on top of it.
    engine::SceneObject& closeArea = UiObject("AdCloseBtn", &card.transform(), {1, 1}, {0, 0}, {60, 60});
    AddPicture(closeArea, colors::kBlackClear);
    Bind(closeArea, *view, &game::ADCanvasInfo::clickNativeCloseBg);
    engine::SceneObject& close = UiObject("AdCloseIcon", &card.transform(), {1, 1}, {-18, -18}, {28, 28});
    AddPicture(close, glm::vec4(0, 0, 0, 0.5f));
    AddText(close, "×", "×", 26);
    Bind(close, *view, &game::ADCanvasInfo::onNativeClose);
    card.SetActive(false);

    view->NativeAd = &card;
    view->AdImageGroup = g.image;
    view->AdImage = g.imagePicture;
    view->AdTextGroup = &texts;
    view->AdSmallGroup = g.small;
    view->AdSmallImage = g.smallPicture;
    view->AdThreeGroup = g.three;
    view->AdThreeImages = g.threePictures;
    view->AdVideoGroup = g.video;
    view->Advideo = g.videoPicture;
    view->AdCloseBtn = &closeArea;
    view->AdCloseIcon = &close;
    view->AdBtn = &cta;
    view->AdBtnText = &ctaText;
    view->AdSourceText = &source;
    view->AdTitle = &title;
}

void BuildIconAdvert(engine::SceneObject& canvas) {
    auto* view = canvas.AddComponent<game::ADCanvasIconInfo>();
    using V = game::ADCanvasIconInfo;
    engine::SceneObject& group = FullScreen("Icon_NativeGroup", &canvas.transform());

    engine::SceneObject& card = UiObject("Icon_NativeAd", &group.transform(), {1, 0.5f}, {-200, 0}, {380, 110});
    AddPicture(card, kCard);
    Groups g = PictureGroups(card, "Icon_", {55, 0}, {94, 94});
    for (engine::SceneObject* o : {g.image, g.small, g.video, g.three}) Bind(*o, *view, &V::clickNativeBtn);
    engine::SceneObject& texts = UiObject("Icon_AdTextGroup", &card.transform(), {0.5f, 0.5f}, {50, 0}, {250, 96});
    AddPicture(texts, colors::kBlackClear);
    Bind(texts, *view, &V::clickNativeTextGroup);
    engine::TextLabel& title = HostText(UiObject("Icon_AdTitle", &texts.transform(), {0.5f, 1}, {0, -25}, {250, 50}), 20,
                                        colors::kTextDark, engine::TextAlignment::UpperLeft);
    engine::TextLabel& source = HostText(UiObject("Icon_AdSourceText", &texts.transform(), {0.5f, 0}, {0, 14}, {250, 26}),
                                         16, glm::vec4(0.4f, 0.4f, 0.45f, 1), engine::TextAlignment::MiddleLeft);
    engine::SceneObject& closeArea = UiObject("Icon_AdCloseBtn", &card.transform(), {1, 1}, {0, 0}, {50, 50});
    AddPicture(closeArea, colors::kBlackClear);
    Bind(closeArea, *view, &V::clickNativeCloseBg);
    engine::SceneObject& close = UiObject("Icon_AdCloseIcon", &card.transform(), {1, 1}, {-16, -16}, {26, 26});
    AddPicture(close, glm::vec4(0, 0, 0, 0.5f));
    AddText(close, "×", "×", 22);
    Bind(close, *view, &V::onNativeClose);
    card.SetActive(false);

    engine::SceneObject& mini = UiObject("Icon_miniAD", &group.transform(), {1, 1}, {-75, -75}, {110, 110});
    engine::Picture& miniImage = AddPicture(mini, colors::kIron);
    Bind(mini, *view, &V::clickNativeBtn);
    AddText(UiObject("Label", &mini.transform(), {0.5f, 0}, {0, 16}, {110, 26}), "广告", "Ad", 18, colors::kTextDark);
    engine::SceneObject& miniArea = UiObject("Icon_miniAdCloseBtn", &mini.transform(), {1, 1}, {0, 0}, {40, 40});
    AddPicture(miniArea, colors::kBlackClear);
    Bind(miniArea, *view, &V::clickNativeCloseBg);
    engine::SceneObject& miniClose = UiObject("Icon_miniAdCloseIcon", &mini.transform(), {1, 1}, {-12, -12}, {24, 24});
    AddPicture(miniClose, glm::vec4(0, 0, 0, 0.5f));
    AddText(miniClose, "×", "×", 20);
    Bind(miniClose, *view, &V::onNativeClose);
    mini.SetActive(false);
    group.SetActive(false);

    view->Icon_NativeGroup = &group;
    view->Icon_NativeAd = &card;
    view->Icon_AdImageGroup = g.image;
    view->Icon_AdImage = g.imagePicture;
    view->Icon_AdTextGroup = &texts;
    view->Icon_AdSmallGroup = g.small;
    view->Icon_AdSmallImage = g.smallPicture;
    view->Icon_AdThreeGroup = g.three;
    view->Icon_AdThreeImages = g.threePictures;
    view->Icon_AdVideoGroup = g.video;
    view->Icon_Advideo = g.videoPicture;
    view->Icon_AdCloseBtn = &closeArea;
    view->Icon_AdCloseIcon = &close;
    view->Icon_AdSourceText = &source;
    view->Icon_AdTitle = &title;
    view->Icon_miniAD = &mini;
    view->Icon_miniAdImage = &miniImage;
    view->Icon_miniAdCloseBtn = &miniArea;
    view->Icon_miniAdCloseIcon = &miniClose;
}

engine::SceneObject& AdvertCanvas(const std::string& name, int sortOrder) {
    engine::World& world = engine::World::Get();
    engine::SceneObject& root = world.CreateObject(name);
    world.KeepAcrossScenes(root);
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->referenceResolution = {1024, 576};
    canvas->matchWidthOrHeight = 1;
    canvas->sortOrder = sortOrder;
    engine::RectTransform::Of(root);
    return root;
}

}  // namespace

void CreateAdvertCanvases() {
    BuildAdvertCard(AdvertCanvas("AdvertCanvas", kAdvertSortOrder));
    BuildIconAdvert(AdvertCanvas("IconAdvertCanvas", kAdvertSortOrder + 1));
}

}  // namespace content
