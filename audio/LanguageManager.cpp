/*
 * The first manager created in a world settles the language in the shared LanguageChoice, survives
 * scene changes and pushes that language to the pictures and texts after every scene load. A
 * manager that finds the choice already made destroys its own object.
 */
#include "LanguageManager.h"

#include "LanguageImageComponent.h"
#include "LanguageTextComponent.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/core/Scenes.h"

namespace game {

Language LanguageManager::FromSystemLocale(const std::string& tag) {
    // "zh", "zh-cn", "zh-tw", "zh-hans", "zh-hant-hk": every Chinese script counts.
    return tag.rfind("zh", 0) == 0 ? Language::Chinese : Language::English;
}

void LanguageManager::OnCreate() {
    LanguageChoice& choice = world().Part<LanguageChoice>();
    if (choice.isLoad) {
        world().Destroy(sceneObject());
        return;
    }
    choice.isLoad = true;
    // Set only past the early return, so a duplicate's OnDestroy neither removes a listener it
    // never added nor clears the owner's isLoad.
    owner_ = true;
    world().KeepAcrossScenes(sceneObject());
    choice.mLanguage = choice.forced ? *choice.forced : FromSystemLocale(world().application().SystemLocale());
    engine::Ref<LanguageManager> self(this);
    // The Ref is tested on each call, so the listener does nothing once it no longer yields a
    // manager.
    listener_ = world().Part<engine::Scenes>().AddLoadedListener([self](const engine::SceneInfo& scene) {
        if (LanguageManager* manager = self.Get()) manager->loadedEve(scene);
    });
}

void LanguageManager::OnDestroy() {
    if (!owner_) return;
    world().Part<engine::Scenes>().RemoveLoadedListener(listener_);
    // Lets the next manager created in this world choose again.
    world().Part<LanguageChoice>().isLoad = false;
}

void LanguageManager::loadedEve(const engine::SceneInfo&) { ChangLanguge(); }

void LanguageManager::ChangLanguge() {
    const Language language = world().Part<LanguageChoice>().mLanguage;
    engine::Log::Info(std::string(LanguageName(language)) + "=======================");
    for (auto* image : world().FindAllComponents<LanguageImageComponent>(true)) image->ChangLanguage(language);
    for (auto* text : world().FindAllComponents<LanguageTextComponent>(true)) text->ChangLanguage(language);
}

}  // namespace game
