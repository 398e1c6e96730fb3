/*
 * Plays clips through sources placed on objects and reads the result back from the world's Audio,
 * whose voices list what is sounding, at what volume and for how long. Most tests run on the
 * silent back end, where voices still age and end as frames are stepped, so timing can be checked
 * without a sound device. The last test opens the real mixer instead. Volume changes and starts
 * show in the voices at once, while ageing and the removal of finished voices need a step.
 */
#include "platform/audio/SoundSource.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Audio;
using engine::AudioClip;
using engine::SoundSource;

class SoundSourceTest : public testing_support::TestWorld {
protected:
    Audio& audio() { return world().Part<Audio>(); }
    // With no clip name the source is left without a clip; with an unknown one the load gives null
    // and logs a warning. The reference is good only while the object lives.
    SoundSource& Source(const std::string& name, const std::string& clip = "") {
        auto* source = world().CreateObject(name).AddComponent<SoundSource>();
        if (!clip.empty()) source->clip = AudioClip::Load(world(), clip);
        return *source;
    }
};

TEST_F(SoundSourceTest, AClipPlaysSilentlyAtTheListenerVolumeUntilItHasPlayedOut) {
    SoundSource& source = Source("SoundTempObj", "Sounds/Win");
    source.volume = 0.5f;
    audio().SetListenerVolume(0.4f);
    source.Play();

    EXPECT_STREQ(audio().BackendName(), "silent");
    EXPECT_EQ(log->Count("audio: silent"), 1u);
    ASSERT_EQ(audio().Voices().size(), 1u);
    engine::AudioVoice voice = audio().Voices()[0];
    EXPECT_EQ(voice.clip, "Sounds/Win");
    EXPECT_EQ(voice.object, "SoundTempObj");
    // The source's 0.5 times the listener's 0.4.
    EXPECT_FLOAT_EQ(voice.volume, 0.2f);
    EXPECT_TRUE(source.IsPlaying());

    StepSeconds(0.5f);
    EXPECT_NEAR(audio().Voices()[0].seconds, 0.5, 0.02);
    // Switched off while it plays: it goes on, unheard.
    audio().SetListenerVolume(0.0f);
    EXPECT_FLOAT_EQ(audio().Voices()[0].volume, 0.0f);

    // Half a second has already played, so a whole clip length more is certain to pass the end.
    StepSeconds(static_cast<float>(source.clip->length));
    EXPECT_TRUE(audio().Voices().empty());
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundSourceTest, MuteAndVolumeChangeWhatIsHeardAtOnce) {
    SoundSource& source = Source("Music", "Sounds/Music");
    source.Play();
    source.volume = 0.25f;
    // No frame is stepped between the change and the reading: the voice follows the source's
    // present volume, not the one it started with.
    EXPECT_FLOAT_EQ(audio().Voices()[0].volume, 0.25f);
    source.mute = true;
    EXPECT_FLOAT_EQ(audio().Voices()[0].volume, 0.0f);
    source.mute = false;
    source.volume = 3.0f;  // beyond full
    // The volume is held to 1, so 3.0 sounds no louder than full.
    EXPECT_FLOAT_EQ(audio().Voices()[0].volume, 1.0f);
}

TEST_F(SoundSourceTest, ALoopPlaysOnAndPauseRewindAndPlayMoveItsClock) {
    SoundSource& source = Source("Music", "Sounds/Button");
    source.loop = true;
    source.Play();
    double length = source.clip->length;

    // The extra 0.01 s carries the clock just past the third lap. ClipTime wraps to stay below the
    // length, while the voice's seconds count on through all the laps.
    StepSeconds(static_cast<float>(length * 3 + 0.01));
    ASSERT_TRUE(source.IsPlaying());
    EXPECT_LT(source.ClipTime(), length);
    EXPECT_GT(audio().Voices()[0].seconds, length * 3);

    source.Pause();
    double paused = source.ClipTime();
    StepFrames(10);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.ClipTime(), paused);
    // A paused voice stays in the list, marked as paused, although IsPlaying is false.
    EXPECT_TRUE(audio().Voices()[0].paused);

    // Rewinding moves the clock to the start but does not resume; that takes UnPause, and then a
    // frame for the clock to move.
    source.Rewind();
    EXPECT_DOUBLE_EQ(source.ClipTime(), 0.0);
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();
    StepFrames(1);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_GT(source.ClipTime(), 0.0);

    // Play on a paused source starts the clip again, playing.
    source.Pause();
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.ClipTime(), 0.0);
}

