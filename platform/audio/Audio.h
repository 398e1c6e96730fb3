#pragma once
// The audio of a world: which back end makes the sound, the listener volume, and what every
// audio source of the world is playing right now.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioBackend;
class SoundSource;
class World;

enum class AudioOutput { Sound, Silent };

// One clip playing (or paused) on a source.
struct AudioVoice {
    std::string clip;    // resource path, "Sounds/Button"
    std::string object;  // the name of the source's scene object
    float volume;        // what is heard: source volume x one-shot scale x listener volume, 0 when muted
    double seconds;      // how long it has played
    bool loop;
    bool paused;
    bool oneShot;
};

// A world's sound: each world opens its own output (the silent one until told otherwise) and
// hears the sources of its own objects.
class Audio {
public:
    explicit Audio(World& world);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Sound opens SDL2_mixer and falls back to the silent back end when it cannot; Silent is
    // for headless runs. Logs one line naming the back end. Voices of an earlier back end go
    // on silently. The sound device is one per process: one world at a time opens Sound.
    void Open(AudioOutput output);
    // Closes the back end (the next use opens the silent one) and sets the listener volume to 1.
    // The app calls it before quitting so the sound device is let go.
    void Close();
    const char* BackendName();

    // Multiplies every voice; 0 silences everything without stopping it.
    float ListenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);

    std::vector<AudioVoice> Voices() const;

private:
    friend class SoundSource;
    // The open back end; the silent one, opened with its log line, when none was chosen.
    AudioBackend& Backend();
    // Voices started on the old back end go on silently.
    void Replace(std::unique_ptr<AudioBackend> backend);
    // Every source of the world not destroyed, in object order.
    std::vector<SoundSource*> Sources() const;

    World& world_;
    std::unique_ptr<AudioBackend> backend_;
    float listenerVolume_ = 1.0f;
};

}  // namespace engine
