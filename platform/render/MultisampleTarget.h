#pragma once
// Inside platform/render: the frame drawn with several samples a pixel (anti-aliasing) and
// then resolved into the renderer's plain off-screen frame, which screenshots and the window
// read as before. Needs a current GL context.
#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace engine {

class MultisampleTarget {
public:
    MultisampleTarget() = default;
    ~MultisampleTarget();
    MultisampleTarget(const MultisampleTarget&) = delete;
    MultisampleTarget& operator=(const MultisampleTarget&) = delete;

    // A target of this size and sample count; false (with a log line, once) when the driver
    // cannot make one, and the caller draws without.
    bool Ensure(int samples, glm::ivec2 size);
    GLuint Fbo() const { return fbo_; }
    // Averages the samples into the plain frame `into`.
    void Resolve(GLuint into, glm::ivec2 size) const;

private:
    GLuint fbo_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    int samples_ = 0;
    glm::ivec2 size_{0};
    bool failed_ = false;
};

}  // namespace engine
