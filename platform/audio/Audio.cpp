#include "Audio.h"

#include <algorithm>

#include "SoundSource.h"
#include "MixerBackend.h"
#include "SilentBackend.h"
#include "platform/core/Log.h"

namespace engine {

namespace {

struct State {
    std::unique_ptr<AudioBackend> backend;
    float listenerVolume = 1.0f;
    std::vector<SoundSource*> sources;
};

// Never destroyed: sources owned by the world may be destroyed after other statics at exit.
State& Get() {
    static State* state = new State;
    return *state;
}

}  // namespace

void Audio::Replace(std::unique_ptr<AudioBackend> backend) {
    State& s = Get();
    for (SoundSource* source : s.sources) source->ForgetBackendVoices();
    s.backend = std::move(backend);
}

void Audio::Open(AudioOutput output) {
    Replace(nullptr);  // the mixer is one per process: close it before opening it again
    if (output == AudioOutput::Sound) {
        std::string error;
        if (auto mixer = MixerBackend::Open(error)) {
            Log::Info("audio: SDL2_mixer");
            Replace(std::move(mixer));
            return;
        }
        Log::Warning("audio: silent, the mixer cannot open (" + error + ")");
    } else {
        Log::Info("audio: silent (headless)");
    }
    Replace(std::make_unique<SilentBackend>());
}

void Audio::Close() {
    Replace(nullptr);
    Get().listenerVolume = 1.0f;
}

const char* Audio::BackendName() { return Backend().Name(); }

AudioBackend& Audio::Backend() {
    if (!Get().backend) Open(AudioOutput::Silent);
    return *Get().backend;
}

float Audio::ListenerVolume() { return Get().listenerVolume; }

void Audio::SetListenerVolume(float volume) {
    State& s = Get();
    s.listenerVolume = std::clamp(volume, 0.0f, 1.0f);
    for (SoundSource* source : s.sources) source->PushVolumes();
}

std::vector<AudioVoice> Audio::Voices() {
    std::vector<AudioVoice> out;
    for (SoundSource* source : Get().sources) source->Describe(out);
    return out;
}

void Audio::AddSource(SoundSource& source) { Get().sources.push_back(&source); }

void Audio::RemoveSource(SoundSource& source) { std::erase(Get().sources, &source); }

}  // namespace engine
