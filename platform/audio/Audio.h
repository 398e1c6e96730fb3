#pragma once
// The audio service: which back end makes the sound, the global listener volume, and what
// every audio source is playing right now.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioBackend;
class SoundSource;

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

class Audio {
public:
    // Sound opens SDL2_mixer and falls back to the silent back end when it cannot; Silent is
    // for headless runs. Logs one line naming the back end. Voices of an earlier back end go
    // on silently.
    static void Open(AudioOutput output);
    // Closes the back end (the next use opens the silent one) and sets the listener volume to 1.
    // The app calls it before quitting so the sound device is let go.
    static void Close();
    static const char* BackendName();

    // Multiplies every voice; 0 silences everything without stopping it.
    static float ListenerVolume();
    static void SetListenerVolume(float volume);

    static std::vector<AudioVoice> Voices();

private:
    friend class SoundSource;
    // The open back end; the silent one, opened with its log line, when none was chosen.
    static AudioBackend& Backend();
    // Voices started on the old back end go on silently.
    static void Replace(std::unique_ptr<AudioBackend> backend);
    static void AddSource(SoundSource& source);
    static void RemoveSource(SoundSource& source);
};

}  // namespace engine
