/*
 * Holds one framebuffer with a colour and a depth renderbuffer, made on the first Ensure and given
 * new storage when the size or sample count changes. Ensure has to succeed before Fbo or CopyTo is
 * used; after one incomplete framebuffer it returns false at once, whatever is asked.
 */
#include "OffscreenTarget.h"

#include "platform/core/Log.h"

namespace engine {

OffscreenTarget::~OffscreenTarget() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
}

bool OffscreenTarget::Ensure(int samples, glm::ivec2 size) {
    // GL takes 0 samples as plain storage, so asking for 0 and then 1 does not rebuild.
    samples = samples > 1 ? samples : 0;
    if (failed_) return false;
    if (fbo_ && samples == samples_ && size == size_) return true;
    if (!fbo_) {
        glGenFramebuffers(1, &fbo_);
        glGenRenderbuffers(1, &color_);
        glGenRenderbuffers(1, &depth_);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
    // A rebuild leaves this framebuffer bound, so a caller binds its own target after Ensure.
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Warning(what_ + " of " + std::to_string(size.x) + "x" + std::to_string(size.y) + " with " +
                     std::to_string(samples) + " samples is not available: drawing without");
        failed_ = true;
        return false;
    }
    samples_ = samples;
    size_ = size;
    return true;
}

// The blit obeys the scissor box, so the renderer calls this with the scissor test off.
void OffscreenTarget::CopyTo(GLuint into, glm::ivec2 intoSize) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, intoSize.x, intoSize.y, GL_COLOR_BUFFER_BIT,
                      size_ == intoSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, into);
}

}  // namespace engine
