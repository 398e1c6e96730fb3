/*
 * Drops lucky bags while a countdown runs. OnStart launches two sequences that share `time`:
 * TimeDown lowers it each second, and Rain makes bags until it reaches 0. For each bag InitBtn
 * picks the start point, hooks up the tap and leaves the end point in DownLine, which Rain reads
 * at once for the fall. When the time is up, TimeDown closes the panel and clears the remaining
 * bags.
 */
#include "RainAnime.h"

#include <algorithm>

#include "FDYPanel.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiTweens.h"
#include "ui/framework/UIManager.h"

namespace game {

void RainAnime::OnStart() {
    StartSequence(DownType ? BtnRain() : BtnDownRain());
    StartSequence(TimeDown());
}

engine::SceneObject* RainAnime::InitBtn() {
    engine::SceneObject* layer = bagLayer.Get();
    engine::Transform* parent = layer ? &layer->transform() : world().Part<UIManager>().canvasTrans();
    engine::SceneObject* bag = engine::Copy(world(), "UI/Btn/FDBtn", parent);
    if (!bag) return nullptr;
    bag->transform().SetParent(parent, false);
    float s = world().random().Range(0.8f, 1.2f);
    bag->transform().SetLocalScale(glm::vec3(s, s, 0.0f));
    const auto& starts = DownType ? italicPostions : downPostions;
    // Rain raises index after each bag and it wraps here, so three start points are used in the
    // order 0, 1, 2, 0.
    if (index >= static_cast<int>(starts.size())) index = 0;
    if (!starts.empty()) {
        if (engine::SceneObject* start = starts[static_cast<size_t>(index)].Get()) {
            bag->transform().SetPosition(start->transform().Position());
        }
    }
    // A bag caught after its panel is gone counts for nothing (no hidden panel is made for it).
    engine::Ref<FDYPanel> owner;
    // Climbs the parents to find the panel that counts the catches; the loop does not stop at a
    // match, so the outermost one wins.
    for (engine::Transform* t = transform().Parent(); t; t = t->Parent()) {
        if (auto* panel = t->sceneObject().GetComponent<FDYPanel>()) owner = panel;
    }
    engine::Ref<engine::SceneObject> self(bag);
    if (auto* button = bag->GetComponent<engine::Button>()) {
        button->onClick.AddListener([owner, self] {
            if (FDYPanel* panel = owner.Get()) panel->OnBtnClick();
            // The bag goes on its first tap, so it is counted once.
            if (engine::SceneObject* b = self.Get()) b->world().Destroy(*b);
        });
    }
    glm::vec3 at = bag->transform().Position();
    // The end point lies DidLine to the left and below the start: from (500, 900) with 1400 it is
    // (-900, -500). It is overwritten by the next bag.
    DownLine = glm::vec3(at.x - DidLine, at.y - DidLine, 0.0f);
    buttons.push_back(self);
    return bag;
}

void RainAnime::DieBtn(engine::SceneObject& obj) { world().Destroy(obj); }

void RainAnime::ClearBtn() {
    // Tapped or landed bags may still be listed; their Refs come back null and are skipped.
    for (auto& ref : buttons) {
        if (engine::SceneObject* bag = ref.Get()) DieBtn(*bag);
    }
    buttons.clear();
}

engine::Task RainAnime::BtnRain() { return Rain(true); }

engine::Task RainAnime::BtnDownRain() { return Rain(false); }

engine::Task RainAnime::Rain(bool diagonal) {
    while (time > 0) {
        engine::SceneObject* bag = InitBtn();
        if (bag) {
            float d = world().random().Range(minDownSpeed, maxDownSpeed);
            engine::Transform& t = bag->transform();
            // A straight fall takes only the height from DownLine and keeps the bag's own x and z.
            glm::vec3 end = diagonal ? DownLine : glm::vec3(t.Position().x, DownLine.y, t.Position().z);
            engine::Ref<engine::SceneObject> self(bag);
            engine::Ref<RainAnime> rain(this);
            world()
                .Part<engine::Tweens>()
                .To<glm::vec3>([&t] { return t.Position(); }, [&t](const glm::vec3& p) { t.SetPosition(p); }, end, d)
                .SetEase(engine::Ease::Linear)
                .SetRealTime()
                .SetTarget(*bag)
                .OnComplete([self, rain, diagonal] {
                    engine::SceneObject* b = self.Get();
                    if (!b) return;
                    RainAnime* r = rain.Get();
                    // Untouched bags that reach the end remove themselves; the rain component may
                    // be gone by then, hence the check on its Ref.
                    if (!diagonal && r) std::erase(r->buttons, self);
                    b->world().Destroy(*b);
                });
        }
        ++index;
        co_await engine::WaitRealSeconds(createSpeed);
    }
}

engine::Task RainAnime::TimeDown() {
    while (time > 0) {
        // Lowered before it is shown: from 20 the label starts at 19, and 0 stays up for the last
        // second, in which no new bag is made.
        --time;
        if (engine::TextLabel* label = timeText.Get()) engine::UiTweens::Counter(*label, time, time, 1.0f).SetRealTime();
        co_await engine::WaitRealSeconds(1.0f);
    }
    engine::Log::Info("红包雨结束");
    world().Part<UIManager>().HidePanel<FDYPanel>();
    ClearBtn();
}

}  // namespace game
