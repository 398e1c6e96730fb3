/*
 * Owns the back end that makes a world's sources audible, and can swap it while they play. The
 * sources hold voice numbers given out by the back end, so every swap goes through Replace, which
 * makes them drop those numbers first. The back end is opened on first use if nobody chose one.
 */
#include "Audio.h"

#include <algorithm>

#include "SoundSource.h"
#include "MixerBackend.h"
#include "SilentBackend.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

Audio::Audio(World& world) : world_(world) {}

// Dropped after the world's objects, so no source is left to forget its voices.
Audio::~Audio() = default;

std::vector<SoundSource*> Audio::Sources() const { return world_.FindAllComponents<SoundSource>(true); }

void Audio::Replace(std::unique_ptr<AudioBackend> backend) {
    // A number from the old back end could name a different voice on the new one, and a later stop
    // or volume change would hit the wrong sound.
    for (SoundSource* source : Sources()) source->ForgetBackendVoices();
    backend_ = std::move(backend);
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
    listenerVolume_ = 1.0f;
}

const char* Audio::BackendName() { return Backend().Name(); }

AudioBackend& Audio::Backend() {
    // Open with Silent always ends by setting a back end, so the dereference below is valid.
    if (!backend_) Open(AudioOutput::Silent);
    return *backend_;
}

void Audio::SetListenerVolume(float volume) {
    listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
    for (SoundSource* source : Sources()) source->PushVolumes();
}

std::vector<AudioVoice> Audio::Voices() const {
    std::vector<AudioVoice> out;
    for (SoundSource* source : Sources()) source->Describe(out);
    return out;
}

}  // namespace engine
