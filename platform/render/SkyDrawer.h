#pragma once
// Paints the sky gradient on the far plane: drawn after the opaque scene, it shades only the
// pixels nothing covers. Needs a current GL context.
#include <memory>

#include "Gl.h"
#include <glm/glm.hpp>

#include "ShaderProgram.h"

namespace engine {

class Sky;

class SkyDrawer {
public:
    SkyDrawer();
    ~SkyDrawer();
    SkyDrawer(const SkyDrawer&) = delete;
    SkyDrawer& operator=(const SkyDrawer&) = delete;

    void Draw(const Sky& sky, const glm::mat4& viewProjection, const glm::vec3& eye, const glm::vec3& sunDirection);

private:
    std::unique_ptr<ShaderProgram> shader_;
    GLuint vao_ = 0;
};

}  // namespace engine
