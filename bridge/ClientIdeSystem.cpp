/*
 * Turns the typed request overloads into one logged host call by name with a text argument. Where
 * a listener is kept, the code looks up the world's ClientIdeMessage, files the listener there and
 * only then calls the host, so an answer given during the call already finds it. Names with a test
 * flag are rewritten first, and audio calls take their name from a table by command index. The
 * listeners live in the receiver, not here; without a receiver the request still goes out, but its
 * answer is lost.
 */
#include "ClientIdeSystem.h"


#include "ClientIde.h"
#include "ClientIdeMessage.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/World.h"
#include "platform/host/Host.h"

namespace game {

namespace {

constexpr std::string_view kPlainHead = "<color=#005aff> ============== Cell: ";
constexpr std::string_view kChannelHead = "<color=#fbff00> ============== Cell: ";
constexpr std::string_view kPictureHead = "<color=#fbff11> ============== Cell: ";
constexpr std::string_view kTail = " ============ </color>";

// The logged text can differ from the parameter sent, so a caller can log a description while the
// host gets the real value.
void Send(engine::World& world, std::string_view head, std::string_view name, const std::string& parameter,
          std::string_view loggedParameter) {
    engine::Log::Info(std::string(head) + std::string(name) + " , parame: " + std::string(loggedParameter) +
                      std::string(kTail));
    world.Part<engine::HostLink>().Current().Call(std::string(name), parameter);
}

void Send(engine::World& world, std::string_view head, std::string_view name, const std::string& parameter) {
    Send(world, head, name, parameter, parameter);
}

// With test set, "Video" becomes "TestVideo"; otherwise the name stays as it is.
std::string WithTest(std::string_view name, bool test) {
    return test ? "Test" + std::string(name) : std::string(name);
}

bool IsShortcut(std::string_view name) {
    return name == ClientIde::hasShortcut || name == ClientIde::installShortcut || name == ClientIde::isShortcut;
}

bool IsVideo(std::string_view name) { return name == ClientIde::Video || name == ClientIde::TestVideo; }

// Returns null after the warning, so callers check the result before they file a listener.
ClientIdeMessage* Receiver(engine::World& world, std::string_view forRequest) {
    ClientIdeMessage* receiver = ClientIdeMessage::Instance.In(world);
    if (!receiver) engine::Log::Warning("no host receiver yet: the answer to " + std::string(forRequest) + " is lost");
    return receiver;
}

std::string Number(float v) { return engine::ShortestText(v); }

}  // namespace

void ClientIdeSystem::Request(engine::World& world, std::string_view name) { Send(world, kPlainHead, name, ""); }

void ClientIdeSystem::Request(engine::World& world, std::string_view name, const std::string& parameter) {
    Send(world, kPlainHead, name, parameter);
}

void ClientIdeSystem::Request(engine::World& world, std::string_view name, int index) {
    Send(world, kPlainHead, name, std::to_string(index));
}

void ClientIdeSystem::Request(engine::World& world, std::string_view name, const std::string& parameter, bool test) {
    Send(world, kPlainHead, WithTest(name, test), parameter);
}

void ClientIdeSystem::Request(engine::World& world, std::string_view name, bool test) {
    Send(world, kPlainHead, WithTest(name, test), "");
}

void ClientIdeSystem::Request(engine::World& world, std::string_view name, const std::string& parameter, bool test,
                              BoolListener listener) {
    // The final name is built once, so the warning, the log and the host call agree on it.
    std::string sent = WithTest(name, test);
    if (ClientIdeMessage* r = Receiver(world, sent)) r->Action = std::move(listener);
    Send(world, kPlainHead, sent, parameter);
}

// A name outside both groups still reaches the host, but its listener is destroyed on return
// without a warning.
void ClientIdeSystem::Request(engine::World& world, std::string_view name, const std::string& parameter, BoolListener listener) {
    if (IsShortcut(name)) {
        // Appending keeps the listeners of several waiting shortcut requests; assigning would lose
        // the earlier ones.
        if (ClientIdeMessage* r = Receiver(world, name)) r->ActionBool.push_back(std::move(listener));
        Send(world, kChannelHead, name, parameter);
        return;
    }
    if (IsVideo(name)) {
        if (ClientIdeMessage* r = Receiver(world, name)) r->Action = std::move(listener);
    }
    Send(world, kPlainHead, name, parameter);
}

void ClientIdeSystem::Request(engine::World& world, std::string_view name, BoolListener listener) {
    Request(world, name, "", std::move(listener));
}

void ClientIdeSystem::Request(engine::World& world, std::string_view name, ChannelListener listener) {
    if (ClientIdeMessage* r = Receiver(world, name)) r->ActionCh.push_back(std::move(listener));
    Send(world, kChannelHead, name, "");
}

void ClientIdeSystem::Request(engine::World& world, std::string_view name, int parameter, PictureListener listener) {
    if (ClientIdeMessage* r = Receiver(world, name)) r->ActionIMG.push_back(std::move(listener));
    Send(world, kPictureHead, name, std::to_string(parameter));
}

// ActionString holds a single listener, so a second request made before the answer replaces the
// first. The host gets an empty parameter; the fixed text goes only to the log.
void ClientIdeSystem::Request(engine::World& world, std::string_view name, TextListener listener) {
    if (ClientIdeMessage* r = Receiver(world, name)) r->ActionString = std::move(listener);
    Send(world, kChannelHead, name, "", "隐私政策内容");
}

// For example, ("bgm", true, 0, 1.5) gives "bgm_true_0_1.5".
std::string ClientIdeSystem::AudioParameter(const std::string& path, bool open, float openTime, float duration) {
    return path + "_" + (open ? "true" : "false") + "_" + Number(openTime) + "_" + Number(duration);
}

void ClientIdeSystem::Audio(engine::World& world, int command, const std::string& path, bool open, float openTime,
                            float duration) {
    // Commands that send run from 1 to the table size minus one. The size is cast to int so that a
    // negative command is compared as a signed number.
    if (command <= 0 || command >= static_cast<int>(ClientIde::AudioNames.size())) return;  // 0 sends nothing
    Send(world, kPlainHead, ClientIde::AudioNames[static_cast<size_t>(command)], AudioParameter(path, open, openTime, duration));
}

// The installed function keeps a reference to the world, so it must not be called once that world
// is gone.
void ClientIdeSystem::InstallSoundMirror(engine::World& world) {
    world.Part<SoundMirror>().Install(
        [&world](int command, const std::string& path, bool open, float openTime, float duration) {
            Audio(world, command, path, open, openTime, duration);
        });
}

// The parameter sent is "_true_0_0": no path, open, and zero for both times.
void ClientIdeSystem::Audio(engine::World& world, int command) { Audio(world, command, "", true, 0, 0); }

void ClientIdeSystem::Audio(engine::World& world, int command, bool open) { Audio(world, command, "", open, 0, 0); }

}  // namespace game
