#pragma once
// Where the sound player tells the outside world what it plays: on a phone the host keeps a
// mirror of the looping sounds. The sound player only knows this seam; the host bridge, a
// layer above, installs the sink that carries the commands to the host.
#include <functional>
#include <string>

namespace game::SoundMirror {

// Command indices, as the host's audio requests number them.
inline constexpr int PlayMusic = 1;
inline constexpr int PlaySound = 2;
inline constexpr int SetMusic = 3;
inline constexpr int SetSound = 4;
inline constexpr int StopMusic = 5;
inline constexpr int StopSound = 6;
inline constexpr int PauseMusic = 7;
inline constexpr int PauseSound = 8;

using Sink = std::function<void(int command, const std::string& path, bool open, float openTime, float duration)>;

// Null mirrors nothing (the default).
void Install(Sink sink);
void Send(int command, const std::string& path, bool open, float openTime, float duration);

}  // namespace game::SoundMirror
