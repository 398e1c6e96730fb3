#pragma once
// A receiver for host answers that writes down what reached it and in which frame.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/World.h"
#include "platform/host/HostMessages.h"

namespace testing_support {

struct ReceivedAnswer {
    std::string method;
    std::string text;
    long frame;
};

class AnswerRecorder : public engine::Component {
public:
    void OnCreate() override {
        world().Part<engine::HostMessages>().AddReceiver(*this, [this](const std::string& method, const std::string& text) {
            answers.push_back({method, text, world().time().FrameCount()});
        });
    }
    void OnDestroy() override { world().Part<engine::HostMessages>().RemoveReceiver(*this); }

    std::vector<ReceivedAnswer> answers;
};

}  // namespace testing_support
