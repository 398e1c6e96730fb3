/*
 * Keeps named sections of help lines in one static State, with a counter that tells a reader when
 * to fetch them again. Sections sit in a vector, not a map, so that Lines can join them in order
 * of first appearance. Lines returns them untranslated; Shown translates one line at a time.
 */
#include "KeyHelp.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

struct State {
    std::vector<std::pair<std::string, std::vector<std::string>>> sections;
    unsigned long version = 0;
    KeyHelp::Translation translation;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void KeyHelp::Set(const std::string& section, std::vector<std::string> lines) {
    if (lines.empty()) {
        Remove(section);
        return;
    }
    auto& sections = S().sections;
    auto it = std::find_if(sections.begin(), sections.end(), [&](const auto& s) { return s.first == section; });
    if (it == sections.end()) {
        sections.emplace_back(section, std::move(lines));
    } else if (it->second != lines) {
        it->second = std::move(lines);
    } else {
        // Setting identical lines leaves the version alone, so a caller may call Set every frame
        // without forcing a new layout.
        return;
    }
    ++S().version;
}

void KeyHelp::Remove(const std::string& section) {
    auto& sections = S().sections;
    auto removed = std::erase_if(sections, [&](const auto& s) { return s.first == section; });
    if (removed > 0) ++S().version;
}

std::vector<std::string> KeyHelp::Lines() {
    std::vector<std::string> out;
    for (const auto& s : S().sections) out.insert(out.end(), s.second.begin(), s.second.end());
    return out;
}

unsigned long KeyHelp::Version() { return S().version; }

void KeyHelp::SetTranslation(Translation translation) {
    S().translation = std::move(translation);
    ++S().version;
}

std::string KeyHelp::Shown(const std::string& line) {
    const Translation& t = S().translation;
    // Calling an empty std::function throws, hence the test.
    return t ? t(line) : line;
}

}  // namespace engine
