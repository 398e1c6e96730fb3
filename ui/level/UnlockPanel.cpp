#include "UnlockPanel.h"

#include "LevelPanel.h"
#include "audio/BKMusic.h"
#include "bridge/AdShow.h"
#include "bridge/ClientIde.h"
#include "bridge/ClientIdeSystem.h"
#include "progress/BrawnManager.h"
#include "ui/framework/SaveAction.h"
#include "ui/framework/UIManager.h"

namespace game {

void UnlockPanel::Init() {
    if (engine::Button* close = closeBtn.Get()) {
        close->onClick.AddListener([] {
            UIManager::Instance().HidePanel<UnlockPanel>();
            BKMusic::Click();
        });
    }
    if (engine::Button* unlock = unLockBtn.Get()) {
        unlock->onClick.AddListener([this] {
            BKMusic::Click();
            UnLock();
        });
    }
}

void UnlockPanel::ShowPanel() {
    BasePanel::ShowPanel();
    AdShow::AdCom();
}

void UnlockPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome();
}

void UnlockPanel::UnLock() {
    ClientIdeSystem::Request(ClientIde::Video, "unLock", true, [](bool success) {
        if (success) {
            SaveAction(nullptr, [] { BrawnManager::Instance().NextLevel(); }, [] {
                if (LevelPanel* levels = UIManager::Instance().GetPanel<LevelPanel>()) levels->SetUnLockingStatus();
                UIManager::Instance().HidePanel<UnlockPanel>();
                AdShow::AdAlert("恭喜成功解锁下一关卡!", "Congratulations on successfully unlocking the next level!");
            });
        } else {
            AdShow::AdAlert("解锁关卡失败!", "Unlock level failed!");
        }
    });
}

}  // namespace game
