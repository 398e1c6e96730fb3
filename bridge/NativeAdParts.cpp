/*
 * Fills and clears the controls that one native advert is drawn with. A view gathers its controls
 * in NativeAdParts, calls Reset to drop the previous advert, then ShowCreative to turn on one
 * group and start its pictures. Downloads finish later and write straight into the picture
 * controls, so nothing here waits for them.
 */
#include "NativeAdParts.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/net/PictureDownload.h"
#include "platform/ui/UiRect.h"

namespace game::NativeAd {

namespace {

void Hide(engine::SceneObject* o) {
    if (o) o->SetActive(false);
}

// An empty picture control is see-through: the slot under it shows until the picture arrives.
void Clear(engine::Picture* p) {
    if (!p) return;
    p->sprite = nullptr;
    p->color.a = 0;
}

void Clear(engine::TextLabel* t) {
    if (t) t->text.clear();
}

// An empty list and an empty first entry both give "", which callers treat as no picture.
std::string FirstUrl(const QVDNaviteAdItem& item) { return item.imgUrlList.empty() ? "" : item.imgUrlList[0]; }

void ShowGroup(engine::SceneObject* group) {
    if (group) group->SetActive(true);
}

}  // namespace

void Reset(const NativeAdParts& parts) {
    Hide(parts.imageGroup);
    Hide(parts.smallGroup);
    Hide(parts.threeGroup);
    Hide(parts.videoGroup);
    Clear(parts.title);
    Clear(parts.btnText);
    Clear(parts.sourceText);
    Clear(parts.image);
    Clear(parts.smallImage);
    Clear(parts.video);
    // The three-picture group may carry a Picture of its own besides the three controls, and
    // ShowCreative fills that one too.
    if (parts.threeGroup) Clear(parts.threeGroup->GetComponent<engine::Picture>());
    for (const auto& p : parts.threeImages) Clear(p.Get());
}

void PlaceClose(engine::SceneObject* close, const QVDADConfig& config) {
    if (!close) return;
    engine::UiRect& rect = engine::UiRect::Of(*close);
    rect.size = {static_cast<float>(config.closeBtnWidth), static_cast<float>(config.closeBtnHeight)};
    // The config counts y downwards and the rect upwards, so closePosY 20 becomes an offset of
    // -20.
    rect.offset = {static_cast<float>(config.closePosX), -static_cast<float>(config.closePosY)};
    if (auto* picture = close->GetComponent<engine::Picture>()) {
        picture->color = {0.0f, 1.0f, 34.0f / 255.0f, config.isTest ? 120.0f / 255.0f : 0.0f};
    }
}

bool ShowCreative(const NativeAdParts& parts, const QVDNaviteAdItem& item) {
    const std::string url = FirstUrl(item);
    switch (item.creativeType) {
    case 2: case 3: case 4: case 102: case 103: case 104:
        // The refusal comes before the group is shown, so a rejected advert leaves the groups as
        // they were.
        if (url.empty()) return false;
        ShowGroup(parts.imageGroup);
        LoadPicture(url, engine::Ref<engine::Picture>(parts.image));
        return true;
    case 6: case 9: case 106: case 109:
        if (url.empty()) return false;
        ShowGroup(parts.videoGroup);
        LoadPicture(url, engine::Ref<engine::Picture>(parts.video));
        return true;
    case 7: case 107:
        ShowGroup(parts.smallGroup);
        // The small picture is optional: its group is shown even without a URL.
        if (!url.empty()) LoadPicture(url, engine::Ref<engine::Picture>(parts.smallImage));
        return true;
    case 8: case 108:
        // Only an empty list is refused here. An empty entry passes, and LoadPicture then skips
        // it, leaving its control unfilled.
        if (item.imgUrlList.empty()) return false;
        ShowGroup(parts.threeGroup);
        if (parts.threeGroup) {
            LoadPicture(url, engine::Ref<engine::Picture>(parts.threeGroup->GetComponent<engine::Picture>()));
        }
        // Stops at the shorter list: five URLs with three controls start three downloads, and two
        // URLs leave the third control untouched.
        for (size_t i = 0; i < item.imgUrlList.size() && i < parts.threeImages.size(); ++i) {
            LoadPicture(item.imgUrlList[i], parts.threeImages[i]);
        }
        return true;
    default:
        return true;  // 5, 105 and the rest: text only
    }
}

void LoadPicture(const std::string& url, engine::Ref<engine::Picture> target) {
    if (url.empty() || !target) return;
    engine::Log::Info("开始加载图片");
    engine::Log::Info("请求中");
    // The picture arrives at a frame of the world its view lives in.
    target->world().Part<engine::PictureDownload>().Start(url, [target](const engine::PictureResult& result) {
        engine::Log::Info("请求完毕");
        if (!result.picture) {
            engine::Log::Error(result.error);
            return;
        }
        if (engine::Picture* picture = target.Get()) {
            picture->sprite = result.picture;
            // Clear set the alpha to 0, so without this line the new picture would stay invisible.
            picture->color.a = 1;
        }
        engine::Log::Info("图片加载完成");
    });
}

}  // namespace game::NativeAd
