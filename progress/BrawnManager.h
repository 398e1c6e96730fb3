#pragma once
// The player's progress: coins, energy ("brawns") and the stamp it refills from, the count of
// unlocked levels and the two volume factors. A part of the world, surviving every scene
// change. Every read takes the value from the current key-value store (which keeps its values in
// memory) and leaves it in the field, so a write that failed, or a transaction that did not
// commit, never leaves a count the file does not hold. Every change is written through: set in
// the store and flushed at once. Inside a store transaction the changes of one player action
// are written together (see ui/framework/SavedAction.h). Main thread only.
#include <string>

#include "progress/ProgressKeys.h"

namespace engine {
class KeyValueStore;
class World;
}  // namespace engine

namespace game {

// One refill check, for the main menu.
struct RefillResult {
    // Time since the stamp, shown as "4:7" for 4 minutes 7 seconds.
    long long minutes = 0;
    int seconds = 0;
    // The stamp was set to now (after a grant, a refused grant or an unreadable stamp):
    // the menu refreshes its energy label.
    bool stampReset = false;
};

class BrawnManager {
public:
    // Reads and writes the store of the world it is a part of.
    explicit BrawnManager(engine::World& world) : world_(world) {}
    BrawnManager(const BrawnManager&) = delete;
    BrawnManager& operator=(const BrawnManager&) = delete;

    int coins = 0;
    std::string CoinsPPName{ProgressKeys::Coins};
    int brawns = -1;
    std::string BrawnsPPName{ProgressKeys::Brawns};
    int BrawnsMax = 10;
    int BrawnsTime = 300;  // seconds per refilled point
    std::string getBrawnsTime;
    std::string BrawnsTimePPName{ProgressKeys::BrawnsTime};
    float musicValue = 1.0f;
    std::string MusicPPName{ProgressKeys::MusicValue};
    float soundValue = 1.0f;
    std::string SoundPPName{ProgressKeys::SoundValue};
    int tempLevelId = 1;  // the level being played; memory only
    std::string levelSaveName{ProgressKeys::Levels};
    int levels = 1;

    // Sums never wrap: a damaged stored value near the int limits stops there.
    int Coins();
    void SetCoins(int value);
    void AddCoins(int coinsNum);
    void DelCoins(int coinsNum);  // no lower bound; the shop checks the balance first

    int Brawns();
    void SetBrawns(int value);
    void AddBrawns(int brawnNum);  // rewards may go past BrawnsMax
    void DelBrawns(int brawnNum);
    // A time refill: refused whole, with the log line "体力已达上限!", when it would pass BrawnsMax.
    void AddBrawnByTime(int brawnNum);

    const std::string& GetBrawnsTime();
    void SetGetBrawnsTime(std::string value);

    // The volume factors are read from the store every time.
    float MusicValue();
    void SetMusicValue(float value);
    void ChangeMusicValue(int value);
    float SoundValue();
    void SetSoundValue(float value);
    void ChangeSoundValue(int value);

    // The scene's drawing quality chosen in the settings, loaded on the first read (the window
    // asks every frame): kQualityAuto (follows the frame times, the default), kQualityHigh or
    // kQualityLow. A stored value that is none of them reads as auto, with a log line.
    static constexpr int kQualityAuto = 0, kQualityHigh = 1, kQualityLow = 2;
    int drawQuality = -1;  // -1: not loaded yet
    std::string DrawQualityPPName{ProgressKeys::DrawQuality};
    int DrawQuality();
    void SetDrawQuality(int value);

    int Levels();
    void SetLevels(int value);
    void NextLevel();

    // Takes the counts and the stamp from the store again: after a transaction, which leaves
    // them as its own changes read them whether it was written or not.
    void ReadAll();

    // Energy BrawnsMax, refill stamp now, one unlocked level, then 1 under the marker key;
    // does nothing once the marker is set.
    void InitFirstRun(const std::string& markerKey = std::string(ProgressKeys::FirstRun));
    // Every whole BrawnsTime since the stamp grants one point once more than BrawnsTime has
    // passed; the stamp then restarts from now and the remainder is dropped. An unreadable stamp,
    // or one in the future (the clock was set back), grants nothing, logs a line and restarts
    // from now: the clock shows 0:0 instead of a negative time.
    RefillResult CheckRefill();

private:
    engine::KeyValueStore& Stored();

    engine::World& world_;
};

}  // namespace game
