/*
 * Prepares a world for game tests with a data folder, silent audio and a recording host, and plays
 * the host's side by sending answers to a named receiver object.
 */
#include "TestGame.h"

#include "bridge/ClientIdeMessage.h"
#include "bridge/ClientIdeSystem.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"

namespace testing_support {

namespace {
// Both the receiver's object name and the address of the host's answers, so the two cannot drift
// apart.
constexpr const char* kReceiverName = "GameBridge";
}

std::shared_ptr<engine::RecordingHost> SetUpTestGame(engine::World& world, const TempDir& dataFolder) {
    world.application().SetDataFolder(dataFolder.Path());
    world.Part<engine::Audio>().Open(engine::AudioOutput::Silent);
    auto host = std::make_shared<engine::RecordingHost>(world);
    world.Part<engine::HostLink>().Install(host);
    game::ClientIdeSystem::InstallSoundMirror(world);
    return host;
}

void TestGame::SetUp() {
    TestWorld::SetUp();
    // FreshWorld runs this again, so host is then a new object, and a copy taken earlier still
    // belongs to the old world.
    host = SetUpTestGame(world(), dataFolder);
}

void TestGame::MakeBridgeReceiver() {
    world().CreateObject(kReceiverName).AddComponent<game::ClientIdeMessage>();
}

void TestGame::AnswerHost(const std::string& method, const std::string& text) {
    host->Answer(kReceiverName, method, text);
    StepFrames(1);
}

}  // namespace testing_support
