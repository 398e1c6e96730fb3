#pragma once
// The privacy scene's entry that the host bridge drives: back into the privacy scene, or on
// to the start scene.
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace game {

inline constexpr const char* kPrivacySceneName = "JPrivacyPolicy";
inline constexpr const char* kAgreed = "Agreed";  // under ProgressKeys::PrivacyPolicy

class JPrivacyPolicy : public engine::Component {
public:
    engine::Ref<engine::SceneObject> view;  // not used by the behaviour

    void showPPScene();
    void openGame();
    void showPP();
    void onExit();
    void onEnter();

    static void LoadPrivacyScene(engine::World& world);
    static void LoadStartScene(engine::World& world);  // build index 1
};

}  // namespace game
