#pragma once
// The back end of headless runs and of machines without sound: nothing is heard, while the
// sources still track every voice (what, at what volume, for how long).
#include "AudioBackend.h"

namespace engine {

class SilentBackend final : public AudioBackend {
public:
    const char* Name() const override { return "silent"; }
    int Start(const std::string&, bool, float) override { return 0; }
    void SetVolume(int, float) override {}
    void Pause(int) override {}
    void Resume(int) override {}
    void Stop(int) override {}
};

}  // namespace engine
