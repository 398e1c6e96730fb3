/*
 * Keeps the help lines in an ordered list of named sections and raises a version number when they
 * or the translation change. Lines joins the sections as written; translating is left to Shown,
 * one line at a time.
 */
#include "KeyHelp.h"

#include <algorithm>

namespace engine {

void KeyHelp::Set(const std::string& section, std::vector<std::string> lines) {
    if (lines.empty()) {
        Remove(section);
        return;
    }
    auto it = std::find_if(sections_.begin(), sections_.end(), [&](const auto& s) { return s.first == section; });
    if (it == sections_.end()) {
        sections_.emplace_back(section, std::move(lines));
    } else if (it->second != lines) {
        it->second = std::move(lines);
    } else {
        // Equal lines leave the version alone, so a section can be set again every frame without
        // causing a new layout.
        return;
    }
    ++version_;
}

void KeyHelp::Remove(const std::string& section) {
    auto removed = std::erase_if(sections_, [&](const auto& s) { return s.first == section; });
    if (removed > 0) ++version_;
}

std::vector<std::string> KeyHelp::Lines() const {
    std::vector<std::string> out;
    for (const auto& s : sections_) out.insert(out.end(), s.second.begin(), s.second.end());
    return out;
}

void KeyHelp::SetTranslation(Translation translation) {
    translation_ = std::move(translation);
    ++version_;
}

std::string KeyHelp::Shown(const std::string& line) const { return translation_ ? translation_(line) : line; }

}  // namespace engine
