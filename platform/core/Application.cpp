#include "Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "Log.h"

extern char** environ;

namespace engine {

namespace {

struct AppState {
    PlatformKind platform = PlatformKind::Desktop;
    std::optional<std::string> language;
    std::string dataFolder;
    bool quit = false;
};

AppState& State() {
    static AppState state;
    return state;
}

}  // namespace

std::string LanguageTagFromLocale(const std::string& locale) {
    std::string tag;
    for (char c : locale) {
        if (c == '.' || c == '@' || c == ':') break;
        tag += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (tag.empty() || tag == "c" || tag == "posix") return "en";
    return tag;
}

PlatformKind Application::Platform() { return State().platform; }
void Application::SetPlatform(PlatformKind kind) { State().platform = kind; }

std::string Application::SystemLanguage() {
    if (State().language) return *State().language;
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return LanguageTagFromLocale(value);
    }
    return "en";
}

void Application::SetSystemLanguage(const std::string& tag) { State().language = tag; }
void Application::ClearSystemLanguage() { State().language.reset(); }

std::string Application::DataFolder() {
    AppState& s = State();
    if (s.dataFolder.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        if (xdg && *xdg) {
            s.dataFolder = std::string(xdg) + "/yellow-iron";
        } else if (home && *home) {
            s.dataFolder = std::string(home) + "/.local/share/yellow-iron";
        } else {
            s.dataFolder = "./yellow-iron-data";
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(s.dataFolder, ec);
    if (ec) Log::Error("cannot create data folder " + s.dataFolder + ": " + ec.message());
    return s.dataFolder;
}

void Application::SetDataFolder(const std::string& path) { State().dataFolder = path; }

void Application::Quit() { State().quit = true; }
bool Application::QuitRequested() { return State().quit; }
void Application::ResetQuit() { State().quit = false; }

bool Application::OpenURL(const std::string& url) {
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
