#pragma once
// The icon advert view: the same advert drawn small, placed by the record's anchor and
// offsets, or as a mini icon.
#include <string>
#include <vector>

#include "NativeAdParts.h"
#include "QVDNaviteAdData.h"
#include "platform/core/Component.h"
#include "platform/ui/UiRect.h"

namespace game {

class ADCanvasIconInfo : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Icon_NativeGroup;
    engine::Ref<engine::SceneObject> Icon_NativeAd;
    engine::Ref<engine::SceneObject> Icon_AdImageGroup;
    engine::Ref<engine::Picture> Icon_AdImage;
    engine::Ref<engine::SceneObject> Icon_AdTextGroup;
    engine::Ref<engine::SceneObject> Icon_AdSmallGroup;
    engine::Ref<engine::Picture> Icon_AdSmallImage;
    engine::Ref<engine::SceneObject> Icon_AdThreeGroup;
    std::vector<engine::Ref<engine::Picture>> Icon_AdThreeImages;
    engine::Ref<engine::SceneObject> Icon_AdVideoGroup;
    engine::Ref<engine::Picture> Icon_Advideo;
    engine::Ref<engine::SceneObject> Icon_AdCloseBtn;
    engine::Ref<engine::SceneObject> Icon_AdCloseIcon;
    engine::Ref<engine::SceneObject> Icon_AdBtn;
    engine::Ref<engine::TextLabel> Icon_AdBtnText;
    engine::Ref<engine::TextLabel> Icon_AdSourceText;
    engine::Ref<engine::TextLabel> Icon_AdTitle;
    engine::Ref<engine::SceneObject> Icon_miniAD;
    engine::Ref<engine::Picture> Icon_miniAdImage;
    engine::Ref<engine::SceneObject> Icon_miniAdCloseBtn;
    engine::Ref<engine::SceneObject> Icon_miniAdCloseIcon;
    bool AdTextGroupBtn = false;
    bool AdCloseIconBtn = false;
    std::string adId;

    void showNativeAD(const QVDNaviteAdData& record);
    void infoNative();
    void clickNativeBtn();
    void onNativeDownload();
    void onNativeClose();
    void onCallNativeClose();
    void clickNativeCloseBg();
    void clickNativeTextGroup();
    // Anchors the rectangle at the side the record names, offset inwards, kept on the screen.
    void positionAssay(engine::UiRect& rect, const QVDIconAd& icon);
    void setIconShow(bool show);

private:
    NativeAdParts Parts() const;
};

}  // namespace game
