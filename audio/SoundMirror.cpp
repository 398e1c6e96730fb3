/*
 * Forwards sound commands to one shared sink, created on first use; a later Install replaces it.
 */
#include "SoundMirror.h"

namespace game::SoundMirror {

namespace {
Sink& Current() {
    static Sink sink;
    return sink;
}
}  // namespace

void Install(Sink sink) { Current() = std::move(sink); }

void Send(int command, const std::string& path, bool open, float openTime, float duration) {
    if (Current()) Current()(command, path, open, openTime, duration);
}

}  // namespace game::SoundMirror
