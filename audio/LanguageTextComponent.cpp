/*
 * Corrects the Chinese text on enabling, then writes the current language's text to the label with
 * its line-break marks turned into real breaks.
 */
#include "LanguageTextComponent.h"

#include "LanguageManager.h"
#include "platform/core/World.h"

namespace game {

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // Searching resumes after the inserted text, so a replacement containing the searched text
    // cannot loop forever.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

void LanguageTextComponent::OnEnable() {
    for (size_t i = 0; i < TextArr.size(); ++i) {
        // Only a whole match counts: "加载" becomes "加载中", which matches no entry when enabled
        // again.
        if (ChineseText == TextArr[i]) ChineseText = TextArr2[i];
    }
    ChangLanguage(world().Part<LanguageChoice>().mLanguage);
}

void LanguageTextComponent::ChangLanguage(Language language) {
    if (!mText) mText = GetComponent<engine::TextLabel>();
    engine::TextLabel* label = mText.Get();
    if (!label) return;
    std::string shown = language == Language::Chinese ? ChineseText : EnglishText;
    ReplaceAll(shown, "\\n", "\n");
    ReplaceAll(shown, "*", "\n");
    label->text = shown;
}

}  // namespace game
