/*
 * Builds two canvases that outlive scene changes, one with the in-game advert card and one with
 * the icon advert in a large and a small form. Each builder puts a view component on its canvas,
 * makes the pictures, texts and close corner through shared helpers, ties their clicks to the
 * view's methods, and last hands the view pointers to the parts. The view stays on the active
 * canvas while the parts under it start switched off, so nothing shows until they are switched on.
 */
#include "AdvertCanvases.h"

#include <functional>
#include <string>

#include "bridge/ADCanvasIconInfo.h"
#include "bridge/ADCanvasInfo.h"
#include "bridge/AdvertRoom.h"
#include "content/UiKit.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace content {

namespace {

constexpr glm::vec4 kCard{0.97f, 0.97f, 0.98f, 1.0f};
constexpr glm::vec4 kSlot{0.80f, 0.82f, 0.86f, 1.0f};
constexpr glm::vec4 kBlue{0.16f, 0.55f, 0.95f, 1.0f};

// Both views go through this one helper, so the action must be a method without arguments on the
// view's own class. The view learns that it was clicked, not which object took the click.
template <class View>
void Bind(engine::SceneObject& o, View& view, void (View::*action)()) {
    // An object that already has a button keeps it and gains one more listener. Binding the same
    // object twice would therefore run both actions on a click.
    auto* button = o.GetComponent<engine::Button>();
    if (!button) button = o.AddComponent<engine::Button>();
    // The listener holds a Ref instead of a bare pointer and asks it on each click, so a click
    // after the view has gone does nothing.
    button->onClick.AddListener([target = engine::Ref<View>(&view), action] {
        if (View* v = target.Get()) (v->*action)();
    });
}

// A label for the host's texts: no language component, the host chose the language.
engine::TextLabel& HostText(engine::SceneObject& o, int size, glm::vec4 colour, engine::TextAlignment align) {
    engine::TextLabel& label = AddLabel(o, size, colour);
    label.alignment = align;
    return label;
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

// Makes the four groups on the same spot, each switched off, so a caller has to switch on the one
// that fits the advert. The prefix keeps the names of the two adverts apart: "Icon_" gives
// "Icon_AdImageGroup", an empty one "AdImageGroup".
Groups PictureGroups(engine::SceneObject& card, const std::string& prefix, glm::vec2 slotAt, glm::vec2 slot) {
    Groups g{};
    auto group = [&](const std::string& name) -> engine::SceneObject& {
        engine::SceneObject& o = UiObject(prefix + name, &card.transform(), {0, 0.5f}, slotAt, slot);
        AddPicture(o, kSlot);
        o.SetActive(false);
        return o;
    };
    // The picture fills its group and lies over the grey slot colour, which stays as the ground
    // behind it.
    auto fill = [&](engine::SceneObject& parent, const std::string& name) -> engine::Picture& {
        return AddPicture(FullScreen(prefix + name, &parent.transform()), colors::kWhite);
    };
    g.image = &group("AdImageGroup");
    g.imagePicture = &fill(*g.image, "AdImage");
    g.small = &group("AdSmallGroup");
    g.smallPicture = &fill(*g.small, "AdSmallImage");
    g.video = &group("AdVideoGroup");
    g.videoPicture = &fill(*g.video, "Advideo");
    // Made after the video picture, so the play sign lies on top of it.
    AddText(UiObject("Play", &g.video->transform(), {0.5f, 0.5f}, {0, 0}, {60, 60}), "▶", "▶", 40, colors::kWhite);
    g.three = &group("AdThreeGroup");
    // Each picture sits in the middle of its third of the slot. With a slot 68 wide, w is about
    // 22.7, the places are about 11.3, 34 and 56.7, and each picture is about 18.7 wide, which
    // leaves 4 units between neighbours.
    float w = slot.x / 3.0f;
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject& o = UiObject(prefix + "AdThreeImage" + std::to_string(i + 1), &g.three->transform(), {0, 0.5f},
                                          {w * (static_cast<float>(i) + 0.5f), 0}, {w - 4, slot.y});
        g.threePictures.emplace_back(&AddPicture(o, colors::kWhite));
    }
    return g;
}

// The title and the source line, in a clear group that takes a click as a click on the advert.
struct Texts {
    engine::SceneObject* group;
    engine::TextLabel* title;
    engine::TextLabel* source;
};

// Any view passed here must have a clickNativeTextGroup method, or the template does not compile.
// The labels are returned empty, for the caller to pass on to the view.
template <class View>
Texts TextGroup(engine::SceneObject& card, const std::string& prefix, glm::vec2 at, glm::vec2 size, View& view) {
    engine::SceneObject& texts = UiObject(prefix + "AdTextGroup", &card.transform(), {0.5f, 0.5f}, at, size);
    AddPicture(texts, colors::kBlackClear);
    Bind(texts, view, &View::clickNativeTextGroup);
    engine::TextLabel& title = HostText(UiObject(prefix + "AdTitle", &texts.transform(), {0.5f, 1}, {0, -25}, {size.x, 50}),
                                        20, colors::kTextDark, engine::TextAlignment::UpperLeft);
    title.clipToRect = true;  // the host's titles can be of any length
    engine::TextLabel& source =
        HostText(UiObject(prefix + "AdSourceText", &texts.transform(), {0.5f, 0}, {0, 14}, {size.x, 26}), 16,
                 glm::vec4(0.4f, 0.4f, 0.45f, 1), engine::TextAlignment::MiddleLeft);
    return {&texts, &title, &source};
}

// A close corner: a clear area that asks first, then the small cross that closes. The area
// comes before the cross, so the visible cross stays on top of it.
struct Corner {
    engine::SceneObject* area;
    engine::SceneObject* cross;
};

// The view needs both clickNativeCloseBg and onNativeClose. The prefix here already ends in "Ad",
// so "Icon_Ad" gives "Icon_AdCloseBtn". The inset moves the cross inward from the top right corner
// by the same amount on both axes, hence the two minus signs.
template <class View>
Corner CloseCorner(engine::SceneObject& parent, const std::string& prefix, float area, float cross, float inset,
                   int fontSize, View& view) {
    engine::SceneObject& closeArea = UiObject(prefix + "CloseBtn", &parent.transform(), {1, 1}, {0, 0}, {area, area});
    AddPicture(closeArea, colors::kBlackClear);
    Bind(closeArea, view, &View::clickNativeCloseBg);
    engine::SceneObject& close = UiObject(prefix + "CloseIcon", &parent.transform(), {1, 1}, {-inset, -inset}, {cross, cross});
    AddPicture(close, glm::vec4(0, 0, 0, 0.5f));
    AddText(close, "×", "×", fontSize);
    Bind(close, view, &View::onNativeClose);
    return {&closeArea, &close};
}

void BuildAdvertCard(engine::SceneObject& canvas) {
    auto* view = canvas.AddComponent<game::ADCanvasInfo>();
    // A low banner, narrow enough for the gap between the drive buttons; it moves to the
    // first edge the panel of the moment leaves free.
    engine::SceneObject& card = UiObject("NativeAd", &canvas.transform(), {0.5f, 0}, {0, 42}, {380, 76});
    AddPicture(card, kCard);
    // Each place is an anchor and an offset that points inward by 4 units. They are listed in
    // order of preference: bottom middle, bottom left, bottom right, then the same three along the
    // top. Reordering them changes where the card goes first.
    card.AddComponent<game::AdvertRoom>()->places = {
        {{0.5f, 0}, {0, 4}}, {{0, 0}, {4, 4}}, {{1, 0}, {-4, 4}}, {{0.5f, 1}, {0, -4}}, {{0, 1}, {4, -4}}, {{1, 1}, {-4, -4}}};
    Groups g = PictureGroups(card, "", {42, 0}, {68, 64});
    // All four groups lead to the same click method, so the click works the same whichever kind of
    // picture the advert brings.
    for (engine::SceneObject* group : {g.image, g.small, g.video, g.three}) Bind(*group, *view, &game::ADCanvasInfo::clickNativeBtn);

    Texts texts = TextGroup(card, "", {-8, 0}, {180, 72}, *view);
    engine::SceneObject& tag = UiObject("AdTag", &card.transform(), {0, 0}, {22, 12}, {40, 20});
    AddPicture(tag, glm::vec4(0, 0, 0, 0.45f));
    AddText(tag, "广告", "Ad", 14);

    engine::SceneObject& cta = UiObject("AdBtn", &card.transform(), {1, 0.5f}, {-52, -10}, {86, 36});
    AddPicture(cta, kBlue);
    Bind(cta, *view, &game::ADCanvasInfo::onNativeDownload);
    engine::TextLabel& ctaText = HostText(FullScreen("AdBtnText", &cta.transform()), 20, colors::kWhite,
                                          engine::TextAlignment::MiddleCenter);

    // Made after the texts and the button, so the close corner lies over them wherever they share
    // room.
    Corner close = CloseCorner(card, "Ad", 60, 24, 14, 22, *view);
    card.SetActive(false);

    // The view reaches the parts through these fields alone, so a new part must be assigned here
    // as well as built above.
    view->NativeAd = &card;
    view->AdImageGroup = g.image;
    view->AdImage = g.imagePicture;
    view->AdTextGroup = texts.group;
    view->AdSmallGroup = g.small;
    view->AdSmallImage = g.smallPicture;
    view->AdThreeGroup = g.three;
    view->AdThreeImages = g.threePictures;
    view->AdVideoGroup = g.video;
    view->Advideo = g.videoPicture;
    view->AdCloseBtn = close.area;
    view->AdCloseIcon = close.cross;
    view->AdBtn = &cta;
    view->AdBtnText = &ctaText;
    view->AdSourceText = texts.source;
    view->AdTitle = texts.title;
}

// Unlike the card, this advert has two forms under one group: a wide card with texts and a small
// square. The group and both forms start switched off, so showing either one takes two switches,
// the group and the form itself.
void BuildIconAdvert(engine::SceneObject& canvas) {
    auto* view = canvas.AddComponent<game::ADCanvasIconInfo>();
    using V = game::ADCanvasIconInfo;
    engine::SceneObject& group = FullScreen("Icon_NativeGroup", &canvas.transform());

    engine::SceneObject& card = UiObject("Icon_NativeAd", &group.transform(), {1, 0.5f}, {-200, 0}, {380, 110});
    AddPicture(card, kCard);
    Groups g = PictureGroups(card, "Icon_", {55, 0}, {94, 94});
    for (engine::SceneObject* o : {g.image, g.small, g.video, g.three}) Bind(*o, *view, &V::clickNativeBtn);
    Texts texts = TextGroup(card, "Icon_", {50, 0}, {250, 96}, *view);
    Corner close = CloseCorner(card, "Icon_Ad", 50, 26, 16, 22, *view);
    // The icon advert stays where the host placed it, and waits unseen while that covers a control.
    card.AddComponent<game::AdvertRoom>();
    card.SetActive(false);

    engine::SceneObject& mini = UiObject("Icon_miniAD", &group.transform(), {1, 1}, {-75, -75}, {110, 110});
    engine::Picture& miniImage = AddPicture(mini, colors::kIron);
    Bind(mini, *view, &V::clickNativeBtn);
    AddText(UiObject("Label", &mini.transform(), {0.5f, 0}, {0, 16}, {110, 26}), "广告", "Ad", 18, colors::kTextDark);
    // The small form closes through the same two view methods as the card, so the view has to know
    // for itself which form is open.
    Corner miniClose = CloseCorner(mini, "Icon_miniAd", 40, 24, 12, 20, *view);
    mini.AddComponent<game::AdvertRoom>();
    mini.SetActive(false);
    group.SetActive(false);

    view->Icon_NativeGroup = &group;
    view->Icon_NativeAd = &card;
    view->Icon_AdImageGroup = g.image;
    view->Icon_AdImage = g.imagePicture;
    view->Icon_AdTextGroup = texts.group;
    view->Icon_AdSmallGroup = g.small;
    view->Icon_AdSmallImage = g.smallPicture;
    view->Icon_AdThreeGroup = g.three;
    view->Icon_AdThreeImages = g.threePictures;
    view->Icon_AdVideoGroup = g.video;
    view->Icon_Advideo = g.videoPicture;
    view->Icon_AdCloseBtn = close.area;
    view->Icon_AdCloseIcon = close.cross;
    view->Icon_AdSourceText = texts.source;
    view->Icon_AdTitle = texts.title;
    view->Icon_miniAD = &mini;
    // This is the picture of the small square itself, so an image set on it replaces the plain
    // ground under the label.
    view->Icon_miniAdImage = &miniImage;
    view->Icon_miniAdCloseBtn = miniClose.area;
    view->Icon_miniAdCloseIcon = miniClose.cross;
}

// Makes an empty root for one advert. The builders' sizes are in units of the 1024 by 576
// reference, so changing it rescales both adverts at once.
engine::SceneObject& AdvertCanvas(engine::World& world, const std::string& name, int sortOrder) {
    engine::SceneObject& root = world.CreateObject(name);
    world.KeepAcrossScenes(root);
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->referenceResolution = {1024, 576};
    canvas->matchWidthOrHeight = 1;
    canvas->sortOrder = sortOrder;
    // Called for its effect on the root; the rect it returns is not needed here.
    engine::UiRect::Of(root);
    return root;
}

}  // namespace

// Call it once per world: nothing looks for canvases made earlier, so a second call would add a
// second pair. The sort orders come out as 500 and 501, which puts the icon advert over the card
// where they overlap.
void CreateAdvertCanvases(engine::World& world) {
    BuildAdvertCard(AdvertCanvas(world, "AdvertCanvas", kAdvertSortOrder));
    BuildIconAdvert(AdvertCanvas(world, "IconAdvertCanvas", kAdvertSortOrder + 1));
}

}  // namespace content
