// The game in its own process, driven through --host pipe by this test as its host: the
// channel record goes in (and the main menu asks for the icon advert it switches on), a rewarded
// video asked for on the energy panel is answered, a native advert pushed by the host is drawn
// and reported, and bad lines come back as errors.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/World.h"
#include "platform/store/SqliteStore.h"
#include "progress/ProgressKeys.h"
#include "progress/RefillStamp.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace {

using nlohmann::json;

class GameProcess {
public:
    explicit GameProcess(const std::vector<std::string>& args) {
        int in[2], out[2];
        EXPECT_EQ(pipe(in), 0);
        EXPECT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        toGame_ = in[1];
        fromGame_ = out[0];
    }
    ~GameProcess() {
        close(toGame_);
        close(fromGame_);
        int status = 0;
        waitpid(pid_, &status, 0);
    }

    void Send(const std::string& line) {
        std::string all = line + "\n";
        EXPECT_EQ(write(toGame_, all.data(), all.size()), static_cast<ssize_t>(all.size()));
    }
    void Answer(const std::string& method, const std::string& arg) { Send(json{{"answer", method}, {"arg", arg}}.dump()); }

    // The next line the game writes; false when it ended or went silent (a loaded machine can stall
    // a sanitized game for many seconds between lines, so the wait is long).
    bool Next(std::string& line) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (true) {
            size_t end = buffer_.find('\n');
            if (end != std::string::npos) {
                line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return true;
            }
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd waiting{fromGame_, POLLIN, 0};
            if (poll(&waiting, 1, static_cast<int>(left.count())) <= 0) return false;
            char chunk[4096];
            ssize_t n = read(fromGame_, chunk, sizeof chunk);
            if (n <= 0) return false;
            buffer_.append(chunk, static_cast<size_t>(n));
        }
    }

    int Exit() {
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int toGame_ = -1, fromGame_ = -1;
    std::string buffer_;
};

// A player who has accepted the policy and has no energy left.
void PrepareStore(const std::string& folder) {
    engine::World world;  // its data folder names the store's file
    world.application().SetDataFolder(folder);
    engine::SqliteStore store(engine::SqliteStore::DefaultPath(world));
    store.SetString(game::ProgressKeys::PrivacyPolicy, "Agreed");
    store.SetInt(game::ProgressKeys::FirstRun, 1);
    store.SetInt(game::ProgressKeys::Levels, 1);
    store.SetInt(game::ProgressKeys::Brawns, 0);
    store.SetString(game::ProgressKeys::BrawnsTime, game::FormatStamp(world.clock().Now()));
    store.Sync();
}

TEST(PipeHostProcess, AnotherProcessDrivesTheGameAsItsHost) {
    testing_support::TempDir dir;
    PrepareStore(dir.Path());
    // The health advice, the start screen's bar, then level select and a level with no energy.
    std::ofstream(dir.File("script.json")) << R"([{"t": 6.0, "action": "tap", "name": "PlayOneBtn"},
                                                  {"t": 6.8, "action": "tap", "name": "Level1"},
                                                  {"t": 7.6, "action": "tap", "name": "FreeBtn"}])";
    GameProcess game({YI_GAME_EXE, "--headless", "--host", "pipe", "--lang", "en", "--data-dir", dir.Path(),
                      "--replay", dir.File("script.json"), "--seconds", "8.5", "--summary"});

    std::map<std::string, std::vector<std::string>> requests;
    std::vector<std::string> errors;
    json summary;
    std::string line;
    while (game.Next(line)) {
        json message = json::parse(line, nullptr, false);
        ASSERT_FALSE(message.is_discarded()) << "every line the game writes is JSON: " << line;
        if (message.contains("error")) {
            errors.push_back(message["error"]);
            continue;
        }
        if (!message.contains("request")) {
            summary = message;
            continue;
        }
        std::string name = message["request"], arg = message["arg"];
        requests[name].push_back(arg);
        if (name == "onReady") {
            game.Send("{not json");
            game.Answer("OnDestroy", "");
            game.Answer("callNaviteData", json{{"code", 200},
                                               {"adList", {{{"adId", "pipe-ad"}, {"creativeType", 5}, {"title", "Hi"}}}}}
                                              .dump());
        } else if (name == "onChannelInfo") {
            game.Answer("callChannel", R"({"channelName": "vivo", "AGE": 2, "safeSize": 1e10, "showAdIcon": true})");
        } else if (name == "TestADShowVideo") {
            game.Answer("callMsg", "success");
        } else if (name == "CustomizeImg") {
            game.Answer("callImgArr", arg + "_QVD_");  // no picture of its own: the game's default
        }
    }
    EXPECT_EQ(game.Exit(), 0);

    EXPECT_EQ(requests["reportAdShow"], (std::vector<std::string>{"pipe-ad"})) << "the pushed advert was drawn";
    EXPECT_FALSE(requests["onChannelInfo"].empty());
    EXPECT_EQ(requests["showIconNavtive"], (std::vector<std::string>{"0_100"})) << "the channel shows advert icons";
    EXPECT_EQ(requests["onEnterGame"].size(), 1u);
    ASSERT_EQ(requests["TestADShowVideo"], (std::vector<std::string>{"Brawns"})) << "the energy panel asked for a video";
    EXPECT_EQ(requests["ADShowAlert"], (std::vector<std::string>{"Congratulations on successfully get 10 brawns!"}));
    EXPECT_EQ(summary.value("energy", -1), 10);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "not a JSON object");
    EXPECT_EQ(errors[1], "unknown answer method OnDestroy");

    std::ifstream logFile(dir.File("yellow-iron.log"));
    std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("safeSize"), std::string::npos) << "the out-of-range number was read and refused in the game";
}

}  // namespace
