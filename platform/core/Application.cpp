#include "Application.h"

#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "FileRead.h"
#include "Log.h"

// POSIX leaves this declaration to the program; OpenURL passes it on so the opener inherits the
// environment.
extern char** environ;

namespace engine {

std::string LanguageTagFromLocale(const std::string& locale) {
    std::string tag;
    for (char c : locale) {
        // Drops the encoding and modifier, and everything after the first entry of a list:
        // "de_AT.UTF-8" gives "de-at" and "fr:en" gives "fr".
        if (c == '.' || c == '@' || c == ':') break;
        tag += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "C" and "POSIX" name no language, so "C.UTF-8" ends up as English too.
    if (tag.empty() || tag == "c" || tag == "posix") return "en";
    return tag;
}

std::string Application::Version() { return YI_VERSION; }

void Application::TellAway(bool wasAway) {
    bool away = Away();
    if (away == wasAway) return;
    // A copy: a listener may add or remove listeners.
    auto listeners = awayListeners_;
    for (auto& [id, listener] : listeners) listener(away);
}

std::string Application::SystemLocale() const {
    if (language_) return *language_;
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return LanguageTagFromLocale(value);
    }
    return "en";
}

namespace {

// An absolute folder from the environment, or nothing (an empty or relative value would put
// the player's progress wherever the game happens to be started from).
std::optional<std::string> AbsoluteFolder(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || !*value) return std::nullopt;
    if (value[0] != '/') {
        Log::Warning(std::string(variable) + " is not an absolute path (\"" + value + "\"): ignored");
        return std::nullopt;
    }
    return std::string(value);
}

// The home folder the system's user database gives, for a game started without HOME.
std::optional<std::string> HomeOfUser() {
    // sysconf gives -1 when the system states no limit, hence the fallback size.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry is reported as success with a null result, so both are checked.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir ||
        found->pw_dir[0] != '/') {
        return std::nullopt;
    }
    // The entry's strings lie in the local buffer, so the folder is copied out before that goes
    // away.
    return std::string(found->pw_dir);
}

}  // namespace

// The XDG rules: $XDG_DATA_HOME, else ~/.local/share, with the home from HOME or else from the
// user database.
std::string Application::DefaultDataFolder() {
    if (auto xdg = AbsoluteFolder("XDG_DATA_HOME")) return *xdg + "/yellow-iron";
    auto home = AbsoluteFolder("HOME");
    // Also reached when HOME is set but relative, since AbsoluteFolder turns that down.
    if (!home) home = HomeOfUser();
    if (home) return *home + "/.local/share/yellow-iron";
    return {};
}

std::string Application::DataFolder() {
    if (dataFolder_.empty()) {
        dataFolder_ = DefaultDataFolder();
        if (dataFolder_.empty()) {
            if (!noFolderLogged_) {
                Log::Error("no per-user data folder: XDG_DATA_HOME and HOME are unset and the user has no home "
                           "folder; progress and the log are not kept (start with --data-dir DIR to keep them)");
                noFolderLogged_ = true;
            }
            return {};
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(dataFolder_, ec);
    if (ec) Log::Error("cannot create data folder " + dataFolder_ + ": " + ec.message());
    return dataFolder_;
}

namespace {

// The pictures folder the desktop's user-dirs.dirs names (XDG_PICTURES_DIR="$HOME/Bilder"), as
// xdg-user-dirs writes it: absolute or from $HOME; "$HOME" alone means the user turned it off.
std::optional<std::string> PicturesOfUserDirs(const std::string& home) {
    auto config = AbsoluteFolder("XDG_CONFIG_HOME");
    std::string why;
    auto text = ReadFileBytes((config ? *config : home + "/.config") + "/user-dirs.dirs", why, 64 * 1024);
    if (!text) return std::nullopt;
    const std::string key = "XDG_PICTURES_DIR=\"";
    size_t at = 0;
    while (at < text->size()) {
        size_t end = text->find('\n', at);
        std::string line = text->substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? text->size() : end + 1;
        if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        while (value.size() > 1 && value.back() == '/') value.pop_back();
        if (value.empty() || value[0] != '/' || value == home) return std::nullopt;
        return value;
    }
    return std::nullopt;
}

}  // namespace

std::string Application::PicturesFolder() {
    auto home = AbsoluteFolder("HOME");
    if (!home) home = HomeOfUser();
    auto pictures = AbsoluteFolder("XDG_PICTURES_DIR");
    if (!pictures && home) pictures = PicturesOfUserDirs(*home);
    if (!pictures && home) pictures = *home + "/Pictures";
    return pictures ? *pictures + "/Yellow Iron" : std::string();
}

void Application::SetFocused(bool focused) {
    bool wasAway = Away();
    focused_ = focused;
    TellAway(wasAway);
}

void Application::SetShown(bool shown) {
    bool wasAway = Away();
    shown_ = shown;
    TellAway(wasAway);
}

int Application::AddAwayListener(AwayListener listener) {
    int id = nextListener_++;
    awayListeners_[id] = std::move(listener);
    return id;
}

bool Application::OpenURL(const std::string& url) const {
    const char* opener = Platform() == PlatformKind::Desktop ? "xdg-open" : nullptr;
    if (!opener) {
        Log::Info("open url: " + url);
        return false;
    }
    std::string program = opener;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, opener, nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("cannot start " + program + " for " + url);
        return false;
    }
    // The opener forks its own viewer and returns quickly; reap it so no zombie stays.
    int status = 0;
    waitpid(pid, &status, 0);
    return true;
}

}  // namespace engine
