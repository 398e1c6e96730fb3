#include "JPrivacyPolicy.h"

#include "ClientIde.h"
#include "ClientIdeSystem.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "progress/ProgressKeys.h"

namespace game {

void JPrivacyPolicy::LoadPrivacyScene() { engine::Scenes::Load(kPrivacySceneName); }
void JPrivacyPolicy::LoadStartScene() { engine::Scenes::Load(1); }

void JPrivacyPolicy::showPPScene() { LoadPrivacyScene(); }
void JPrivacyPolicy::openGame() { LoadStartScene(); }
void JPrivacyPolicy::showPP() { ClientIdeSystem::Request(ClientIde::Yscl); }
void JPrivacyPolicy::onExit() { ClientIdeSystem::Request(ClientIde::Quit); }

void JPrivacyPolicy::onEnter() {
    world().Part<engine::Store>().Current().SetString(ProgressKeys::PrivacyPolicy, kAgreed);
    openGame();
}

}  // namespace game
