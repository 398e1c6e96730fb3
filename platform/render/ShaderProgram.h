#pragma once
// A linked GLSL program with cached uniform locations. Needs a current GL context. Sources
// come without a version line: the target's (Gl.h) goes in front.
#include <string>
#include <unordered_map>

#include "Gl.h"
#include <glm/glm.hpp>

namespace engine {

class ShaderProgram {
public:
    // Logs the compiler's message and yields an invalid program when a stage does not build.
    ShaderProgram(const char* vertexSource, const char* fragmentSource, const std::string& label);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool Valid() const { return program_ != 0; }
    void Use() const { glUseProgram(program_); }

    void Set(const char* name, int v);
    void Set(const char* name, float v);
    void Set(const char* name, const glm::vec2& v);
    void Set(const char* name, const glm::ivec2& v);
    void Set(const char* name, const glm::vec3& v);
    void Set(const char* name, const glm::vec4& v);
    void Set(const char* name, const glm::mat3& v);
    void Set(const char* name, const glm::mat4& v);
    void SetArray(const char* name, const glm::vec3* v, int count);
    void SetArray(const char* name, const glm::vec4* v, int count);

private:
    GLint Location(const char* name);

    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine
