#pragma once
// The rain of lucky-bag buttons: a bag every createSpeed seconds at the next start point in
// turn, each of its own size and fall time, for `time` seconds, with the seconds left shown.
// Bags fall over the whole screen, under the seconds left and the close cross: they are
// children of bagLayer (a full-screen layer of the panel below its clock), or of the panel
// canvas when it has none.
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/TextLabel.h"

namespace game {

class RainAnime : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> downPostions;
    std::vector<engine::Ref<engine::SceneObject>> italicPostions;
    engine::Ref<engine::TextLabel> timeText;
    engine::Ref<engine::SceneObject> bagLayer;
    float minDownSpeed = 1.0f;
    float maxDownSpeed = 4.0f;
    float createSpeed = 0.4f;
    int time = 20;
    int index = 0;
    glm::vec3 DownLine{0.0f};
    float DidLine = 1400.0f;
    bool DownType = false;
    std::vector<engine::Ref<engine::SceneObject>> buttons;

    void OnStart() override;

    engine::SceneObject* InitBtn();
    void DieBtn(engine::SceneObject& obj);
    void ClearBtn();

private:
    engine::Task BtnRain();
    engine::Task BtnDownRain();
    engine::Task TimeDown();
    engine::Task Rain(bool diagonal);
};

}  // namespace game
