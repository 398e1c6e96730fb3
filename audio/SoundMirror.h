#pragma once
// Where the sound player tells the outside world what it plays: on a phone the host keeps a
// mirror of the looping sounds. The sound player only knows this seam; the host bridge, a
// layer above, installs the sink that carries the commands to the host. A part of the world:
// each world's sounds go to the sink installed in it.
#include <functional>
#include <string>

namespace game {

class SoundMirror {
public:
    // Command indices, as the host's audio requests number them.
    static constexpr int PlayMusic = 1;
    static constexpr int PlaySound = 2;
    static constexpr int SetMusic = 3;
    static constexpr int SetSound = 4;
    static constexpr int StopMusic = 5;
    static constexpr int StopSound = 6;
    static constexpr int PauseMusic = 7;
    static constexpr int PauseSound = 8;

    using Sink = std::function<void(int command, const std::string& path, bool open, float openTime, float duration)>;

    // Null mirrors nothing (the default).
    void Install(Sink sink) { sink_ = std::move(sink); }
    void Send(int command, const std::string& path, bool open, float openTime, float duration) const;

private:
    Sink sink_;
};

}  // namespace game
