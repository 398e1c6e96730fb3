#pragma once
// What the stand-in phone draws over the game: the rewarded video (a countdown that succeeds
// when it runs out, or fails when skipped), the interstitial advert, short toasts and the
// privacy-policy viewer. One persistent canvas above every game canvas; countdowns run on real
// time, so they also run while the game's time scale is 0.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class SceneObject;
class World;
class TextLabel;
class ScrollArea;
}  // namespace engine

namespace game {

class HostOverlay : public engine::Component {
public:
    static constexpr int kSortOrder = 1000;  // over every panel and advert canvas

    // The overlay of this world, made (and kept across scenes) on first use.
    static HostOverlay& Get(engine::World& world);

    // A newer video while one runs starts the countdown again; done runs once, with true
    // when the countdown ran out and false when the player skipped.
    void ShowVideo(float seconds, bool chinese, std::function<void(bool)> done);
    void ShowInterstitial(float seconds, bool chinese);
    void ShowToast(const std::string& text, float seconds);
    void ShowPolicy(const std::string& text, bool chinese);

    bool VideoShowing() const;
    bool InterstitialShowing() const;
    bool PolicyShowing() const;
    const std::string& ToastText() const;  // "" when no toast is up

    void OnCreate() override;
    void Update() override;

private:
    void Build();
    void EndVideo(bool success);

    engine::Ref<engine::SceneObject> video_, interstitial_, toast_, policy_;
    engine::Ref<engine::TextLabel> videoTitle_, videoCount_, videoSkip_, adTitle_, adClose_, toastText_;
    engine::Ref<engine::TextLabel> policyTitle_, policyText_, policyClose_;
    engine::Ref<engine::ScrollArea> policyScroll_;
    float videoLeft_ = 0, adLeft_ = 0, toastLeft_ = 0;
    std::function<void(bool)> videoDone_;
    std::string shownToast_;
};

}  // namespace game
