#pragma once
// Chooses Chinese or English once per run from the system language and applies it, after
// every scene load, to every picture and text that carries a language component.
#include "Language.h"
#include "platform/core/Component.h"
#include "platform/core/Scenes.h"

namespace game {

class LanguageManager : public engine::Component {
public:
    static inline Language mLanguage = Language::English;
    Language initLanguage = Language::Chinese;
    static inline bool isLoad = false;

    void OnCreate() override;
    void OnDestroy() override;

    void ChangLanguge();
    void loadedEve(const engine::SceneInfo& scene);

    // Chinese for any Chinese system language (Simplified or Traditional), else English.
    static Language FromSystemLocale(const std::string& tag);
    // A run-time choice that outranks the system language (the --lang flag).
    static void Override(Language language);
    static void ClearOverride();
    // Forgets the manager of an earlier run (tests).
    static void ResetForTests();

private:
    engine::Scenes::ListenerId listener_ = 0;
    bool owner_ = false;
};

}  // namespace game
