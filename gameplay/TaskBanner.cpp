/*
 * One clock, elapsed_, carries the line through fading in, staying and fading out. Update turns it
 * into an alpha and switches the object off at the end; Say rewinds the clock and makes it stop at
 * the last fully shown moment, and Quiet lets it run on from there.
 */
#include "TaskBanner.h"

#include <algorithm>

#include "GameMangere.h"
#include "audio/LanguageManager.h"
#include "audio/LanguageTextComponent.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace game {

void TaskBanner::Update() {
    // A won or lost level freezes game time; the line has nothing more to say then.
    if (GameMangere* manager = GameMangere::instance.In(world()); manager && manager->LevelDone) {
        sceneObject().SetActive(false);
        return;
    }
    elapsed_ += world().time().DeltaTime();
    if (staying_) elapsed_ = std::min(elapsed_, fadeIn + showSeconds);
    float in = fadeIn > 0.0f ? elapsed_ / fadeIn : 1.0f;
    float out = fadeOut > 0.0f ? (fadeIn + showSeconds + fadeOut - elapsed_) / fadeOut : 1.0f;
    // The smaller of the two ramps wins. With the defaults, 0.2 s gives 0.5 on the way in and 6.9
    // s gives 0.5 on the way out.
    if (engine::TransparencyGroup* g = group.Get()) g->alpha = std::clamp(std::min(in, out), 0.0f, 1.0f);
    if (elapsed_ >= fadeIn + showSeconds + fadeOut) sceneObject().SetActive(false);
}

void TaskBanner::Say(const std::string& chinese, const std::string& english) {
    for (auto* line : sceneObject().GetComponentsInChildren<LanguageTextComponent>(true)) {
        line->ChineseText = chinese;
        line->EnglishText = english;
        line->ChangLanguage(world().Part<LanguageChoice>().mLanguage);
    }
    elapsed_ = 0.0f;
    staying_ = true;
    sceneObject().SetActive(true);
}

void TaskBanner::Quiet() {
    // A line that Say did not put up keeps its own timing.
    if (!staying_) return;
    staying_ = false;
    elapsed_ = fadeIn + showSeconds;
}

}  // namespace game
