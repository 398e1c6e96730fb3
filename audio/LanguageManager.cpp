#include "LanguageManager.h"

#include <optional>

#include "LanguageImageComponent.h"
#include "LanguageTextComponent.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/core/Scenes.h"

namespace game {

namespace {
std::optional<Language>& Forced() {
    static std::optional<Language> forced;
    return forced;
}
}  // namespace

Language LanguageManager::FromSystemLocale(const std::string& tag) {
    // "zh", "zh-cn", "zh-tw", "zh-hans", "zh-hant-hk": every Chinese script counts.
    return tag.rfind("zh", 0) == 0 ? Language::Chinese : Language::English;
}

void LanguageManager::Override(Language language) { Forced() = language; }
void LanguageManager::ClearOverride() { Forced().reset(); }

void LanguageManager::ResetForTests() {
    isLoad = false;
    mLanguage = Language::English;
}

void LanguageManager::OnCreate() {
    if (isLoad) {
        world().Destroy(sceneObject());
        return;
    }
    isLoad = true;
    owner_ = true;
    world().KeepAcrossScenes(sceneObject());
    mLanguage = Forced() ? *Forced() : FromSystemLocale(world().application().SystemLocale());
    engine::Ref<LanguageManager> self(this);
    listener_ = world().Part<engine::Scenes>().AddLoadedListener([self](const engine::SceneInfo& scene) {
        if (LanguageManager* manager = self.Get()) manager->loadedEve(scene);
    });
}

void LanguageManager::OnDestroy() {
    if (!owner_) return;
    world().Part<engine::Scenes>().RemoveLoadedListener(listener_);
    isLoad = false;
}

void LanguageManager::loadedEve(const engine::SceneInfo&) { ChangLanguge(); }

void LanguageManager::ChangLanguge() {
    engine::Log::Info(std::string(LanguageName(mLanguage)) + "=======================");
    auto& world = sceneObject().world();
    for (auto* image : world.FindAllComponents<LanguageImageComponent>(true)) image->ChangLanguage(mLanguage);
    for (auto* text : world.FindAllComponents<LanguageTextComponent>(true)) text->ChangLanguage(mLanguage);
}

}  // namespace game
