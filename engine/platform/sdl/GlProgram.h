#pragma once
// GlProgram: a linked GL ES 3 shader program with its uniform locations looked up by name.
// Create() compiles both stages and links them; on failure it returns nothing and puts the
// driver's log in `error`.
#include <GLES3/gl3.h>

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class GlProgram {
public:
    static std::unique_ptr<GlProgram> Create(const char* vertexSource, const char* fragmentSource,
                                             std::string& error);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(program_); }
    // -1 for a uniform the program does not have (GL then ignores the write).
    GLint Uniform(const char* name);

private:
    explicit GlProgram(GLuint program) : program_(program) {}

    GLuint program_;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace engine
