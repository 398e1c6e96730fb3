#pragma once
// One skin in the skin shop's list: its price tag and the buy, use and in-use buttons.
#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace game {

class SkinItem : public engine::Component {
public:
    int id = 0;     // also its place in the shop's list
    int price = 0;  // coins
    int state = 0;  // last state shown: 0 not owned, 1 owned, 2 in use
    engine::Ref<engine::SceneObject> priceObj;
    engine::Ref<engine::TextLabel> priceText;
    engine::Ref<engine::Button> buyBtn;
    engine::Ref<engine::Button> UseBtn;
    engine::Ref<engine::Button> UsedBtn;

    void OnStart() override;
    void UpdateState(int s);
};

}  // namespace game
