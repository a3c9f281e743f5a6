#pragma once
// GlQuadIndices: an index buffer for runs of quads (four vertices each, two triangles),
// grown on demand. Bind it while the vertex array that draws the quads is bound.
#include <GLES3/gl3.h>

namespace engine {

class GlQuadIndices {
public:
    GlQuadIndices() { glGenBuffers(1, &buffer_); }
    ~GlQuadIndices() { glDeleteBuffers(1, &buffer_); }
    GlQuadIndices(const GlQuadIndices&) = delete;
    GlQuadIndices& operator=(const GlQuadIndices&) = delete;

    // Binds the buffer, making room for at least `quads` quads.
    void Bind(int quads);

private:
    GLuint buffer_ = 0;
    int capacity_ = 0;
};

}  // namespace engine
