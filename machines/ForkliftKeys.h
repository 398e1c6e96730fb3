#pragma once
// The desktop keys of the fork: I and K hold raise and lower as the on-screen buttons do,
// only when a key changes, so a button in use keeps its hold.
#include "platform/core/Component.h"

namespace game {

class ForkliftKeys : public engine::Component {
public:
    const char* raiseKey = "i";
    const char* lowerKey = "k";

    void Update() override;
};

}  // namespace game
