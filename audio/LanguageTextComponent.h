#pragma once
// A text label that shows its Chinese or its English text. A few one-word Chinese texts are
// corrected to the word the game means (the correction table) before they are shown.
#include <array>
#include <string>

#include "Language.h"
#include "platform/core/Component.h"
#include "platform/ui/TextLabel.h"

namespace game {

class LanguageTextComponent : public engine::Component {
public:
    engine::Ref<engine::TextLabel> mText;
    std::string ChineseText;
    std::string EnglishText;
    const std::array<std::string, 6> TextArr = {"对", "不", "加载", "戏", "附件", "范围"};
    const std::array<std::string, 6> TextArr2 = {"确定", "取消", "加载中", "开始", "配件", "开始射击"};

    void OnEnable() override;
    void ChangLanguage(Language language);
};

}  // namespace game
