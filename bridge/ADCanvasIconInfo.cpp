/*
 * Turns an advert record into either a mini icon or a full small creative, and sends the player's
 * actions on it back as requests with an "icon_" prefix. Showing starts from a reset, fills the
 * texts and positions, picks one of the two forms, and only then stores adId, which the later
 * click, download and close requests carry. Two flags copied from the record decide whether taps
 * on the background or the text count as clicks.
 */
#include "ADCanvasIconInfo.h"

#include <algorithm>

#include "AdvertRoom.h"
#include "ClientIdeSystem.h"
#include "platform/core/Log.h"
#include "platform/json/OutsideJson.h"
#include "platform/ui/UserInterface.h"

namespace game {

// Collects the scene references into the plain bundle that the NativeAd helpers take, so the same
// helpers serve this view and the larger one. It is rebuilt on every call, so no pointer from
// Get() is kept between calls.
NativeAdParts ADCanvasIconInfo::Parts() const {
    NativeAdParts p;
    p.imageGroup = Icon_AdImageGroup.Get();
    p.image = Icon_AdImage.Get();
    p.smallGroup = Icon_AdSmallGroup.Get();
    p.smallImage = Icon_AdSmallImage.Get();
    p.threeGroup = Icon_AdThreeGroup.Get();
    p.threeImages = Icon_AdThreeImages;
    p.videoGroup = Icon_AdVideoGroup.Get();
    p.video = Icon_Advideo.Get();
    p.btnText = Icon_AdBtnText.Get();
    p.sourceText = Icon_AdSourceText.Get();
    p.title = Icon_AdTitle.Get();
    return p;
}

// Clears the creative and both tap flags but leaves adId alone, which is why onNativeClose can
// still report the id after calling this. The mini picture is cleared separately because Parts()
// does not include it.
void ADCanvasIconInfo::infoNative() {
    NativeAd::Reset(Parts());
    if (engine::Picture* mini = Icon_miniAdImage.Get()) mini->sprite = nullptr;
    AdTextGroupBtn = false;
    AdCloseIconBtn = false;
}

// Half the size is added to the margin so that the margin counts from the rectangle's edge. With a
// 100-wide rectangle, "left" and 20 give x = 50 + 20 = 70 from anchor 0, and "right" gives -70
// from anchor 1. Any other word means the centre, with the number used as a plain signed offset.
// Vertically up is positive, so "top" gives the negative offset.
void ADCanvasIconInfo::positionAssay(engine::UiRect& rect, const QVDIconAd& icon) {
    glm::vec2 half = rect.size * 0.5f;
    float h = static_cast<float>(icon.horizontal_num);
    float v = static_cast<float>(icon.vertical_num);
    float x = icon.horizontal == "left" ? half.x + h : icon.horizontal == "right" ? -(half.x + h) : h;
    float y = icon.vertical == "top" ? -(half.y + v) : icon.vertical == "bottom" ? half.y + v : v;
    float ax = icon.horizontal == "left" ? 0.0f : icon.horizontal == "right" ? 1.0f : 0.5f;
    float ay = icon.vertical == "top" ? 1.0f : icon.vertical == "bottom" ? 0.0f : 0.5f;
    rect.anchorMin = rect.anchorMax = {ax, ay};
    glm::vec2 screen = rect.world().Part<engine::UserInterface>().ScreenSize();
    // Limits the distance on either side of the anchor while keeping its sign: on a 1024-wide
    // screen with half.x = 50, an x of 2000 becomes 974 and -2000 becomes -974.
    auto clamp = [](float value, float limit) { return value > 0 ? std::min(value, limit) : std::max(value, -limit); };
    rect.offset = {clamp(x, screen.x - half.x), clamp(y, screen.y - half.y)};
}

void ADCanvasIconInfo::showNativeAD(const QVDNaviteAdData& record) {
    // The reset comes before the checks, so a refused record still clears the previous creative.
    infoNative();
    engine::Log::Info(engine::JsonShort(ToJson(record), 2000) + "=================>>>>>>>>>>>");
    if (record.code != 200) return;
    if (record.adList.empty()) {
        engine::Log::Error("icon advert with code 200 but no advert in its list");
        return;
    }
    const QVDNaviteAdItem& item = record.adList.front();
    if (engine::TextLabel* t = Icon_AdSourceText.Get()) t->text = item.source;
    if (engine::TextLabel* t = Icon_AdTitle.Get()) t->text = item.title;
    if (engine::SceneObject* ad = Icon_NativeAd.Get()) positionAssay(engine::UiRect::Of(*ad), record.icon);
    if (engine::SceneObject* mini = Icon_miniAD.Get()) positionAssay(engine::UiRect::Of(*mini), record.icon);
    AdTextGroupBtn = record.config.isTextBtn;
    AdCloseIconBtn = record.config.closeBgBtn;
    // Type 2 is the mini icon, which needs just the first picture of the list; every other type
    // goes through ShowCreative and stops here if that fails, before anything is activated or adId
    // changes.
    if (record.icon.type == 2) {
        NativeAd::PlaceClose(Icon_miniAdCloseBtn.Get(), record.config);
        const std::string url = item.imgUrlList.empty() ? "" : item.imgUrlList[0];
        if (!url.empty()) NativeAd::LoadPicture(url, Icon_miniAdImage);
        engine::SetActive(Icon_NativeAd, false);
        engine::SetActive(Icon_miniAD, true);
    } else {
        NativeAd::PlaceClose(Icon_AdCloseBtn.Get(), record.config);
        if (!NativeAd::ShowCreative(Parts(), item)) return;
        engine::SetActive(Icon_miniAD, false);
        engine::SetActive(Icon_NativeAd, true);
    }
    engine::SetActive(Icon_NativeGroup, true);
    adId = item.adId;
    engine::SceneObject* shown = record.icon.type == 2 ? Icon_miniAD.Get() : Icon_NativeAd.Get();
    // The callback holds its own copy of the id, so a later record that changes adId cannot alter
    // which advert this showing is reported for.
    AdvertRoom::WhenSeen(shown, [&world = world(), id = adId] { ClientIdeSystem::Request(world, "icon_reportAdShow", id); });
}

void ADCanvasIconInfo::clickNativeBtn() {
    engine::Log::Info("点击广告");
    if (!adId.empty()) ClientIdeSystem::Request(world(), "icon_reportAdClick", adId);
}

void ADCanvasIconInfo::onNativeDownload() {
    engine::Log::Info("点击下载按钮");
    if (!adId.empty()) ClientIdeSystem::Request(world(), "icon_startDownload", adId);
}

void ADCanvasIconInfo::onNativeClose() {
    engine::Log::Info("关闭广告");
    engine::SetActive(Icon_NativeGroup, false);
    infoNative();
    ClientIdeSystem::Request(world(), "icon_reportAdclose", adId);
}

// Closes the view without sending a close report, unlike onNativeClose.
void ADCanvasIconInfo::onCallNativeClose() {
    engine::SetActive(Icon_NativeGroup, false);
    infoNative();
}

void ADCanvasIconInfo::clickNativeCloseBg() {
    engine::Log::Info("点击关闭");
    if (AdCloseIconBtn) clickNativeBtn();
}

void ADCanvasIconInfo::clickNativeTextGroup() {
    engine::Log::Info("点击文字");
    if (AdTextGroupBtn) clickNativeBtn();
}

void ADCanvasIconInfo::setIconShow(bool show) { engine::SetActive(Icon_NativeGroup, show); }

}  // namespace game
