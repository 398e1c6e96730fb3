#pragma once
// The policy text viewer: asks the host for the text and shows it scrolled to its top.
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/TextLabel.h"

namespace game {

class JPPDetails : public engine::Component {
public:
    engine::Ref<engine::TextLabel> contetText;
    engine::Ref<engine::SceneObject> View;
    engine::Ref<engine::ScrollArea> scrollView;

    void show();
    void hide();
};

}  // namespace game
