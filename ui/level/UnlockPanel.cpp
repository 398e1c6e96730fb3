/*
 * Asks for a rewarded video and, once it succeeds, raises the unlocked count and reopens the level
 * list's buttons to match. The answer comes back through callbacks that hold the world and not the
 * panel, so they look up what they need when they run.
 */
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
        close->onClick.AddListener([this] {
            world().Part<UIManager>().HidePanel<UnlockPanel>();
            BKMusic::Click(world());
        });
    }
    if (engine::Button* unlock = unLockBtn.Get()) {
        unlock->onClick.AddListener([this] {
            BKMusic::Click(world());
            UnLock();
        });
    }
}

void UnlockPanel::ShowPanel() {
    BasePanel::ShowPanel();
    AdShow::AdCom(world());
}

void UnlockPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome(world());
}

void UnlockPanel::UnLock() {
    // The callback captures only the world: the video's answer may come when this panel is no
    // longer there.
    ClientIdeSystem::Request(world(), ClientIde::Video, "unLock", true, [&world = world()](bool success) {
        if (success) {
            // The count is raised inside the save, and the buttons, the panel and the message
            // follow in the second function, since SetUnLockingStatus reads the new count.
            SaveAction(world, nullptr, [&world] { world.Part<BrawnManager>().NextLevel(); }, [&world] {
                // Without a level select there are no buttons to refresh; the rest goes on.
                if (LevelPanel* levels = world.Part<UIManager>().GetPanel<LevelPanel>()) levels->SetUnLockingStatus();
                world.Part<UIManager>().HidePanel<UnlockPanel>();
                AdShow::AdAlert(world, "恭喜成功解锁下一关卡!", "Congratulations on successfully unlocking the next level!");
            });
        } else {
            AdShow::AdAlert(world, "解锁关卡失败!", "Unlock level failed!");
        }
    });
}

}  // namespace game
