#pragma once
// The headless test game: a fresh world with a recording host, an in-memory store, a data
// folder of its own and the silent audio back end, for tests of the game's own code (the game's
// managers are parts of the world, which its reset drops).
#include <memory>

#include "platform/host/RecordingHost.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

class TestGame : public TestWorld {
protected:
    void SetUp() override;

    // Queues the host's answer to the bridge receiver and runs the frame that delivers it.
    void AnswerHost(const std::string& method, const std::string& text);
    // Makes the persistent receiver the bridge needs (named as the host addresses it).
    void MakeBridgeReceiver();

    std::shared_ptr<engine::RecordingHost> host;
    // The data folder of the whole test (files the game keeps beside the store), never the
    // user's: a test that starts the game afresh inside keeps it.
    TempDir dataFolder;
};

// Sets a world up as the test game sets up its own (for a second world beside it): the data
// folder, the silent audio, a recording host, which it returns, and the bridge's sound mirror.
std::shared_ptr<engine::RecordingHost> SetUpTestGame(engine::World& world, const TempDir& dataFolder);

}  // namespace testing_support
