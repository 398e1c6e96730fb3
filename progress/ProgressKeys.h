#pragma once
// Every key the game keeps in the key-value store, whoever reads or writes it, so that all parts
// of the game share one spelling. The texts are fixed: renaming one loses the players' progress.
#include <string>
#include <string_view>

namespace game::ProgressKeys {

// Kept by BrawnManager.
inline constexpr std::string_view Coins = "TestCoins";
inline constexpr std::string_view Brawns = "ExcavatorTestBrawns";
inline constexpr std::string_view BrawnsTime = "TestBrawnsTime";
inline constexpr std::string_view Levels = "TestLevels";
inline constexpr std::string_view MusicValue = "GameMusicValue";
inline constexpr std::string_view SoundValue = "GameSoundValue";
inline constexpr std::string_view DrawQuality = "DrawQuality";

// Menus and gameplay.
inline constexpr std::string_view FirstRun = "ExcavatorFirstTestValue";
inline constexpr std::string_view PlayLevelNumber = "ExcavatorPlayLevelNumber";
inline constexpr std::string_view UnLockLevel = "UnLockLevel";
inline constexpr std::string_view NextLevelcompelet = "NextLevelcompelet";
inline constexpr std::string_view Rateme = "Rateme";

// Shop.
inline constexpr std::string_view HaulvanePackGetState = "HaulvanePackGetState";
inline constexpr std::string_view TorvikItemSkinPrefix = "TorvikItemSkin";
inline constexpr std::string_view CurrentTorvikSkinNum = "CurrentTorvikSkinNum";

// Host bridge.
inline constexpr std::string_view PrivacyPolicy = "Agree to the privacy policy";

// Side reward panels: single keys, and the prefixes of the families they keep.
inline constexpr std::string_view CheckDay = "checkDay";
inline constexpr std::string_view CheckDayCount = "checkDayCount";
inline constexpr std::string_view CheckInRecordPrefix = "CheckInRecord";
inline constexpr std::string_view GirdBoxPrefix = "GirdBox";
inline constexpr std::string_view SylvrakeGunPrefix = "SylvrakeGun";
inline constexpr std::string_view HaulvaneLotteryDrawCount = "HaulvaneLotteryDrawCount";
inline constexpr std::string_view ItemTrailer3 = "ItemTrailer3";
inline constexpr std::string_view ItemTrailer4 = "ItemTrailer4";
inline constexpr std::string_view ItemTrailer5 = "ItemTrailer5";
inline constexpr std::string_view RunItemSkin = "RunItemSkin";
inline constexpr std::string_view RunItemWear = "RunItemWear";
inline constexpr std::string_view CurrentSkinNum = "CurrentSkinNum";
inline constexpr std::string_view CurrentWearNum = "CurrentWearNum";
inline constexpr std::string_view BrumelItemSkin = "BrumelItemSkin";
inline constexpr std::string_view CurrentBrumelSkinNum = "CurrentBrumelSkinNum";

// A level's best time in game seconds ("BestTime3"), kept when a win beats it.
inline constexpr std::string_view BestTimePrefix = "BestTime";
inline std::string BestTime(int level) { return std::string(BestTimePrefix) + std::to_string(level); }

// 1 when the player switched the best run's ghost off.
inline constexpr std::string_view GhostsOff = "GhostsOff";

// State of one skin: the prefix followed by the skin id in decimal ("TorvikItemSkin3").
inline std::string TorvikItemSkin(int skinId) {
    return std::string(TorvikItemSkinPrefix) + std::to_string(skinId);
}

}  // namespace game::ProgressKeys
