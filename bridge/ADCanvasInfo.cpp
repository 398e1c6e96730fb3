/*
 * Fills a scene's advert view from a record and sends showing, clicks, downloads and closing back
 * as requests tied to the advert's id. A record passes through reset, checks, texts, close button
 * and creative before the view is activated and adId is stored. Background and text taps are
 * forwarded to the click handler only when the record's config allowed them.
 */
#include "ADCanvasInfo.h"

#include "AdvertRoom.h"
#include "ClientIdeSystem.h"
#include "platform/core/Log.h"
#include "platform/json/OutsideJson.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UserInterface.h"

namespace game {

void ADCanvasInfo::OnStart() {
    auto* canvas = sceneObject().GetComponent<engine::Canvas>();
    if (!canvas) return;
    glm::vec2 screen = world().Part<engine::UserInterface>().ScreenSize();
    // A square screen takes the second branch, the portrait layout.
    if (screen.x > screen.y) {
        canvas->referenceResolution = {1024, 576};
        canvas->matchWidthOrHeight = 1;
    } else {
        canvas->referenceResolution = {576, 1024};
        canvas->matchWidthOrHeight = 0;
    }
}

NativeAdParts ADCanvasInfo::Parts() const {
    NativeAdParts p;
    p.imageGroup = AdImageGroup.Get();
    p.image = AdImage.Get();
    p.smallGroup = AdSmallGroup.Get();
    p.smallImage = AdSmallImage.Get();
    p.threeGroup = AdThreeGroup.Get();
    p.threeImages = AdThreeImages;
    p.videoGroup = AdVideoGroup.Get();
    p.video = Advideo.Get();
    p.btnText = AdBtnText.Get();
    p.sourceText = AdSourceText.Get();
    p.title = AdTitle.Get();
    return p;
}

void ADCanvasInfo::infoNative() {
    // Before "::" the compiler looks only for namespaces and types, so this reaches the NativeAd
    // helpers although a member of this class has the same name. Without "::", as in the SetActive
    // calls, the name means the member.
    NativeAd::Reset(Parts());
    AdTextGroupBtn = false;
    AdCloseIconBtn = false;
}

void ADCanvasInfo::showNativeAD(const QVDNaviteAdData& record) {
    // Also turns both tap flags off, so a record refused below leaves background and text taps
    // without effect.
    infoNative();
    engine::Log::Info(engine::JsonShort(ToJson(record), 2000) + "=================>>>>>>>>>>>");
    if (record.code != 200) return;
    if (record.adList.empty()) {
        engine::Log::Error("native advert with code 200 but no advert in its list");
        return;
    }
    const QVDNaviteAdItem& item = record.adList.front();
    if (engine::TextLabel* t = AdSourceText.Get()) t->text = item.source;
    if (engine::TextLabel* t = AdBtnText.Get()) t->text = item.clickBtnTxt;
    if (engine::TextLabel* t = AdTitle.Get()) t->text = item.title;
    engine::Log::Info(ToJson(record.config).dump() + "============>希纳是");
    NativeAd::PlaceClose(AdCloseBtn.Get(), record.config);
    AdTextGroupBtn = record.config.isTextBtn;
    AdCloseIconBtn = record.config.closeBgBtn;
    // Nothing is activated, stored or reported when the creative cannot be shown, so adId changes
    // only for an advert that reaches the screen.
    if (!NativeAd::ShowCreative(Parts(), item)) return;
    engine::SetActive(NativeAd, true);
    adId = item.adId;
    // The id is captured by value, which ties the report to this advert even if another record
    // replaces adId first.
    AdvertRoom::WhenSeen(NativeAd.Get(), [&world = world(), id = adId] { ClientIdeSystem::Request(world, "reportAdShow", id); });
}

void ADCanvasInfo::clickNativeBtn() {
    engine::Log::Info("点击广告");
    if (!adId.empty()) ClientIdeSystem::Request(world(), "reportAdClick", adId);
}

void ADCanvasInfo::onNativeDownload() {
    engine::Log::Info("点击下载按钮");
    if (!adId.empty()) ClientIdeSystem::Request(world(), "startDownload", adId);
}

void ADCanvasInfo::onNativeClose() {
    engine::Log::Info("关闭广告");
    engine::SetActive(NativeAd, false);
    // The reset does not touch adId, so the request below still carries the id of the advert being
    // closed.
    infoNative();
    ClientIdeSystem::Request(world(), "reportAdclose", adId);
}

// Hides and resets like onNativeClose but sends no close report.
void ADCanvasInfo::onCallNativeClose() {
    engine::SetActive(NativeAd, false);
    infoNative();
}

void ADCanvasInfo::clickNativeCloseBg() {
    engine::Log::Info("点击关闭");
    if (AdCloseIconBtn) clickNativeBtn();
}

void ADCanvasInfo::clickNativeTextGroup() {
    engine::Log::Info("点击文字");
    if (AdTextGroupBtn) clickNativeBtn();
}

}  // namespace game
