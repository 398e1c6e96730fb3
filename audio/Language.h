/*
 * Names the two display languages; any value but Chinese prints as "English".
 */
#pragma once

namespace game {

enum class Language { English = 0, Chinese = 1 };

inline const char* LanguageName(Language l) { return l == Language::Chinese ? "Chinese" : "English"; }

}  // namespace game
