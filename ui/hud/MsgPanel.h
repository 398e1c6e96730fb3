#pragma once
// A one-button notice. After the out-of-fuel message its OK hands the level to the worker.
#include "machines/LevelFlow.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "ui/framework/BasePanel.h"

namespace game {

class MsgPanel : public BasePanel {
public:
    static constexpr const char* PanelName = "MsgPanel";

    engine::Ref<engine::TextLabel> message;
    engine::Ref<engine::Button> okBtm;
    engine::Ref<GameMangere> gameMangere;
    bool peopleWalkBool = false;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;

    void peopleWalkBoolChaneg() { peopleWalkBool = true; }
    void Ok();

private:
    // The manager of `gameMangere`, as this panel uses it.
    engine::Ref<LevelFlow> flow_;
};

}  // namespace game
