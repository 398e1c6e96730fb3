#pragma once
// A picture that shows its Chinese or its English sprite.
#include <memory>

#include "Language.h"
#include "platform/core/Component.h"
#include "platform/ui/Picture.h"

namespace game {

class LanguageImageComponent : public engine::Component {
public:
    engine::Ref<engine::Picture> mImage;
    std::shared_ptr<const engine::Sprite> ChineseSprite;
    std::shared_ptr<const engine::Sprite> EnglishSprite;

    void ChangLanguage(Language language);
};

}  // namespace game
