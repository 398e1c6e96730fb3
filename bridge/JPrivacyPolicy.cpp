/*
 * Gives the privacy scene's buttons their actions: scene loads go through the world's Scenes, the
 * policy and quit requests through the host bridge.
 */
#include "JPrivacyPolicy.h"

#include "ClientIde.h"
#include "ClientIdeSystem.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "progress/ProgressKeys.h"
#include "platform/core/World.h"

namespace game {

void JPrivacyPolicy::LoadPrivacyScene(engine::World& world) { world.Part<engine::Scenes>().Load(kPrivacySceneName); }
void JPrivacyPolicy::LoadStartScene(engine::World& world) { world.Part<engine::Scenes>().Load(1); }

void JPrivacyPolicy::showPPScene() { LoadPrivacyScene(world()); }
void JPrivacyPolicy::openGame() { LoadStartScene(world()); }
void JPrivacyPolicy::showPP() { ClientIdeSystem::Request(world(), ClientIde::Yscl); }
void JPrivacyPolicy::onExit() { ClientIdeSystem::Request(world(), ClientIde::Quit); }

void JPrivacyPolicy::onEnter() {
    // The acceptance is stored before the scene changes; JPP::OnStart reads the same key and then
    // skips its prompt.
    world().Part<engine::Store>().Current().SetString(ProgressKeys::PrivacyPolicy, kAgreed);
    openGame();
}

}  // namespace game
