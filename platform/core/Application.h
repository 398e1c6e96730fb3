#pragma once
// Facts about the running application: platform, language, data folder, quit, URLs.
#include <string>

namespace engine {

enum class PlatformKind { Desktop, Android, IOS };

class Application {
public:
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

    static void Quit();
    static bool QuitRequested();
    static void ResetQuit();

    // Hands the URL to the system opener as one argument, never through a shell.
    // Returns false when the opener could not be started.
    static bool OpenURL(const std::string& url);
};

// Turns a locale string ("zh_CN.UTF-8", "en_US", "C") into a language tag ("zh-cn", "en-us", "en").
std::string LanguageTagFromLocale(const std::string& locale);

}  // namespace engine
