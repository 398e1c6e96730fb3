#pragma once
// An X server of our own for drawing tests and benchmarks: Xvfb on a display number it
// picks itself, with DISPLAY pointed at it while this object lives.
#include <memory>
#include <string>

#include <sys/types.h>

namespace testing_support {

class VirtualDisplay {
public:
    // Null, with the reason in whyNot, when no server could be started.
    static std::unique_ptr<VirtualDisplay> Start(std::string& whyNot, int width = 1280, int height = 720);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& Name() const { return name_; }  // ":N"

private:
    VirtualDisplay() = default;
    pid_t pid_ = -1;
    std::string name_;
    std::string previous_;
    bool hadPrevious_ = false;
};

}  // namespace testing_support
