// The folders' include rules, read from the tree: every `#include "…"` of the game's and the
// engine's folders must be allowed by the "May include" line of its folder's README, and no
// folders may include each other in a cycle.
//
// A folder is a top folder of the repository (progress/, machines/, rewards/, …), except that
// platform/ and ui/ are groups: each of their sub-folders (platform/core, ui/hud, …) is a folder
// of its own. Deeper folders (content/ui/hud, platform/render/shaders) belong to the folder
// above them. A README's "May include" sentence (up to its first full stop or semicolon) names
// in backquotes what the folder may include: `platform/` allows every folder in platform/,
// `ui/framework/` that one folder; "may include everything" allows all. Whatever a README
// says, nothing includes app/ and platform/ includes no game folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kTopFolders{"platform", "progress", "gameplay", "machines", "terrain", "ui",
                                           "audio", "rewards", "bridge", "content", "host", "app"};

bool IsGroup(const std::string& top) { return top == "platform" || top == "ui"; }

// The folder a file (a path from the repository's root) belongs to; "" outside the folders.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find('/');
    if (slash == std::string::npos) return "";
    const std::string top = path.substr(0, slash);
    if (std::find(kTopFolders.begin(), kTopFolders.end(), top) == kTopFolders.end()) return "";
    if (!IsGroup(top)) return top;
    const size_t second = path.find('/', slash + 1);
    return second == std::string::npos ? "" : path.substr(0, second);
}

bool InPlatform(const std::string& folder) { return folder.rfind("platform/", 0) == 0; }

struct MayInclude {
    bool found = false;
    bool everything = false;
    std::vector<std::string> folders;  // without their trailing slash

    bool Allows(const std::string& folder) const {
        if (everything) return true;
        return std::any_of(folders.begin(), folders.end(), [&](const std::string& allowed) {
            return folder == allowed || folder.rfind(allowed + "/", 0) == 0;
        });
    }
};

MayInclude ReadMayInclude(const std::string& readme) {
    MayInclude rule;
    std::string lower = readme;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const size_t start = lower.find("may include");
    if (start == std::string::npos) return rule;
    rule.found = true;
    // The sentence ends at a full stop before a space or the end, or at a semicolon; a
    // backquoted name may hold a dot of its own.
    size_t end = start;
    bool quoted = false;
    for (; end < readme.size(); ++end) {
        const char c = readme[end];
        if (c == '`') quoted = !quoted;
        if (quoted) continue;
        if (c == ';') break;
        if (c == '.' && (end + 1 == readme.size() || std::isspace(static_cast<unsigned char>(readme[end + 1])))) break;
    }
    const std::string sentence = readme.substr(start, end - start);
    const size_t firstQuote = sentence.find('`');
    if (lower.substr(start, end - start).substr(0, firstQuote).find("everything") != std::string::npos) {
        rule.everything = true;
    }
    static const std::regex name("`([a-z]+(/[a-z]+)?)/?`");
    for (auto it = std::sregex_iterator(sentence.begin(), sentence.end(), name); it != std::sregex_iterator(); ++it) {
        rule.folders.push_back((*it)[1]);
    }
    return rule;
}

using Graph = std::map<std::string, std::set<std::string>>;

// Every cycle that a depth-first walk meets, each as its folders in include order with the
// first repeated at the end ("a → b → a"); none when the folders form layers.
std::vector<std::vector<std::string>> Cycles(const Graph& graph) {
    std::vector<std::vector<std::string>> cycles;
    std::map<std::string, int> state;  // 0 unseen, 1 on the walk's path, 2 done
    std::vector<std::string> path;
    std::function<void(const std::string&)> walk = [&](const std::string& folder) {
        state[folder] = 1;
        path.push_back(folder);
        if (auto it = graph.find(folder); it != graph.end()) {
            for (const std::string& next : it->second) {
                if (state[next] == 1) {
                    auto from = std::find(path.begin(), path.end(), next);
                    std::vector<std::string> cycle(from, path.end());
                    cycle.push_back(next);
                    cycles.push_back(cycle);
                } else if (state[next] == 0) {
                    walk(next);
                }
            }
        }
        path.pop_back();
        state[folder] = 2;
    };
    for (const auto& [folder, _] : graph) {
        if (state[folder] == 0) walk(folder);
    }
    return cycles;
}

std::string Named(const std::vector<std::string>& cycle) {
    std::string text;
    for (const std::string& folder : cycle) text += (text.empty() ? "" : " → ") + folder;
    return text;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Include {
    std::string file;  // from the repository's root
    int line = 0;
    std::string from, to;  // folders
};

// Every quoted include of the folders' sources that names a file of another folder.
std::vector<Include> IncludesBetweenFolders(const fs::path& root) {
    std::vector<Include> found;
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    for (const std::string& top : kTopFolders) {
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            const std::string from = FolderOf(file);
            std::ifstream in(entry.path());
            std::string text;
            for (int line = 1; std::getline(in, text); ++line) {
                std::smatch m;
                if (!std::regex_search(text, m, include)) continue;
                // Beside the including file first, then from the root, as the compiler looks.
                fs::path target = entry.path().parent_path() / m[1].str();
                if (!fs::exists(target)) target = root / m[1].str();
                if (!fs::exists(target)) continue;  // a generated header of the build
                const std::string to = FolderOf(fs::relative(fs::weakly_canonical(target), root).generic_string());
                if (!to.empty() && to != from) found.push_back({file, line, from, to});
            }
        }
    }
    return found;
}

