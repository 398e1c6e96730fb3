#include "SkyDrawer.h"

#include "Sky.h"

namespace engine {

namespace {

// One triangle that covers the screen; each pixel takes its colour from how high its view ray
// points. The ray's far end is worked out per corner: on the far plane it is an affine function
// of the screen position, so interpolating it is exact and the pixels skip the matrix.
const char* kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
out vec3 vRay;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vRay = far.xyz / far.w - uEye;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* kSkyFragment = R"(
in vec3 vRay;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uSunGlow;
uniform vec3 uSunDirection;
out vec4 fragColor;
void main() {
    vec3 ray = normalize(vRay);
    float up = clamp(ray.y, 0.0, 1.0);
    vec3 color = mix(uHorizon, uZenith, pow(up, 0.6));
    // The sun's glow, sun^64 and sun^6 by squaring (cheaper than pow for the software renderer).
    float s1 = max(dot(ray, uSunDirection), 0.0);
    float s2 = s1 * s1;
    float s4 = s2 * s2;
    float s8 = s4 * s4;
    float s16 = s8 * s8;
    float s32 = s16 * s16;
    color += uSunGlow * (s32 * s32 * 0.6 + s4 * s2 * 0.12);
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
    shader_->Set("uSunDirection", glm::normalize(sunDirection));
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
