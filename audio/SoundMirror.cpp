/*
 * Forwards sound commands to the installed sink; without one they are dropped.
 */
#include "SoundMirror.h"

namespace game {

void SoundMirror::Send(int command, const std::string& path, bool open, float openTime, float duration) const {
    if (sink_) sink_(command, path, open, openTime, duration);
}

}  // namespace game
