/*
 * Builds a GLSL program from two sources and sends uniforms to it by name. The constructor
 * compiles both stages and links them; a failure at either step is logged and leaves program_ at
 * 0, which Valid() reports. The setters go through Location, which asks GL once for each name and
 * then answers from locations_. They write to whichever program is in use, so Use() has to come
 * before them.
 */
#include "ShaderProgram.h"

#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Log.h"

namespace engine {

namespace {

// Gives the shader's name, or 0 after logging GL's message under the label. The source is handed
// over in two parts, with kShaderHead first because a version line must precede the rest.
GLuint Compile(GLenum stage, const char* source, const std::string& label) {
    GLuint shader = glCreateShader(stage);
    const char* parts[] = {kShaderHead, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one byte, so that text.data() is a readable empty string when GL reports a log
        // of length 0.
        std::vector<char> text(static_cast<size_t>(std::max(length, 1)));
        glGetShaderInfoLog(shader, length, nullptr, text.data());
        Log::Error("shader " + label + " does not compile: " + std::string(text.data()));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(const char* vertexSource, const char* fragmentSource, const std::string& label) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, label);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, label);
    if (vs && fs) {
        program_ = glCreateProgram();
        glAttachShader(program_, vs);
        glAttachShader(program_, fs);
        glLinkProgram(program_);
        GLint ok = 0;
        glGetProgramiv(program_, GL_LINK_STATUS, &ok);
        if (!ok) {
            GLint length = 0;
            glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
            std::vector<char> text(static_cast<size_t>(std::max(length, 1)));
            glGetProgramInfoLog(program_, length, nullptr, text.data());
            Log::Error("shader " + label + " does not link: " + std::string(text.data()));
            glDeleteProgram(program_);
            program_ = 0;
        }
    }
    // A linked program keeps its attached shaders alive until it is deleted itself, so the names
    // can go now. If only one stage compiled, this frees that one.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
}

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

// A name the program lacks is cached too, as -1. GL ignores writes to location -1, so setting a
// uniform that the linker dropped does nothing.
GLint ShaderProgram::Location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    GLint loc = program_ ? glGetUniformLocation(program_, name) : -1;
    locations_.emplace(name, loc);
    return loc;
}

void ShaderProgram::Set(const char* name, int v) { glUniform1i(Location(name), v); }
void ShaderProgram::Set(const char* name, float v) { glUniform1f(Location(name), v); }
void ShaderProgram::Set(const char* name, const glm::vec2& v) { glUniform2fv(Location(name), 1, glm::value_ptr(v)); }
void ShaderProgram::Set(const char* name, const glm::ivec2& v) { glUniform2i(Location(name), v.x, v.y); }
void ShaderProgram::Set(const char* name, const glm::vec3& v) { glUniform3fv(Location(name), 1, glm::value_ptr(v)); }
void ShaderProgram::Set(const char* name, const glm::vec4& v) { glUniform4fv(Location(name), 1, glm::value_ptr(v)); }
void ShaderProgram::Set(const char* name, const glm::mat3& v) {
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(v));
}
void ShaderProgram::Set(const char* name, const glm::mat4& v) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(v));
}
// A count of 0 returns before v[0] is read, so v may then be null.
void ShaderProgram::SetArray(const char* name, const glm::vec3* v, int count) {
    if (count > 0) glUniform3fv(Location(name), count, glm::value_ptr(v[0]));
}
void ShaderProgram::SetArray(const char* name, const glm::vec4* v, int count) {
    if (count > 0) glUniform4fv(Location(name), count, glm::value_ptr(v[0]));
}

}  // namespace engine
