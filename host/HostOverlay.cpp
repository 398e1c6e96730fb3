/*
 * Draws four panels over the game: video, interstitial, policy and toast. Build makes them once
 * and hides them; the Show functions then fill in the texts, set the time left and activate a
 * panel, and Update counts the timed ones down and hides them. Whether a panel is active is the
 * only record of whether it is showing, so a time left means nothing while its panel is hidden.
 * Only the video reports a result, and both of its endings go through EndVideo.
 */
#include "HostOverlay.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/PerWorld.h"
#include "platform/core/World.h"
#include "platform/ui/Builders.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Picture.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextLayout.h"

namespace game {

namespace {

using engine::AddLabel;
using engine::AddPicture;
using engine::FullScreen;
using engine::UiObject;

constexpr glm::vec4 kShade{0.02f, 0.02f, 0.04f, 0.93f};
constexpr glm::vec4 kCard{0.95f, 0.95f, 0.97f, 1.0f};
constexpr glm::vec4 kInk{0.10f, 0.10f, 0.12f, 1.0f};
constexpr glm::vec4 kKey{0.16f, 0.55f, 0.95f, 1.0f};
// The overlay of each world.
constexpr engine::PerWorld<HostOverlay> current{};
constexpr glm::vec4 kWhite{1, 1, 1, 1};

// A button with a caption; returns the caption so the language can change it.
engine::TextLabel& Key(const std::string& name, engine::SceneObject& parent, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size, std::function<void()> onClick) {
    engine::SceneObject& o = UiObject(name, &parent.transform(), anchor, position, size);
    AddPicture(o, kKey);
    auto* button = o.AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(onClick));
    button->backKey = true;  // every key of the overlays closes what it stands on
    // The caption is a child that fills the button, so it follows the button's size.
    return AddLabel(FullScreen("Text", &o.transform()), 30, kWhite);
}

}  // namespace

// Looks the overlay up by world, so two worlds do not share one. The root object is kept across
// scenes, which lets the stored entry serve later scenes too.
HostOverlay& HostOverlay::Get(engine::World& world) {
    if (HostOverlay* o = current.In(world)) return *o;
    engine::SceneObject& root = world.CreateObject("HostOverlay");
    world.KeepAcrossScenes(root);
    HostOverlay* overlay = root.AddComponent<HostOverlay>();
    current.Set(world, overlay);
    return *overlay;
}

void HostOverlay::OnCreate() {
    auto* canvas = sceneObject().AddComponent<engine::Canvas>();
    canvas->sortOrder = kSortOrder;
    canvas->matchWidthOrHeight = 0.5f;
    engine::UiRect::Of(sceneObject());
    Build();
}

// Must run before any Show function, since those use the stored references without testing them.
// Each panel is switched off as soon as it is filled, so nothing appears until it is asked for.
void HostOverlay::Build() {
    engine::SceneObject& root = sceneObject();

    engine::SceneObject& video = FullScreen("HostVideo", &root.transform());
    AddPicture(video, kShade);
    videoTitle_ = &AddLabel(UiObject("Title", &video.transform(), {0.5f, 0.7f}, {0, 0}, {1000, 80}), 44, kWhite);
    videoCount_ = &AddLabel(UiObject("Countdown", &video.transform(), {0.5f, 0.5f}, {0, 0}, {400, 160}), 120, glm::vec4(0.96f, 0.73f, 0.10f, 1));
    // Skipping ends the video with false, while the countdown in Update ends it with true.
    videoSkip_ = &Key("HostVideoSkip", video, {1, 1}, {-130, -60}, {200, 70}, [this] { EndVideo(false); });
    video.SetActive(false);
    video_ = &video;

    engine::SceneObject& ad = FullScreen("HostInterstitial", &root.transform());
    AddPicture(ad, kShade);
    engine::SceneObject& card = UiObject("Card", &ad.transform(), {0.5f, 0.5f}, {0, 0}, {760, 420});
    AddPicture(card, kCard);
    adTitle_ = &AddLabel(UiObject("Title", &card.transform(), {0.5f, 0.5f}, {0, 20}, {700, 200}), 40, kInk);
    // Closing only hides the panel, with nothing reported. The time left over is overwritten by
    // the next ShowInterstitial.
    adClose_ = &Key("HostInterstitialClose", card, {1, 1}, {-70, -45}, {120, 60}, [this] {
        engine::SetActive(interstitial_, false);
    });
    ad.SetActive(false);
    interstitial_ = &ad;

    engine::SceneObject& policy = FullScreen("HostPolicy", &root.transform());
    AddPicture(policy, kShade);
    engine::SceneObject& sheet = UiObject("Sheet", &policy.transform(), {0.5f, 0.5f}, {0, 0}, {1000, 640});
    AddPicture(sheet, kCard);
    policyTitle_ = &AddLabel(UiObject("Title", &sheet.transform(), {0.5f, 1}, {0, -45}, {900, 60}), 36, kInk);
    engine::SceneObject& view = UiObject("HostPolicyView", &sheet.transform(), {0.5f, 0.5f}, {0, -10}, {920, 460});
    AddPicture(view, glm::vec4(1, 1, 1, 1));
    engine::SceneObject& content = UiObject("Content", &view.transform(), {0.5f, 1}, {0, 0}, {900, 460});
    // With anchor and pivot both at the top edge, the content hangs from the top of the view and
    // grows downwards when ShowPolicy makes it taller.
    engine::UiRect::Of(content).pivot = {0.5f, 1};
    policyText_ = &AddLabel(FullScreen("Text", &content.transform()), 24, kInk);
    policyText_.Get()->alignment = engine::TextAlignment::UpperLeft;
    policyScroll_ = view.AddComponent<engine::ScrollArea>();
    policyScroll_.Get()->content = &engine::UiRect::Of(content);
    policyClose_ = &Key("HostPolicyClose", sheet, {0.5f, 0}, {0, 50}, {240, 64}, [this] {
        engine::SetActive(policy_, false);
    });
    policy.SetActive(false);
    policy_ = &policy;

    // Toasts never catch a finger: the game under them stays usable.
    engine::SceneObject& toast = UiObject("HostToast", &root.transform(), {0.5f, 0.32f}, {0, 0}, {900, 80});
    AddPicture(toast, glm::vec4(0, 0, 0, 0.8f)).hitTestable = false;
    toastText_ = &AddLabel(FullScreen("Text", &toast.transform()), 30, kWhite);
    toast.SetActive(false);
    toast_ = &toast;
}

