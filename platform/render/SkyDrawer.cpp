#include "SkyDrawer.h"

#include "Sky.h"

namespace engine {

namespace {

// One triangle that covers the screen; each pixel finds its view ray from the inverse
// view-projection and takes its colour from how high the ray points.
const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uSunGlow;
uniform vec3 uSunDirection;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 ray = normalize(far.xyz / far.w - uEye);
    float up = clamp(ray.y, 0.0, 1.0);
    vec3 color = mix(uHorizon, uZenith, pow(up, 0.6));
    float sun = max(dot(ray, normalize(uSunDirection)), 0.0);
    color += uSunGlow * (pow(sun, 64.0) * 0.6 + pow(sun, 6.0) * 0.12);
    fragColor = vec4(color, 1.0);
}
)";

}  // namespace

SkyDrawer::SkyDrawer() {
    shader_ = std::make_unique<ShaderProgram>(kSkyVertex, kSkyFragment, "sky");
    glGenVertexArrays(1, &vao_);
}

SkyDrawer::~SkyDrawer() { glDeleteVertexArrays(1, &vao_); }

void SkyDrawer::Draw(const Sky& sky, const glm::mat4& viewProjection, const glm::vec3& eye, const glm::vec3& sunDirection) {
    shader_->Use();
    shader_->Set("uInverseViewProjection", glm::inverse(viewProjection));
    shader_->Set("uEye", eye);
    shader_->Set("uZenith", sky.zenith);
    shader_->Set("uHorizon", sky.horizon);
    shader_->Set("uSunGlow", sky.sunGlow);
    shader_->Set("uSunDirection", sunDirection);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);

}

}  // namespace engine
