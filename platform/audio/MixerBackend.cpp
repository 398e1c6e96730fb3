/*
 * Plays each voice as a cached sample on an SDL2_mixer channel. Start decodes the file on first
 * use, finds a free channel and records a new voice number for it. Later calls translate the
 * number back through ChannelOf and do nothing when the channel has passed to a newer voice. The
 * object owns both the samples and the opened audio device, and its destructor releases them.
 */
#include "MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace engine {

namespace {
constexpr int kStartChannels = 32;

int MixerVolume(float volume) {
    // MIX_MAX_VOLUME is 128, so 0.5 becomes 64 and 0.3 becomes 38.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The message is copied before the clean-up calls, which could replace it.
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kStartChannels);
    return std::unique_ptr<MixerBackend>(new MixerBackend());
}

MixerBackend::~MixerBackend() {
    // Channels read the samples while they play, so they stop before the samples are freed; the
    // device closes after that.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : samples_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerBackend::Sample(const std::string& file) {
    auto it = samples_.find(file);
    if (it != samples_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) Log::Warning("audio: cannot decode " + file + ": " + Mix_GetError());
    samples_[file] = chunk;  // a file that does not decode is not tried again
    return chunk;
}

int MixerBackend::Start(const std::string& file, bool loop, float volume) {
    Mix_Chunk* chunk = Sample(file);
    if (!chunk) return 0;
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        // Every channel is busy: one-shots overlap freely, so make room.
        Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
        channel = Mix_GroupAvailable(-1);
    }
    if (channel < 0) return 0;
    // The volume first, so not one buffer is mixed at the channel's old volume.
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
    int voice = nextVoice_++;
    // This overwrites the channel's earlier voice, which makes that voice's number unknown from
    // here on.
    voiceOnChannel_[channel] = voice;
    return voice;
}

int MixerBackend::ChannelOf(int voice) const {
    // A voice that finished by itself stays listed until its channel is reused or it is stopped.
    // Numbers start at 1, so 0 finds no channel.
    for (auto& [channel, v] : voiceOnChannel_) {
        if (v == voice) return channel;
    }
    return -1;
}

void MixerBackend::SetVolume(int voice, float volume) {
    if (int c = ChannelOf(voice); c >= 0) Mix_Volume(c, MixerVolume(volume));
}

void MixerBackend::Pause(int voice) {
    if (int c = ChannelOf(voice); c >= 0) Mix_Pause(c);
}

void MixerBackend::Resume(int voice) {
    if (int c = ChannelOf(voice); c >= 0) Mix_Resume(c);
}

void MixerBackend::Stop(int voice) {
    if (int c = ChannelOf(voice); c >= 0) {
        Mix_HaltChannel(c);
        voiceOnChannel_.erase(c);
    }
}

}  // namespace engine