void HostOverlay::ShowVideo(float seconds, bool chinese, std::function<void(bool)> done) {
    videoDone_ = std::move(done);
    // A negative length counts as 0, which shows "0" and ends as watched on the next update.
    videoLeft_ = std::max(seconds, 0.0f);
    videoTitle_.Get()->text = chinese ? "激励视频广告" : "Rewarded video";
    videoSkip_.Get()->text = chinese ? "跳过" : "Skip";
    // Rounded up, so a started second still counts: 2.4 seconds left shows "3", and "1" stays
    // until the time is used up. It is set here so that the last video's number does not appear
    // first.
    videoCount_.Get()->text = std::to_string(static_cast<int>(std::ceil(videoLeft_)));
    video_.Get()->SetActive(true);
}

void HostOverlay::ShowInterstitial(float seconds, bool chinese) {
    adLeft_ = std::max(seconds, 0.0f);
    adTitle_.Get()->text = chinese ? "插屏广告\n(桌面主机的示例)" : "Interstitial advert\n(the desktop host's sample)";
    adClose_.Get()->text = chinese ? "关闭" : "Close";
    interstitial_.Get()->SetActive(true);
}

// A new toast replaces the text of one still showing and starts its time afresh; toasts do not
// queue.
void HostOverlay::ShowToast(const std::string& text, float seconds) {
    toastLeft_ = std::max(seconds, 0.0f);
    toastText_.Get()->text = text;
    shownToast_ = text;
    toast_.Get()->SetActive(true);
}

void HostOverlay::ShowPolicy(const std::string& text, bool chinese) {
    policyTitle_.Get()->text = chinese ? "隐私政策" : "Privacy policy";
    policyClose_.Get()->text = chinese ? "我知道了" : "Close";
    policyText_.Get()->text = text;
    engine::UiRect& content = *policyScroll_.Get()->content.Get();
    // The estimate uses the content's width of 900 and the label's own font size, so these must
    // stay in step with Build. The view's height of 460 is the minimum: an estimate of 300 gives
    // 460, while 1200 stays 1200 and leaves 740 to scroll.
    content.size.y = std::max(460.0f, engine::EstimateTextHeight(text, 900, policyText_.Get()->fontSize));
    policy_.Get()->SetActive(true);
    // The scroll area keeps its place between openings, so it is set again each time. This follows
    // the new height because a normalized position is a share of the scrollable length.
    policyScroll_.Get()->SetVerticalNormalizedPosition(1.0f);
}

bool HostOverlay::VideoShowing() const { return video_ && video_.Get()->ActiveSelf(); }
bool HostOverlay::InterstitialShowing() const { return interstitial_ && interstitial_.Get()->ActiveSelf(); }
bool HostOverlay::PolicyShowing() const { return policy_ && policy_.Get()->ActiveSelf(); }
const std::string& HostOverlay::ToastText() const {
    // Gives the function something lasting to refer to when no toast is up, since it returns a
    // reference.
    static const std::string none;
    return toast_ && toast_.Get()->ActiveSelf() ? shownToast_ : none;
}

void HostOverlay::EndVideo(bool success) {
    // Makes a second ending do nothing, so a skip and a countdown that ends in the same frame
    // report only once.
    if (!VideoShowing()) return;
    video_.Get()->SetActive(false);
    // The panel is hidden and the callback taken out of the member before it is called, so the
    // callback may start another video; clearing the member afterwards would wipe out that video's
    // callback.
    auto done = std::move(videoDone_);
    videoDone_ = nullptr;
    if (done) done(success);
}

void HostOverlay::Update() {
    float dt = world().time().RealFrameSeconds();
    if (VideoShowing()) {
        // Tested before the time is subtracted, so the panel stays for one more update after
        // reaching zero. With 1 second left and frames of 0.5, two updates bring it to 0 and the
        // third ends it.
        if (videoLeft_ <= 0) {
            EndVideo(true);
        } else {
            videoCount_.Get()->text = std::to_string(static_cast<int>(std::ceil(videoLeft_)));
            videoLeft_ -= dt;
        }
    }
    if (InterstitialShowing()) {
        // Here the subtraction comes first, so the panel closes in the same update in which its
        // time runs out.
        adLeft_ -= dt;
        if (adLeft_ <= 0) interstitial_.Get()->SetActive(false);
    }
    if (toast_ && toast_.Get()->ActiveSelf()) {
        toastLeft_ -= dt;
        if (toastLeft_ <= 0) toast_.Get()->SetActive(false);
    }
}

}  // namespace game