TEST_F(SoundSourceTest, OneShotsOverlapTheClipAndStopEndsThemAll) {
    SoundSource& source = Source("Player", "Sounds/Music");
    source.Play();
    // The second argument scales this one shot alone: the source's full volume times 0.5 gives the
    // 0.5 read below.
    source.PlayOnce(AudioClip::Load(world(), "Sounds/Button"), 0.5f);
    source.PlayOnce(AudioClip::Load(world(), "Sounds/Button"));
    source.clip = AudioClip::Load(world(), "Sounds/Win");  // a new clip waits for the next Play

    auto voices = audio().Voices();
    ASSERT_EQ(voices.size(), 3u);
    // The clip's own voice comes first and the one shots follow in the order they were started. It
    // still names the music, although the source now holds another clip.
    EXPECT_EQ(voices[0].clip, "Sounds/Music");
    EXPECT_FALSE(voices[0].oneShot);
    EXPECT_TRUE(voices[1].oneShot);
    EXPECT_FLOAT_EQ(voices[1].volume, 0.5f);

    StepSeconds(0.5f);  // the clicks have played out, the music has not
    ASSERT_EQ(audio().Voices().size(), 1u);

    // A fresh one shot gives Stop both kinds of voice to end, as the earlier clicks are gone.
    source.PlayOnce(AudioClip::Load(world(), "Sounds/Button"));
    source.Stop();
    EXPECT_TRUE(audio().Voices().empty());
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundSourceTest, SoundStopsWithItsObjectAndGoesOnAtGameSpeedZero) {
    SoundSource& destroyed = Source("SoundTempObj", "Sounds/Music");
    SoundSource& deactivated = Source("Other", "Sounds/Music");
    SoundSource& kept = Source("Kept", "Sounds/Button");
    destroyed.Play();
    deactivated.Play();
    kept.Play();
    world().time().SetGameSpeed(0.0f);

    // The voice is looked for only after the next frame. From here on the reference to the
    // destroyed source must not be used.
    world().Destroy(destroyed.sceneObject());
    deactivated.sceneObject().SetActive(false);
    StepFrames(1);
    ASSERT_EQ(audio().Voices().size(), 1u);
    EXPECT_EQ(audio().Voices()[0].object, "Kept");

    // The kept click is shorter than 1 s, so it plays out here even at game speed 0.
    StepSeconds(1.0f);  // real time runs while game time stands still
    EXPECT_TRUE(audio().Voices().empty());

    // An inactive source plays nothing.
    deactivated.Play();
    EXPECT_TRUE(audio().Voices().empty());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Other is inactive and cannot play Sounds/Music"));
}

TEST_F(SoundSourceTest, AMissingClipPlaysNothingAndDoesNotCrash) {
    SoundSource& source = Source("SoundTempObj", "Sounds/NoSuchSound");
    EXPECT_EQ(source.clip, nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "no sound clip Sounds/NoSuchSound"));

    // Every call on the source must do nothing when there is no clip, and a null one shot must be
    // accepted too.
    source.Play();
    source.PlayOnce(nullptr);
    source.Rewind();
    source.Pause();
    source.UnPause();
    StepFrames(2);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(audio().Voices().empty());
}

// Two worlds side by side: each hears its own sources at its own listener volume.
TEST_F(SoundSourceTest, EachWorldHearsOnlyItsOwnSources) {
    engine::World other;
    SoundSource& here = Source("Here", "Sounds/Music");
    auto& there = *other.CreateObject("There").AddComponent<SoundSource>();
    there.clip = AudioClip::Load(world(), "Sounds/Music");
    here.Play();
    there.Play();
    // Set on the second world alone, so the first one's voice must stay at 1.0.
    other.Part<Audio>().SetListenerVolume(0.5f);

    ASSERT_EQ(audio().Voices().size(), 1u);
    EXPECT_EQ(audio().Voices()[0].object, "Here");
    EXPECT_FLOAT_EQ(audio().Voices()[0].volume, 1.0f);
    ASSERT_EQ(other.Part<Audio>().Voices().size(), 1u);
    EXPECT_EQ(other.Part<Audio>().Voices()[0].object, "There");
    EXPECT_FLOAT_EQ(other.Part<Audio>().Voices()[0].volume, 0.5f);
}

// The mixer on SDL's dummy device: the real back end decodes and plays every shipped clip.
TEST_F(SoundSourceTest, TheMixerPlaysEveryShippedClip) {
    // SDL reads this variable when it opens the audio device, so it must be set before Open. The 1
    // replaces a value already there.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio().Open(engine::AudioOutput::Sound);
    // Where the mixer cannot open, the test is skipped rather than failed, since nothing below
    // would reach the real decoder.
    if (std::string(audio().BackendName()) != "SDL2_mixer") GTEST_SKIP() << "the mixer did not open";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "audio: SDL2_mixer"));

    std::vector<SoundSource*> sources;
    for (const char* path : {"Sounds/Button", "Sounds/Win", "Sounds/Lost", "Sounds/FDBtn", "Sounds/Music",
                             "Sounds/WellDone", "Sounds/KeepGoing", "Sounds/WatchOut", "Sounds/NiceWork"}) {
        // The path also serves as the object's name, so each voice can be told by its clip.
        sources.push_back(&Source(path, path));
        sources.back()->Play();
    }
    // Pause, resume and rewind go through the real back end once, and the source must still be
    // among the voices counted below.
    sources.front()->Pause();
    sources.front()->UnPause();
    sources.front()->Rewind();
    audio().SetListenerVolume(0.5f);
    StepFrames(2);

    EXPECT_FALSE(log->Contains("cannot decode"));
    EXPECT_EQ(audio().Voices().size(), sources.size());
    // No source loops, so the music ends too. The wait must be longer than the longest shipped
    // clip, or its voice would still be listed.
    StepSeconds(20.0f);
    EXPECT_TRUE(audio().Voices().empty());
}

}  // namespace
