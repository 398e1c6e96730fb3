#pragma once
// The request side of the host bridge. Every request is written to the log, its listener (if
// any) is filed with the world's receiver, and the method of that name of the world's host is
// called with one text argument. Answers come back later through ClientIdeMessage.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ChannelObj.h"

namespace engine {
struct Sprite;
class World;
}

namespace game {

using BoolListener = std::function<void(bool)>;
using ChannelListener = std::function<void(const ChannelObj&)>;
using PictureListener = std::function<void(std::shared_ptr<engine::Sprite>)>;
using TextListener = std::function<void(const std::string&)>;

class ClientIdeSystem {
public:
    static void Request(engine::World& world, std::string_view name);
    static void Request(engine::World& world, std::string_view name, const std::string& parameter);
    // A literal parameter must not fall into the test-flag form below (a pointer reads as a bool).
    static void Request(engine::World& world, std::string_view name, const char* parameter) {
        Request(world, name, std::string(parameter));
    }
    static void Request(engine::World& world, std::string_view name, int index);
    static void Request(engine::World& world, std::string_view name, const std::string& parameter, bool test);
    static void Request(engine::World& world, std::string_view name, bool test);
    // The video listener slot: a newer request replaces a waiting listener.
    static void Request(engine::World& world, std::string_view name, const std::string& parameter, bool test,
                        BoolListener listener);
    // Shortcut names queue the listener; the video names replace the video slot; others drop it.
    static void Request(engine::World& world, std::string_view name, const std::string& parameter, BoolListener listener);
    static void Request(engine::World& world, std::string_view name, BoolListener listener);
    static void Request(engine::World& world, std::string_view name, ChannelListener listener);
    static void Request(engine::World& world, std::string_view name, int parameter, PictureListener listener);
    static void Request(engine::World& world, std::string_view name, TextListener listener);

    // The sound mirror: command index → request name, parameter "path_open_openTime_duration".
    static void Audio(engine::World& world, int command, const std::string& path, bool open, float openTime, float duration);
    static void Audio(engine::World& world, int command);
    static void Audio(engine::World& world, int command, bool open);

    // Makes the sound player's mirror go to the host as audio requests.
    static void InstallSoundMirror(engine::World& world);

    // The parameter text of an audio request, numbers in their shortest form ("0", "1.5").
    static std::string AudioParameter(const std::string& path, bool open, float openTime, float duration);
};

}  // namespace game
