/*
 * Keeps a list of voices with their own clocks and mirrors them to the back end. Start and End are
 * the two places where a back-end voice begins and ends; a backendVoice of 0 means there is none,
 * and the voice still counts its time. Update moves the clocks, drops finished voices and then
 * sends changed volumes on.
 */
#include "SoundSource.h"

#include <algorithm>
#include <cmath>

#include "AudioBackend.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace engine {

// The world may drop objects without running their hooks.
SoundSource::~SoundSource() { Stop(); }

// A null clip is refused silently, an inactive source with a warning.
bool SoundSource::CanPlay(const AudioClip* c) const {
    if (!c) return false;
    if (!IsActiveAndEnabled()) {
        Log::Warning("audio: " + Name() + " is inactive and cannot play " + c->path);
        return false;
    }
    return true;
}

float SoundSource::Heard(const Voice& v) const {
    if (mute) return 0.0f;
    return std::clamp(volume, 0.0f, 1.0f) * v.scale * world().Part<Audio>().ListenerVolume();
}

void SoundSource::Start(Voice& v) {
    v.heard = Heard(v);
    AudioBackend& backend = world().Part<Audio>().Backend();
    v.backendVoice = backend.Start(v.clip->file, v.loop, v.heard);
    if (v.paused) backend.Pause(v.backendVoice);
}

void SoundSource::End(Voice& v) {
    if (v.backendVoice) world().Part<Audio>().Backend().Stop(v.backendVoice);
    // Zeroed so that ending the voice twice stops nothing the second time.
    v.backendVoice = 0;
}

void SoundSource::Play() {
    // The old clip ends even when the new one turns out not to be playable. The fresh voice starts
    // unpaused, whatever the old one was.
    if (main_) End(*main_);
    main_.reset();
    if (!CanPlay(clip.get())) return;
    main_ = Voice{.clip = clip, .loop = loop};
    Start(*main_);
}

void SoundSource::Pause() {
    auto pause = [this](Voice& v) {
        if (v.paused) return;
        v.paused = true;
        if (v.backendVoice) world().Part<Audio>().Backend().Pause(v.backendVoice);
    };
    if (main_) pause(*main_);
    for (Voice& v : oneShots_) pause(v);
}

void SoundSource::UnPause() {
    auto resume = [this](Voice& v) {
        if (!v.paused) return;
        v.paused = false;
        if (v.backendVoice) world().Part<Audio>().Backend().Resume(v.backendVoice);
    };
    if (main_) resume(*main_);
    for (Voice& v : oneShots_) resume(v);
}

void SoundSource::Stop() {
    if (main_) End(*main_);
    main_.reset();
    for (Voice& v : oneShots_) End(v);
    oneShots_.clear();
}

void SoundSource::Rewind() {
    if (!main_) return;
    // The voice itself is kept, and with it loop and paused; only its clock and its back-end voice
    // start over.
    End(*main_);
    main_->seconds = 0;
    Start(*main_);
}

void SoundSource::PlayOnce(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!CanPlay(oneShot.get())) return;
    oneShots_.push_back(Voice{.clip = std::move(oneShot), .scale = std::clamp(volumeScale, 0.0f, 1.0f)});
    Start(oneShots_.back());
}

bool SoundSource::IsPlaying() const {
    if (main_ && !main_->paused) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [](const Voice& v) { return !v.paused; });
}

double SoundSource::ClipTime() const {
    if (!main_) return 0;
    // A looping voice's clock never wraps: 5 seconds into a 2 second clip reads as 1.
    return main_->loop ? std::fmod(main_->seconds, main_->clip->length) : main_->seconds;
}

void SoundSource::Update() {
    // At pitch 2 a 3 second clip is over after 1.5 real seconds, and End cuts its sound there. A
    // negative pitch counts as 0 and stops the clock.
    double step = double(world().time().RealFrameSeconds()) * std::max(pitch, 0.0f);
    // True when the voice has played to its end.
    auto advance = [&](Voice& v) {
        if (v.paused) return false;
        v.seconds += step;
        if (v.loop || v.seconds < v.clip->length) return false;
        End(v);
        return true;
    };
    if (main_ && advance(*main_)) main_.reset();
    // The predicate changes the voices it tests; that works because erase_if applies it exactly
    // once to each.
    std::erase_if(oneShots_, advance);
    // Volume and mute are plain fields that can change without a call, so they are compared every
    // frame.
    PushVolumes();
}

void SoundSource::OnDisable() { Stop(); }

void SoundSource::PushVolumes() {
    auto push = [this](Voice& v) {
        float heard = Heard(v);
        if (heard == v.heard) return;
        v.heard = heard;
        if (v.backendVoice) world().Part<Audio>().Backend().SetVolume(v.backendVoice, heard);
    };
    if (main_) push(*main_);
    for (Voice& v : oneShots_) push(v);
}

// Nothing is stopped here: the voices keep their clocks, and a later Play or Rewind starts the
// clip on the new back end.
void SoundSource::ForgetBackendVoices() {
    if (main_) main_->backendVoice = 0;
    for (Voice& v : oneShots_) v.backendVoice = 0;
}

void SoundSource::Describe(std::vector<AudioVoice>& out) const {
    auto add = [&](const Voice& v, bool oneShot) {
        // The volume is worked out anew, so a change made since the last Update is already in it.
        out.push_back({v.clip->path, sceneObject().name, Heard(v), v.seconds, v.loop, v.paused, oneShot});
    };
    if (main_) add(*main_, false);
    for (const Voice& v : oneShots_) add(v, true);
}

}  // namespace engine
