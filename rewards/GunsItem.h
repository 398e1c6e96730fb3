#pragma once
// One gun of the gun shop, on the item's object in the shop's template.
#include <string>

#include "platform/core/Component.h"

namespace game {

class GunsItem : public engine::Component {
public:
    int id = 0;
    std::string name;
    std::string nameCh;
    int price = 0;
    int state = 0;  // 0 not owned, 1 owned; a copy of the store's, refreshed when shown
    float Damage = 0.0f;
    float Accuracy = 0.0f;
    float FireRate = 0.0f;
    float Portablity = 0.0f;
    float Bullets = 0.0f;
};

}  // namespace game
