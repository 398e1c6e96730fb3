#pragma once
// The native advert the game draws itself in a scene, from the record the host sends, with
// its reports of showing, clicking, downloading and closing.
#include <string>
#include <vector>

#include "NativeAdParts.h"
#include "QVDNaviteAdData.h"
#include "platform/core/Component.h"

namespace game {

class ADCanvasInfo : public engine::Component {
public:
    engine::Ref<engine::SceneObject> NativeAd;
    engine::Ref<engine::SceneObject> AdImageGroup;
    engine::Ref<engine::Picture> AdImage;
    engine::Ref<engine::SceneObject> AdTextGroup;
    engine::Ref<engine::SceneObject> AdSmallGroup;
    engine::Ref<engine::Picture> AdSmallImage;
    engine::Ref<engine::SceneObject> AdThreeGroup;
    std::vector<engine::Ref<engine::Picture>> AdThreeImages;
    engine::Ref<engine::SceneObject> AdVideoGroup;
    engine::Ref<engine::Picture> Advideo;
    engine::Ref<engine::SceneObject> AdCloseBtn;
    engine::Ref<engine::SceneObject> AdCloseIcon;
    engine::Ref<engine::SceneObject> AdBtn;
    engine::Ref<engine::TextLabel> AdBtnText;
    engine::Ref<engine::TextLabel> AdSourceText;
    engine::Ref<engine::TextLabel> AdTitle;
    bool AdTextGroupBtn = false;
    bool AdCloseIconBtn = false;
    std::string adId;
    int num = 0;

    // The canvas follows the screen's shape: 1024 × 576 matched by height when it is wider
    // than high, else 576 × 1024 matched by width.
    void OnStart() override;

    void showNativeAD(const QVDNaviteAdData& record);
    void infoNative();
    void clickNativeBtn();
    void onNativeDownload();
    void onNativeClose();
    void onCallNativeClose();
    void clickNativeCloseBg();
    void clickNativeTextGroup();

private:
    NativeAdParts Parts() const;
};

}  // namespace game
