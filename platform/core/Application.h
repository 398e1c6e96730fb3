#pragma once
// Facts about the running application: platform, language, data folder, quit, URLs.
#include <functional>
#include <string>

namespace engine {

enum class PlatformKind { Desktop, Android, IOS };

class Application {
public:
    // The game's version, "major.minor.patch" (the project's, in CMakeLists.txt).
    static std::string Version();

    static PlatformKind Platform();
    static void SetPlatform(PlatformKind kind);  // tests pretend to be a phone

    // The system language as a lower-case tag such as "zh-cn", "zh-tw", "en-us", "ja";
    // read from LANGUAGE, LC_ALL, LC_MESSAGES, LANG in that order ("en" when none is set).
    static std::string SystemLocale();
    static void SetSystemLocale(const std::string& tag);  // overrides the environment
    static void ClearSystemLocale();

    // Folder for the store and the log file; created on first use.
    // Default: $XDG_DATA_HOME/yellow-iron, else ~/.local/share/yellow-iron with the home from
    // HOME or the user database (relative values are ignored); empty, with an error in the
    // log, when there is none: never the working folder.
    static std::string DataFolder();
    // The default above, from the environment as it is now; nothing is created.
    static std::string DefaultDataFolder();
    static void SetDataFolder(const std::string& path);
    // Where the player's screenshots go: "Yellow Iron" in $XDG_PICTURES_DIR, else in the
    // pictures folder of the desktop's user-dirs.dirs, else in ~/Pictures (absolute values
    // only, as above); empty when there is no home.
    static std::string PicturesFolder();

    static void Quit();
    static bool QuitRequested();
    static void ResetQuit();

    // Whether the player is with the game: the window has the focus and is shown (not
    // minimised, not hidden; on a phone, the app is in the foreground). The window code feeds
    // it; a phone's host pause is the same event. Listeners hear every change at once.
    static void SetFocused(bool focused);
    static void SetShown(bool shown);
    static bool Away();    // no focus, or not shown
    static bool Hidden();  // not shown: nothing needs drawing
    using AwayListener = std::function<void(bool away)>;
    static int AddAwayListener(AwayListener listener);
    static void RemoveAwayListener(int id);
    static void ResetAway();  // focused, shown, no listeners (tests)

    // Hands the URL to the system opener as one argument, never through a shell.
    // Returns false when the opener could not be started.
    static bool OpenURL(const std::string& url);
};

// Turns a locale string ("zh_CN.UTF-8", "en_US", "C") into a language tag ("zh-cn", "en-us", "en").
std::string LanguageTagFromLocale(const std::string& locale);

}  // namespace engine
