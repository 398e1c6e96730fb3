#pragma once
// What the audio sources drive: something that turns a sound file into sound. The sources
// keep track of what plays and for how long themselves; a back end only makes it audible.
#include <string>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;
    // Starts the file from its beginning at the volume (0..1); returns a voice number, or 0
    // when nothing could be started.
    virtual int Start(const std::string& file, bool loop, float volume) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void Stop(int voice) = 0;
};

}  // namespace engine
