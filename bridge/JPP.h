#pragma once
// The privacy prompt and the health-advice page: the first run asks for acceptance; every run
// shows the health advice with the channel's age mark and registration lines for 1.5 s and
// then loads the start scene.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextLabel.h"

namespace game {

class JPP : public engine::Component {
public:
    static constexpr float kHealthAdviceSeconds = 1.5f;

    engine::Ref<engine::SceneObject> ppView;
    engine::Ref<engine::SceneObject> hdView;
    engine::Ref<engine::Picture> AGE;
    engine::Ref<engine::TextLabel> SCI_author;
    engine::Ref<engine::TextLabel> SCI_number;
    std::vector<std::shared_ptr<const engine::Sprite>> AGEImgArr;  // rating i at i − 1

    void OnStart() override;

    void openGame();
    void showPP();
    void onExit();
    void onEnter();
    void showHealthAdvice();
    void JumpGameScene();
};

}  // namespace game