const fs::path kRoot{YI_SOURCE_DIR};

TEST(IncludeRules, AFileBelongsToItsTopFolderOrToItsGroupsSubFolder) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"machines/CarController.cpp", "machines"},
        {"content/ui/hud/GamePanel.cpp", "content"},
        {"ui/hud/GamePanel.h", "ui/hud"},
        {"platform/render/shaders/Sky.h", "platform/render"},
        {"ui/README.md", ""},
        {"tests/layers/IncludeRulesTest.cpp", ""},
        {"CMakeLists.txt", ""},
    };
    for (const auto& [path, folder] : cases) EXPECT_EQ(FolderOf(path), folder) << path;
}

TEST(IncludeRules, AReadmeSentenceNamesTheFoldersItAllows) {
    struct Case {
        std::string readme;
        std::string folder;
        bool allowed;
    };
    const std::vector<Case> cases{
        {"May include `platform/`, `progress/` and `bridge/`. Called by `ui/menu/`.", "platform/ui", true},
        {"May include `platform/`, `progress/` and `bridge/`. Called by `ui/menu/`.", "ui/menu", false},
        {"May include `platform/core`, `platform/physics` (its `PhysicsWorld.h`), glm.", "platform/physics", true},
        {"May include `platform/core`, `platform/physics` (its `PhysicsWorld.h`), glm.", "platform/ui", false},
        {"May include `ui/framework/`; read by `gameplay/`.", "gameplay", false},
        {"may include\n`ui/framework/` and `ui/result/`.", "ui/result", true},
        {"May include `ui/`: every panel folder.", "ui/hud", true},
        {"May include `ui/framework/`.", "ui/frameworks", false},
        {"May include everything but `app/`.", "rewards", true},
        {"May include only the standard library and glm.", "platform/ui", false},
        {"No rule here.", "platform/core", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadMayInclude(c.readme).Allows(c.folder), c.allowed) << c.readme << " / " << c.folder;
    EXPECT_FALSE(ReadMayInclude("No rule here.").found);
}

TEST(IncludeRules, ACycleIsNamedFolderByFolder) {
    const Graph layered{{"gameplay", {"machines", "ui/hud"}}, {"ui/hud", {"machines"}}, {"machines", {}}};
    EXPECT_TRUE(Cycles(layered).empty());
    const Graph looped{{"gameplay", {"ui/hud"}}, {"ui/hud", {"rewards"}}, {"rewards", {"gameplay"}}, {"machines", {}}};
    const auto cycles = Cycles(looped);
    ASSERT_EQ(cycles.size(), 1u);
    EXPECT_EQ(Named(cycles[0]), "gameplay → ui/hud → rewards → gameplay");
}

TEST(IncludeRules, EveryFolderSaysWhatItMayInclude) {
    for (const std::string& top : kTopFolders) {
        std::vector<fs::path> folders;
        if (!IsGroup(top)) {
            folders.push_back(kRoot / top);
        } else {
            for (const auto& entry : fs::directory_iterator(kRoot / top)) {
                if (entry.is_directory()) folders.push_back(entry.path());
            }
        }
        for (const fs::path& folder : folders) {
            const fs::path readme = folder / "README.md";
            ASSERT_TRUE(fs::exists(readme)) << readme;
            EXPECT_TRUE(ReadMayInclude(ReadText(readme)).found) << readme << " has no \"May include\" line";
        }
    }
}

TEST(IncludeRules, EveryIncludeIsOneItsFoldersReadmeAllows) {
    std::map<std::string, MayInclude> rules;
    std::set<std::pair<std::string, std::string>> told;  // one failure per pair of folders
    const auto includes = IncludesBetweenFolders(kRoot);
    ASSERT_FALSE(includes.empty());
    for (const Include& inc : includes) {
        auto [it, fresh] = rules.try_emplace(inc.from);
        if (fresh) it->second = ReadMayInclude(ReadText(kRoot / inc.from / "README.md"));
        std::string why;
        if (inc.to == "app") {
            why = "nothing includes app/";
        } else if (InPlatform(inc.from) && !InPlatform(inc.to)) {
            why = "platform/ includes no game folder";
        } else if (!it->second.Allows(inc.to)) {
            why = inc.from + "/README.md does not allow it";
        }
        if (why.empty() || !told.emplace(inc.from, inc.to).second) continue;
        ADD_FAILURE() << inc.file << ":" << inc.line << " includes " << inc.to << "/: " << why;
    }
}

TEST(IncludeRules, NoFoldersIncludeEachOtherInACycle) {
    Graph graph;
    for (const Include& inc : IncludesBetweenFolders(kRoot)) graph[inc.from].insert(inc.to);
    for (const auto& cycle : Cycles(graph)) ADD_FAILURE() << "folders include each other: " << Named(cycle);
}

}  // namespace
