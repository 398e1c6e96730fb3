/*
 * Fixes the exact texts that cross to the host, and maps sound command numbers to theirs.
 * ClientIdeSystem sends these names and also compares requests with some of them to choose where a
 * listener waits, so a changed value alters both what the host receives and, for those names, how
 * the answer is routed.
 */
#pragma once
// The names the host receives: requests, audio commands and pushed operation types.
#include <array>
#include <string_view>

#include "audio/SoundMirror.h"

namespace game::ClientIde {

inline constexpr std::string_view Img = "CustomizeImg";
// Requests for this name and for TestVideo file their listener in the receiver's single Action
// slot.
inline constexpr std::string_view Video = "ADShowVideo";
inline constexpr std::string_view Native = "ADShowNative";
inline constexpr std::string_view iconNative = "showIconNavtive";
inline constexpr std::string_view Quit = "ADShowQuit";
inline constexpr std::string_view MoreExciting = "ADShowMoreExciting";
inline constexpr std::string_view Yscl = "YinSiZhengCe";
inline constexpr std::string_view YsclVal = "YinSiZhengCeVal";
inline constexpr std::string_view Alert = "ADShowAlert";
// Equals "Test" joined to Native, which is what a request for Native with its test flag set sends;
// TestVideo relates to Video in the same way.
inline constexpr std::string_view TestNative = "TestADShowNative";
inline constexpr std::string_view TestInterstitial = "TestADInterstitial";
inline constexpr std::string_view TestVideo = "TestADShowVideo";
inline constexpr std::string_view Ready = "onReady";
inline constexpr std::string_view ChannelInfo = "onChannelInfo";
inline constexpr std::string_view Logout = "onLogout";
inline constexpr std::string_view ReqOperate = "onReqOperate";
inline constexpr std::string_view onSideBar = "onShowSideCardView";
inline constexpr std::string_view EnterGame = "onEnterGame";
inline constexpr std::string_view vibShort = "onVibrateShort";
inline constexpr std::string_view vibLong = "onVibrateLong";
// This name and the two after it form the shortcut group, whose listeners wait in a queue and are
// answered by callBool.
inline constexpr std::string_view hasShortcut = "onHasShortcutInstalled";
inline constexpr std::string_view installShortcut = "onInstallShortcut";
inline constexpr std::string_view isShortcut = "isStartupByShortcut";

// Audio commands: the index is what the sound player passes, the name what the host receives.
inline constexpr int PlayMusic = SoundMirror::PlayMusic;
inline constexpr int PlaySound = SoundMirror::PlaySound;
inline constexpr int SetMusic = SoundMirror::SetMusic;
inline constexpr int SetSound = SoundMirror::SetSound;
inline constexpr int StopMusic = SoundMirror::StopMusic;
inline constexpr int StopSound = SoundMirror::StopSound;
inline constexpr int PauseMusic = SoundMirror::PauseMusic;
inline constexpr int PauseSound = SoundMirror::PauseSound;
// Positions must follow the SoundMirror numbers above, because Audio indexes this array with the
// command. Its size is also the upper bound of the accepted commands, so 1 to 8 are sent.
inline constexpr std::array<std::string_view, 9> AudioNames = {
    "", "PlayMusic", "PlaySound", "OpenMusic", "OpenSound", "StopMusic", "StopSound", "PauseMusic", "PauseSound"};

}  // namespace game::ClientIde

namespace game::JOperate {
inline constexpr std::string_view LBR = "Lucky bag rain";
inline constexpr std::string_view RP = "Random props";
}  // namespace game::JOperate
