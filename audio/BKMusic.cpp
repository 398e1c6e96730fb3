/*
 * Plays the game's sounds, music and spoken lines. One-off sounds, loops and voices each get a
 * tagged carrier object of their own, while numbered sounds and music reuse fixed channels.
 * Volumes come from BrawnManager at the moment a sound starts. The voice chain runs as a sequence,
 * and the shared tag lets ClaerVoice find every carrier again.
 */
#include "BKMusic.h"

#include "SoundMirror.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "progress/BrawnManager.h"

namespace game {

namespace {
constexpr const char* kCarrierName = "SoundTempObj";
constexpr const char* kCarrierTag = "TempSounds";
}  // namespace

void BKMusic::OnCreate() {
    instance.Set(world(), this);
    BrawnManager& progress = world().Part<BrawnManager>();
    // Both volumes go back to full on creation, replacing whatever BrawnManager held.
    progress.SetSoundValue(1.0f);
    progress.SetMusicValue(1.0f);
    world().KeepAcrossScenes(sceneObject());
}

engine::SoundSource& BKMusic::MakeCarrier(const std::string& res) {
    engine::SceneObject& carrier = world().CreateObject(kCarrierName);
    carrier.tag = kCarrierTag;
    auto* source = carrier.AddComponent<engine::SoundSource>();
    source->clip = engine::AudioClip::Load(world(), res);
    // Read once: a later change of the sound value does not reach a carrier already playing.
    source->volume = world().Part<BrawnManager>().SoundValue();
    return *source;
}

void BKMusic::Click(engine::World& world) {
    if (BKMusic* music = instance.In(world)) music->PlaySound("Sounds/Button");
}

void BKMusic::PlaySound(const std::string& res) { PlaySound(res, 1.0f); }

void BKMusic::PlaySound(const std::string& res, float desTime) {
    engine::SoundSource& source = MakeCarrier(res);
    source.Play();
    // The carrier goes after desTime whether or not the clip has ended, so a long clip needs a
    // longer time than the default 1.
    world().Destroy(source.sceneObject(), desTime);
}

void BKMusic::PlaySound(int num) {
    if (num < 0 || num >= static_cast<int>(BtnSources.size()) || !BtnSources[static_cast<size_t>(num)]) {
        engine::Log::Error("no sound channel " + std::to_string(num));
        return;
    }
    engine::SoundSource& source = *BtnSources[static_cast<size_t>(num)];
    // A channel holds one sound, so a repeat cuts the previous one short and starts from the
    // beginning.
    source.Pause();
    source.Rewind();
    source.volume = world().Part<BrawnManager>().SoundValue();
    source.mute = false;
    source.loop = false;
    source.Play();
}

void BKMusic::PlaySound1(const std::string& res) {
    engine::SoundSource& source = MakeCarrier(res);
    // A loop has no end to wait for, so no delayed destroy is set here; ClaerVoice removes the
    // carrier by its tag.
    source.loop = true;
    source.Play();
    world().Part<SoundMirror>().Send(SoundMirror::PlaySound, res, true, 0, 0);
}

void BKMusic::stopSound1(const std::string& res) {
    world().Part<SoundMirror>().Send(SoundMirror::StopSound, res, true, 0, 0);
}

void BKMusic::PlayMusic(const std::string& res) {
    engine::SoundSource* source = bgmSource.Get();
    if (!source) {
        engine::Log::Error("the sound player has no music channel");
        return;
    }
    source->Pause();
    source->Rewind();
    source->volume = world().Part<BrawnManager>().MusicValue();
    source->mute = false;
    source->clip = engine::AudioClip::Load(world(), res);
    source->Play();
    engine::Log::Info(std::string("播放音乐") + (source->clip ? source->clip->name : ""));
}

void BKMusic::PlayVoice() {
    std::vector<std::string> paths;
    // Only the first four names are used; with three, nothing plays and the error is logged.
    for (size_t i = 0; i < talkVoiceRes.size() && i < 4; ++i) paths.push_back("Sounds/" + talkVoiceRes[i]);
    if (paths.size() < 4) {
        engine::Log::Error("the sound player needs four spoken lines");
        return;
    }
    StartSequence(VoiceChain(std::move(paths)));
}

void BKMusic::PlayVoice(const std::vector<std::string>& clips) {
    if (clips.empty()) return;
    StartSequence(VoiceChain(clips));
}

// Takes the paths by value because the coroutine goes on reading them after its caller has
// returned.
engine::Task BKMusic::VoiceChain(std::vector<std::string> paths) {
    for (;;) {
        const std::string& path = paths[static_cast<size_t>(world().random().Range(0, static_cast<int>(paths.size())))];
        engine::SoundSource& source = MakeCarrier(path);
        source.Play();
        // The carrier may be destroyed during the wait, so it is looked up again through the Ref
        // afterwards.
        engine::Ref<engine::SceneObject> carrier(source.sceneObject());
        if (isStopVoice) {
            world().Destroy(source.sceneObject());
            co_return;
        }
        // Without a clip the wait is one second, which keeps the endless loop from spinning.
        float length = source.clip ? static_cast<float>(source.clip->length) : 1.0f;
        co_await engine::WaitSeconds(length);
        if (engine::SceneObject* previous = carrier.Get()) world().Destroy(*previous, 1.0f);
    }
}

void BKMusic::ClaerVoice() {
    StopAllSequences();
    // Stopping the sequences ends the chain but not a line already sounding, so the carriers go
    // too, short sounds and loops included.
    for (engine::SceneObject* carrier : world().FindAllWithTag(kCarrierTag)) {
        world().Destroy(*carrier);
    }
}

void BKMusic::StopSounds() {
    world().Part<engine::Audio>().SetListenerVolume(0.0f);
    BrawnManager& progress = world().Part<BrawnManager>();
    progress.SetMusicValue(0.0f);
    progress.SetSoundValue(0.0f);
    ClaerVoice();
}

void BKMusic::OpenSounds() {
    world().Part<engine::Audio>().SetListenerVolume(1.0f);
    BrawnManager& progress = world().Part<BrawnManager>();
    progress.SetMusicValue(1.0f);
    progress.SetSoundValue(1.0f);
}

}  // namespace game
