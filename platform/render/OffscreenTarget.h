#pragma once
// Inside platform/render: a frame drawn off the screen, colour and depth, with one sample a
// pixel or several (anti-aliasing). The renderer keeps three: the frame that screenshots and
// the window read, the anti-aliased one resolved into it, and the scene at a reduced
// resolution scaled up into it. Needs a current GL context.
#include <string>

#include <glm/glm.hpp>

#include "Gl.h"

namespace engine {

class OffscreenTarget {
public:
    explicit OffscreenTarget(std::string what) : what_(std::move(what)) {}
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // A target of this size and sample count (0 or 1: a plain one); false (with a log line,
    // once) when the driver cannot make one, and the caller draws without.
    bool Ensure(int samples, glm::ivec2 size);
    GLuint Fbo() const { return fbo_; }
    glm::ivec2 Size() const { return size_; }
    // Copies the colour into the frame `into` of the given size, averaging the samples and
    // filtering when the sizes differ; leaves `into` bound.
    void CopyTo(GLuint into, glm::ivec2 intoSize) const;

private:
    std::string what_;
    GLuint fbo_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    int samples_ = 0;
    glm::ivec2 size_{0};
    bool failed_ = false;
};

}  // namespace engine
