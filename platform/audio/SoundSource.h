#pragma once
// A component that plays clips: one main clip (Play, Pause, Rewind, loop) and any number of
// overlapping one-shots. It keeps the time of every voice itself, so the silent back end
// knows what plays as well as the mixer does. Voices run on real time: a time scale of 0
// does not pause sound.
#include <memory>
#include <optional>
#include <vector>

#include "Audio.h"
#include "AudioClip.h"
#include "platform/core/Component.h"

namespace engine {

class SoundSource : public Component {
public:
    ~SoundSource() override;

    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;  // 0..1
    // Speeds the clip up or down (how long it plays); the mixer plays every clip at its own speed.
    float pitch = 1.0f;
    bool loop = false;    // read when Play starts the clip
    bool mute = false;

    // The clip from its start, also on a paused source. Nothing without a clip.
    void Play();
    void Pause();
    void UnPause();
    // The clip and every one-shot.
    void Stop();
    // The clip back to its start, playing or paused as it was.
    void Rewind();
    // Plays beside the clip without replacing it; never loops.
    void PlayOnce(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
    // Something plays and is not paused.
    bool IsPlaying() const;
    // Seconds into the clip.
    double ClipTime() const;

    void Update() override;
    void OnDisable() override;

private:
    friend class Audio;
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        float scale = 1.0f;
        bool loop = false;
        bool paused = false;
        double seconds = 0;
        int backendVoice = 0;
        float heard = 0;  // the volume the back end was given last
    };

    bool CanPlay(const AudioClip* c) const;
    float Heard(const Voice& v) const;
    void Start(Voice& v);
    void End(Voice& v);
    void PushVolumes();
    void ForgetBackendVoices();
    void Describe(std::vector<AudioVoice>& out) const;

    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
