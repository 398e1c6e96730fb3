/*
 * Picks the sprite for the given language, looking the picture up once and doing nothing without
 * one.
 */
#include "LanguageImageComponent.h"

namespace game {

void LanguageImageComponent::ChangLanguage(Language language) {
    if (!mImage) mImage = GetComponent<engine::Picture>();
    engine::Picture* picture = mImage.Get();
    if (!picture) return;
    picture->sprite = language == Language::Chinese ? ChineseSprite : EnglishSprite;
}

}  // namespace game
