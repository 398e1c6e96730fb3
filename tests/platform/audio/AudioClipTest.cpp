/*
 * Loads sound clips by their path without an extension and checks the file found, the length read
 * and the name given. The shipped clips are loaded from the world's own asset root. The other
 * tests write small files into a temporary folder and point the root there before loading, so that
 * an exact length and the failures can be checked. A failed load must give null and a warning that
 * names the file or path.
 */
#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::AudioClip;

using AudioClipTest = testing_support::TestWorld;

// WAV numbers are stored low byte first, whatever the machine's own order: 8000, which is 0x1F40,
// goes out as 40 1F 00 00.
void WriteU32(std::ofstream& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}
void WriteU16(std::ofstream& out, uint16_t v) {
    out.put(static_cast<char>(v & 0xff));
    out.put(static_cast<char>(v >> 8));
}

// A silent 16-bit mono WAV.
void WriteWav(const std::string& file, uint32_t rate, uint32_t samples) {
    std::ofstream out(file, std::ios::binary);
    uint32_t dataBytes = samples * 2;
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: the 44 header bytes less 8 make 36, plus the
    // samples.
    WriteU32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    WriteU32(out, 16);
    WriteU16(out, 1);  // PCM
    WriteU16(out, 1);  // mono
    WriteU32(out, rate);
    // Bytes per second, then bytes per sample frame: one channel of 2 bytes. These must agree with
    // the rate and the 16 bits below.
    WriteU32(out, rate * 2);
    WriteU16(out, 2);
    WriteU16(out, 16);
    out.write("data", 4);
    WriteU32(out, dataBytes);
    for (uint32_t i = 0; i < dataBytes; ++i) out.put(0);
}

TEST_F(AudioClipTest, EveryShippedClipResolvesToAFileWithItsLength) {
    for (const char* path : {"Sounds/Button", "Sounds/Win", "Sounds/Lost", "Sounds/FDBtn", "Sounds/Music",
                             "Sounds/WellDone", "Sounds/KeepGoing", "Sounds/WatchOut", "Sounds/NiceWork"}) {
        SCOPED_TRACE(path);
        auto clip = AudioClip::Load(world(), path);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->file, world().assets().Root() + "/" + path + ".ogg");
        EXPECT_TRUE(std::filesystem::is_regular_file(clip->file));
        EXPECT_GT(clip->length, 0.05);
        EXPECT_LT(clip->length, 30.0);
        // Everyone loading through the resources gets the same clip.
        EXPECT_EQ(world().resources().Load<AudioClip>(path), clip);
    }
    // A click outlives its 1-s carrier only if it is shorter; the music is a loop, not a jingle.
    EXPECT_LT(AudioClip::Load(world(), "Sounds/Button")->length, 1.0);
    EXPECT_GT(AudioClip::Load(world(), "Sounds/Music")->length, 5.0);
    EXPECT_EQ(AudioClip::Load(world(), "Sounds/Win")->name, "Win");
}

TEST_F(AudioClipTest, AWavUnderASetRootLoadsWithItsExactLength) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.File("Sounds"));
    WriteWav(dir.File("Sounds/Beep.wav"), 8000, 4000);
    world().assets().SetRoot(dir.Path());

    auto clip = AudioClip::Load(world(), "Sounds/Beep");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->file, dir.File("Sounds/Beep.wav"));
    // 4000 samples at 8000 a second make 0.5 s, which a double holds exactly, so no tolerance is
    // needed.
    EXPECT_DOUBLE_EQ(clip->length, 0.5);
}

TEST_F(AudioClipTest, AMissingOrBrokenClipGivesNoneAndAWarning) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.File("Sounds"));
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // clip is loaded.
    std::ofstream(dir.File("Sounds/Text.ogg")) << "not a sound at all";
    std::ofstream(dir.File("Sounds/Cut.ogg"), std::ios::binary) << "OggS";
    // The header is well formed but no samples follow; a clip of no length counts as unreadable.
    WriteWav(dir.File("Sounds/Empty.wav"), 8000, 0);
    // A folder bearing a clip's full file name: finding that the path exists is not enough, and it
    // gets a warning of its own.
    std::filesystem::create_directories(dir.File("Sounds/Folder.ogg"));
    world().assets().SetRoot(dir.Path());

    struct Case {
        const char* path;
        const char* logged;
    };
    for (const Case& c : {Case{"Sounds/Nope", "no sound clip Sounds/Nope"},
                          Case{"Sounds/Text", "Text.ogg is not a readable"},
                          Case{"Sounds/Cut", "Cut.ogg is not a readable"},
                          Case{"Sounds/Empty", "Empty.wav is not a readable"},
                          Case{"Sounds/Folder", "Folder.ogg is a folder"}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(AudioClip::Load(world(), c.path), nullptr);
        // The log gathers lines over all the cases, so each looks for text with its own clip's
        // name in it.
        EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, c.logged));
    }
}

}  // namespace
