#pragma once
// Chooses Chinese or English once per world from the system language and applies it, after
// every scene load, to every picture and text that carries a language component.
#include <optional>

#include "Language.h"
#include "platform/core/Component.h"
#include "platform/core/Scenes.h"

namespace game {

// The language of a world's game (a part of the world): chosen by its first LanguageManager,
// read by every text and picture.
struct LanguageChoice {
    Language mLanguage = Language::English;
    bool isLoad = false;  // a manager has chosen it
    // A run-time choice that outranks the system language (the --lang flag).
    std::optional<Language> forced;
};

class LanguageManager : public engine::Component {
public:
    Language initLanguage = Language::Chinese;

    void OnCreate() override;
    void OnDestroy() override;

    void ChangLanguge();
    void loadedEve(const engine::SceneInfo& scene);

    // Chinese for any Chinese system language (Simplified or Traditional), else English.
    static Language FromSystemLocale(const std::string& tag);

private:
    engine::Scenes::ListenerId listener_ = 0;
    bool owner_ = false;
};

}  // namespace game
