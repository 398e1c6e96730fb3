#include "TestGame.h"

#include "audio/LanguageManager.h"
#include "bridge/ClientIdeMessage.h"
#include "bridge/ClientIdeSystem.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "progress/BrawnManager.h"
#include "ui/framework/GameFreeze.h"
#include "ui/framework/UIManager.h"

namespace testing_support {

namespace {
constexpr const char* kReceiverName = "GameBridge";
}

void ResetGame() {
    game::BrawnManager::ResetForTests();
    game::UIManager::ResetForTests();
    game::GameFreeze::ReleaseAll();
    game::LanguageManager::ResetForTests();
    game::LanguageManager::ClearOverride();
    game::ClientIdeMessage::Instance.Reset();
}

void TestGame::SetUp() {
    TestWorld::SetUp();
    ResetGame();
    world().application().SetDataFolder(dataFolder.Path());
    world().Part<engine::Audio>().Open(engine::AudioOutput::Silent);
    host = std::make_shared<engine::RecordingHost>(world());
    world().Part<engine::HostLink>().Install(host);
    game::ClientIdeSystem::InstallSoundMirror();
}

void TestGame::TearDown() {
    ResetGame();
    TestWorld::TearDown();
}

void TestGame::MakeBridgeReceiver() {
    world().CreateObject(kReceiverName).AddComponent<game::ClientIdeMessage>();
}

void TestGame::AnswerHost(const std::string& method, const std::string& text) {
    host->Answer(kReceiverName, method, text);
    StepFrames(1);
}

}  // namespace testing_support
