/*
 * Drives BKMusic and watches it from outside: the tagged carrier objects it makes for sounds, the
 * volumes of the audio voices, the stored music and sound settings, and the calls mirrored to the
 * host. Time passes only through the step calls, so the moments at which carriers vanish can be
 * worked out exactly.
 */
#include <gtest/gtest.h>

#include "audio/BKMusic.h"
#include "platform/audio/Audio.h"
#include "platform/core/Scenes.h"
#include "platform/store/Store.h"
#include "progress/BrawnManager.h"
#include "tests/support/game/TestGame.h"

using game::BKMusic;

namespace {

class SoundPlayer : public testing_support::TestGame {
protected:
    BKMusic* Make() {
        engine::SceneObject& o = world().CreateObject("BKMusic");
        auto* music = o.AddComponent<BKMusic>();
        music->bgmSource = o.AddComponent<engine::SoundSource>();
        music->talkVoiceRes = {"Voice1", "Voice2", "Voice3", "Voice4"};
        return music;
    }
    // Counts by tag, so carriers of clicks, loops and spoken lines are all included.
    size_t Carriers() { return world().FindAllWithTag("TempSounds").size(); }
};

TEST_F(SoundPlayer, EveryClickHasItsOwnCarrierRemovedOneSecondAfterItStarted) {
    BKMusic* music = Make();
    music->PlaySound("Sounds/Button");
    StepSeconds(0.3f);
    music->PlaySound("Sounds/Button");
    StepSeconds(0.3f);
    music->PlaySound("Sounds/Button");
    EXPECT_EQ(Carriers(), 3u);
    EXPECT_EQ(world().Find("SoundTempObj")->name, "SoundTempObj");
    // The clicks started at 0, 0.3 and 0.6 seconds. This step ends at 1.05, after the first one's
    // second is up; the next ends at 1.65, after the last one's at 1.6.
    StepSeconds(0.45f);
    EXPECT_EQ(Carriers(), 2u);
    StepSeconds(0.6f);
    EXPECT_EQ(Carriers(), 0u);
}

TEST_F(SoundPlayer, SwitchedOffAClickPlaysAtVolumeZeroAndARestartSwitchesSoundOnAgain) {
    BKMusic* music = Make();
    music->StopSounds();
    EXPECT_FLOAT_EQ(world().Part<engine::Audio>().ListenerVolume(), 0.0f);
    music->PlaySound("Sounds/Button");
    auto* carrier = world().Find("SoundTempObj")->GetComponent<engine::SoundSource>();
    EXPECT_FLOAT_EQ(carrier->volume, 0.0f);
    for (const auto& voice : world().Part<engine::Audio>().Voices()) EXPECT_FLOAT_EQ(voice.volume, 0.0f);
    EXPECT_FLOAT_EQ(world().Part<game::BrawnManager>().MusicValue(), 0.0f);

    // The next run: a new sound player on the same store.
    auto store = world().Part<engine::Store>().Install(nullptr);
    // The store is taken out before the reset and put back after it, so the switched-off setting
    // survives into the new world and the new player has something to switch on again.
    world().Reset();
    world().Part<engine::Store>().Install(std::move(store));
    Make();
    EXPECT_FLOAT_EQ(world().Part<game::BrawnManager>().MusicValue(), 1.0f);
    EXPECT_FLOAT_EQ(world().Part<game::BrawnManager>().SoundValue(), 1.0f);
}

TEST_F(SoundPlayer, MusicAndTheLoopingSoundAndItsHostMirror) {
    BKMusic* music = Make();
    music->PlayMusic("Sounds/Music");
    EXPECT_TRUE(music->bgmSource->IsPlaying());
    EXPECT_TRUE(log->Contains("播放音乐Music"));
    music->PlaySound1("Sounds/FDBtn");
    music->stopSound1("Sounds/FDBtn");
    EXPECT_EQ(host->CallsOf("PlaySound").at(0).argument, "Sounds/FDBtn_true_0_0");
    EXPECT_EQ(host->CallsOf("StopSound").at(0).argument, "Sounds/FDBtn_true_0_0");
    // Well past the one second after which a click's carrier would be gone.
    StepSeconds(3.0f);
    EXPECT_EQ(Carriers(), 1u) << "the looping carrier stays until the voices are cleared";
    music->ClaerVoice();
    StepFrames(1);
    EXPECT_EQ(Carriers(), 0u);
}

TEST_F(SoundPlayer, SpokenLinesChainUntilCleared) {
    BKMusic* music = Make();
    music->PlayVoice();
    StepSeconds(6.0f);
    EXPECT_GE(Carriers(), 1u);
    music->ClaerVoice();
    // Long enough to show that clearing also broke the chain, and no further line starts later.
    StepSeconds(3.0f);
    EXPECT_EQ(Carriers(), 0u);
}

}  // namespace
