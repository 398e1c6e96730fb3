#pragma once
// Facts about the running application, as one world sees them: platform, language, data
// folder, quit, whether the player is with the game, URLs.
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

enum class PlatformKind { Desktop, Android, IOS };

class Application {
public:
    // The game's version, "major.minor.patch" (the project's, in CMakeLists.txt).
    static std::string Version();

    PlatformKind Platform() const { return platform_; }
    void SetPlatform(PlatformKind kind) { platform_ = kind; }  // tests pretend to be a phone

    // The system language as a lower-case tag such as "zh-cn", "zh-tw", "en-us", "ja";
    // read from LANGUAGE, LC_ALL, LC_MESSAGES, LANG in that order ("en" when none is set).
    std::string SystemLocale() const;
    void SetSystemLocale(const std::string& tag) { language_ = tag; }  // overrides the environment

    // Folder for the store and the log file; created on first use.
    // Default: $XDG_DATA_HOME/yellow-iron, else ~/.local/share/yellow-iron with the home from
    // HOME or the user database (relative values are ignored); empty, with an error in the
    // log, when there is none: never the working folder.
    std::string DataFolder();
    // The default above, from the environment as it is now; nothing is created.
    static std::string DefaultDataFolder();
    void SetDataFolder(const std::string& path) { dataFolder_ = path; }
    // Where the player's screenshots go: "Yellow Iron" in $XDG_PICTURES_DIR, else in the
    // pictures folder of the desktop's user-dirs.dirs, else in ~/Pictures (absolute values
    // only, as above); empty when there is no home.
    static std::string PicturesFolder();

    void Quit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }
    void ResetQuit() { quit_ = false; }

    // Whether the player is with the game: the window has the focus and is shown (not
    // minimised, not hidden; on a phone, the app is in the foreground). The window code feeds
    // it; a phone's host pause is the same event. Listeners hear every change at once.
    void SetFocused(bool focused);
    void SetShown(bool shown);
    bool Away() const { return !focused_ || !shown_; }  // no focus, or not shown
    bool Hidden() const { return !shown_; }              // not shown: nothing needs drawing
    using AwayListener = std::function<void(bool away)>;
    int AddAwayListener(AwayListener listener);
    void RemoveAwayListener(int id) { awayListeners_.erase(id); }

    // Hands the URL to the system opener as one argument, never through a shell.
    // Returns false when the opener could not be started.
    bool OpenURL(const std::string& url) const;

private:
    void TellAway(bool wasAway);

    PlatformKind platform_ = PlatformKind::Desktop;
    std::optional<std::string> language_;
    std::string dataFolder_;
    bool quit_ = false;
    bool noFolderLogged_ = false;
    bool focused_ = true;
    bool shown_ = true;
    std::map<int, AwayListener> awayListeners_;
    int nextListener_ = 1;
};

// Turns a locale string ("zh_CN.UTF-8", "en_US", "C") into a language tag ("zh-cn", "en-us", "en").
std::string LanguageTagFromLocale(const std::string& locale);

}  // namespace engine
