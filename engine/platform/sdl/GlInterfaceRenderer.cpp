/*
 * Sends a list of interface quads to GL in one upload and draws it batch by batch. Create builds
 * the shader program and records the vertex layout in a vertex array once; Draw then replaces the
 * buffer's contents each time and sets the blend, depth and cull state it needs. It leaves that
 * state set, so whatever draws next must set its own.
 */
#include "engine/platform/sdl/GlInterfaceRenderer.h"

#include <cstddef>

#include "engine/platform/sdl/GlShaders.h"
#include "engine/platform/sdl/GlTextureCache.h"
#include "engine/ui/InterfaceDrawList.h"

namespace engine {

std::unique_ptr<GlInterfaceRenderer> GlInterfaceRenderer::Create(GlTextureCache& textures,
                                                                 std::string& error) {
    std::unique_ptr<GlInterfaceRenderer> renderer(new GlInterfaceRenderer(textures));
    renderer->program_ = GlProgram::Create(shaders::InterfaceVertex, shaders::InterfaceFragment, error);
    // The half-built renderer is destroyed here with its array and buffer names still 0, which
    // glDelete calls ignore.
    if (!renderer->program_) return nullptr;

    using V = InterfaceDrawList::Vertex;
    glGenVertexArrays(1, &renderer->vertexArray_);
    glGenBuffers(1, &renderer->vertexBuffer_);
    glBindVertexArray(renderer->vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, renderer->vertexBuffer_);
    const struct {
        GLint size;
        size_t offset;
    } attributes[] = {{2, offsetof(V, position)}, {2, offsetof(V, uv)},    {4, offsetof(V, color)},
                      {2, offsetof(V, local)},    {4, offsetof(V, shape)}, {4, offsetof(V, fill)}};
    // Locations follow the order of the table, from 0 for position to 5 for fill, and must match
    // the vertex shader's inputs. Each pointer remembers the vertex buffer bound above.
    for (GLuint i = 0; i < std::size(attributes); ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, attributes[i].size, GL_FLOAT, GL_FALSE, sizeof(V),
                              reinterpret_cast<void*>(attributes[i].offset));
    }
    glBindVertexArray(0);
    return renderer;
}

GlInterfaceRenderer::~GlInterfaceRenderer() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlInterfaceRenderer::Draw(const InterfaceDrawList& list, int screenWidth, int screenHeight) {
    const auto& vertices = list.vertices();
    if (vertices.empty()) return;
    glViewport(0, 0, screenWidth, screenHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 1 *
    // 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(vertices.size() * sizeof(InterfaceDrawList::Vertex)),
                 vertices.data(), GL_STREAM_DRAW);
    // The index buffer's binding is stored in the vertex array, so this has to follow
    // glBindVertexArray.
    indices_.Bind(static_cast<int>(vertices.size() / 4));
    program_->Use();
    glUniform2f(program_->Uniform("uScreen"), static_cast<float>(screenWidth),
                static_cast<float>(screenHeight));
    glUniform1i(program_->Uniform("uTexture"), 0);
    // List order decides what lies on top. A batch with firstVertex 8 and vertexCount 4 draws 6
    // indices from index 12, at byte 48.
    for (const InterfaceDrawList::Batch& batch : list.batches()) {
        textures_.Bind(batch.texture);
        // Six indices a quad, starting at the batch's first quad.
        glDrawElements(GL_TRIANGLES, batch.vertexCount / 4 * 6, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<size_t>(batch.firstVertex / 4) * 6 *
                                               sizeof(uint32_t)));
    }
    glBindVertexArray(0);
}

}  // namespace engine
