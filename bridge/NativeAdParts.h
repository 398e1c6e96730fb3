#pragma once
// What the in-game and the icon advert views share: the groups and controls one advert is
// drawn with, its reset, the close control, the table of creative types and the picture
// download. Each view names its own fields; it hands them over here as one set.
#include <string>
#include <vector>

#include "QVDNaviteAdData.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Picture.h"
#include "platform/ui/TextLabel.h"

namespace game {

struct NativeAdParts {
    engine::SceneObject* imageGroup = nullptr;
    engine::Picture* image = nullptr;
    engine::SceneObject* smallGroup = nullptr;
    engine::Picture* smallImage = nullptr;
    engine::SceneObject* threeGroup = nullptr;
    std::vector<engine::Ref<engine::Picture>> threeImages;
    engine::SceneObject* videoGroup = nullptr;
    engine::Picture* video = nullptr;
    engine::TextLabel* btnText = nullptr;
    engine::TextLabel* sourceText = nullptr;
    engine::TextLabel* title = nullptr;
};

namespace NativeAd {

// Hides the picture groups, empties the texts and takes every picture away.
void Reset(const NativeAdParts& parts);
// Size, position (y counted downwards) and colour of a close control from the config; the
// control is see-through outside test mode.
void PlaceClose(engine::SceneObject* close, const QVDADConfig& config);
// Shows the picture group of the creative type and starts its downloads; false when the
// advert must not be shown (a picture type without its picture URL).
bool ShowCreative(const NativeAdParts& parts, const QVDNaviteAdItem& item);
// Fetches the picture for the control; it is filled when the download ends, also after the
// advert was closed, and left as it is on an error.
void LoadPicture(const std::string& url, engine::Ref<engine::Picture> target);

}  // namespace NativeAd

}  // namespace game
