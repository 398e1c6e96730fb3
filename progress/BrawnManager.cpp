/*
 * Holds the player's counts, refill stamp and settings as fields that mirror the key-value store.
 * Adding or removing starts from a fresh read, sums through ClampedSum and goes through a setter
 * that writes, flushes and reads back, so the field ends up with what the store holds. The drawing
 * quality is the exception, cached after its first read. InitFirstRun sets the starting state, and
 * CheckRefill turns the time since the stamp into energy.
 */
#include "BrawnManager.h"

#include <algorithm>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "progress/RefillStamp.h"

namespace game {

using engine::KeyValueStore;
using engine::Store;

namespace {

// The sum is made in 64 bits, where two int-sized values cannot overflow, then limited to int:
// 2147483647 plus 5 stays 2147483647.
int ClampedSum(long long a, long long b) {
    return static_cast<int>(std::clamp<long long>(a + b, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

void SaveInt(KeyValueStore& store, const std::string& key, int value) {
    store.SetInt(key, value);
    store.Flush();
}

void SaveFloat(KeyValueStore& store, const std::string& key, float value) {
    store.SetFloat(key, value);
    store.Flush();
}

void SaveString(KeyValueStore& store, const std::string& key, const std::string& value) {
    store.SetString(key, value);
    store.Flush();
}

}  // namespace

KeyValueStore& BrawnManager::Stored() { return world_.Part<Store>().Current(); }

int BrawnManager::Coins() {
    coins = Stored().GetInt(CoinsPPName);
    return coins;
}

void BrawnManager::SetCoins(int value) {
    SaveInt(Stored(), CoinsPPName, value);
    Coins();
}

void BrawnManager::AddCoins(int coinsNum) { SetCoins(ClampedSum(Coins(), coinsNum)); }
// Widened before the minus, because the lowest int has no positive counterpart in int.
void BrawnManager::DelCoins(int coinsNum) { SetCoins(ClampedSum(Coins(), -static_cast<long long>(coinsNum))); }

int BrawnManager::Brawns() {
    brawns = Stored().GetInt(BrawnsPPName);
    return brawns;
}

void BrawnManager::SetBrawns(int value) {
    SaveInt(Stored(), BrawnsPPName, value);
    Brawns();
}

void BrawnManager::AddBrawns(int brawnNum) { SetBrawns(ClampedSum(Brawns(), brawnNum)); }
void BrawnManager::DelBrawns(int brawnNum) { SetBrawns(ClampedSum(Brawns(), -static_cast<long long>(brawnNum))); }

void BrawnManager::AddBrawnByTime(int brawnNum) {
    // The whole grant is refused, not cut down: with BrawnsMax 10, 8 plus 2 is added, while 8 plus
    // 3 leaves 8.
    if (static_cast<long long>(Brawns()) + brawnNum > BrawnsMax) {
        engine::Log::Info("体力已达上限!");
        return;
    }
    SetBrawns(ClampedSum(Brawns(), brawnNum));
}

const std::string& BrawnManager::GetBrawnsTime() {
    getBrawnsTime = Stored().GetString(BrawnsTimePPName);
    return getBrawnsTime;
}

// Taken by value, so the reference GetBrawnsTime returns can be passed in although the reread
// overwrites that field.
void BrawnManager::SetGetBrawnsTime(std::string value) {
    SaveString(Stored(), BrawnsTimePPName, value);
    GetBrawnsTime();
}

float BrawnManager::MusicValue() {
    musicValue = Stored().GetFloat(MusicPPName);
    return musicValue;
}

void BrawnManager::SetMusicValue(float value) {
    SaveFloat(Stored(), MusicPPName, value);
    MusicValue();
}

void BrawnManager::ChangeMusicValue(int value) { SetMusicValue(MusicValue() + static_cast<float>(value)); }

int BrawnManager::DrawQuality() {
    // A negative field means not loaded. A bad stored value is corrected only in the field, so the
    // store keeps it, and the warning is not repeated while the field stays loaded.
    if (drawQuality >= 0) return drawQuality;
    drawQuality = Stored().GetInt(DrawQualityPPName);
    if (drawQuality != kQualityAuto && drawQuality != kQualityHigh && drawQuality != kQualityLow) {
        engine::Log::Warning("the stored drawing quality " + std::to_string(drawQuality) +
                             " is none of 0, 1, 2: drawing on auto");
        drawQuality = kQualityAuto;
    }
    return drawQuality;
}

void BrawnManager::SetDrawQuality(int value) {
    // The limits rely on auto being the lowest value and low the highest: 5 becomes 2 and -3
    // becomes 0. A negative value kept here would make DrawQuality read the store again.
    drawQuality = std::clamp(value, kQualityAuto, kQualityLow);
    SaveInt(Stored(), DrawQualityPPName, drawQuality);
}

float BrawnManager::SoundValue() {
    soundValue = Stored().GetFloat(SoundPPName);
    return soundValue;
}

void BrawnManager::SetSoundValue(float value) {
    SaveFloat(Stored(), SoundPPName, value);
    SoundValue();
}

void BrawnManager::ChangeSoundValue(int value) { SetSoundValue(SoundValue() + static_cast<float>(value)); }

int BrawnManager::Levels() {
    levels = Stored().GetInt(levelSaveName);
    return levels;
}

void BrawnManager::SetLevels(int value) {
    SaveInt(Stored(), levelSaveName, value);
    Levels();
}

void BrawnManager::NextLevel() { SetLevels(ClampedSum(Levels(), 1)); }

void BrawnManager::InitFirstRun(const std::string& markerKey) {
    KeyValueStore& store = Stored();
    // Without this check a later call would put energy, stamp and level count back to their
    // starting values.
    if (store.GetInt(markerKey) != 0) return;
    // All or nothing: a first run cut short starts again from the beginning.
    store.Transaction([&] {
        SetBrawns(BrawnsMax);
        SetGetBrawnsTime(FormatStamp(world_.clock().Now()));
        SetLevels(1);
        store.SetInt(markerKey, 1);
    });
    store.Flush();
    ReadAll();
}

void BrawnManager::ReadAll() {
    Coins();
    Brawns();
    GetBrawnsTime();
    Levels();
}

RefillResult BrawnManager::CheckRefill() {
    const auto now = world_.clock().Now();
    // This refers to the field that SetGetBrawnsTime overwrites, so both warnings below log the
    // old text before the new stamp is set.
    const std::string& text = GetBrawnsTime();
    const auto stamp = ParseStamp(text);
    RefillResult result;
    if (!stamp) {
        // The game writes the stamp on first run, so only a damaged store or a first run that
        // never finished gets here; restarting the clock loses at most one refill period.
        engine::Log::Warning("energy refill stamp \"" + text + "\" cannot be read; the refill clock starts again now");
        SetGetBrawnsTime(FormatStamp(now));
        result.stampReset = true;
        return result;
    }
    const auto elapsed = now - *stamp;
    if (elapsed < engine::Clock::TimePoint::duration::zero()) {
        // Waiting for the clock to catch up could hold the refill for hours; the span before
        // now grants nothing.
        engine::Log::Warning("energy refill stamp " + text + " lies in the future; the refill clock starts again now");
        SetGetBrawnsTime(FormatStamp(now));
        result.stampReset = true;
        return result;
    }
    const long long wholeSeconds = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
    result.minutes = wholeSeconds / 60;
    result.seconds = static_cast<int>(wholeSeconds % 60);
    // The limit itself does not grant: exactly 300 s gives nothing, 300.5 s gives one point. After
    // 650 s the result shows 10 minutes 50 seconds, 650 / 300 gives 2 points and the remaining 50
    // s are lost.
    if (std::chrono::duration<double>(elapsed).count() > BrawnsTime) {
        // The points and the new stamp together: a crash between them would grant the same
        // span twice, or drop it.
        const auto written = Stored().Transaction([&] {
            AddBrawnByTime(static_cast<int>(std::min<long long>(wholeSeconds / BrawnsTime, std::numeric_limits<int>::max())));
            // The stamp moves even when AddBrawnByTime refused the points, so time spent at full
            // energy is not saved up.
            SetGetBrawnsTime(FormatStamp(now));
        });
        ReadAll();
        result.stampReset = written.has_value();
    }
    return result;
}

}  // namespace game
