#pragma once
// Sound through SDL2_mixer: every voice is a decoded sample on a mixer channel.
#include <map>
#include <memory>
#include <string>

#include "AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class MixerBackend final : public AudioBackend {
public:
    // Null, with the reason in `error`, when the audio device cannot be opened.
    static std::unique_ptr<MixerBackend> Open(std::string& error);
    ~MixerBackend() override;

    const char* Name() const override { return "SDL2_mixer"; }
    int Start(const std::string& file, bool loop, float volume) override;
    void SetVolume(int voice, float volume) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void Stop(int voice) override;

private:
    MixerBackend() = default;
    Mix_Chunk* Sample(const std::string& file);
    // The channel still playing this voice, or -1 once the mixer gave it to another voice.
    int ChannelOf(int voice) const;

    std::map<std::string, Mix_Chunk*> samples_;  // decoded once per file, freed on close
    std::map<int, int> voiceOnChannel_;          // channel -> the voice started on it last
    int nextVoice_ = 1;
};

}  // namespace engine
