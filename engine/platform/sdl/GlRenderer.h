#pragma once
// GlRenderer: draws a DrawList with OpenGL ES 3.0 into the current context.
//
// The sky first, then the opaque batches (one instanced draw each), the see-through batches
// far to near, and the particles added on top. Meshes and textures are uploaded the first time
// they are drawn and again only when their revision moves on; what has not been drawn for a
// few seconds is let go.
#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/platform/sdl/GlProgram.h"
#include "engine/render/DrawList.h"

namespace engine {

class Mesh;
class Texture2D;

class GlRenderer {
public:
    static std::unique_ptr<GlRenderer> Create(std::string& error);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void Draw(const DrawList& list);
    // Binds a texture for drawing, uploading it first when it changed. nullptr binds white.
    void BindTexture(const Texture2D* texture);
    // Lets go of meshes and textures unused for a while; once a frame, after drawing.
    void EndFrame();

private:
    struct GlMesh {
        GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
        uint64_t revision = 0;
        int64_t lastUsed = 0;
    };
    struct GlTexture {
        GLuint name = 0;
        uint64_t revision = 0;
        int64_t lastUsed = 0;
    };

    GlRenderer() = default;
    bool Init(std::string& error);
    GlMesh& Upload(const Mesh& mesh);
    void DrawSky(const DrawList& list);
    void DrawBatches(const DrawList& list, const std::vector<DrawList::Batch>& batches);
    void DrawParticles(const DrawList& list);

    std::unique_ptr<GlProgram> world_, sky_, particles_;
    std::unordered_map<uint64_t, GlMesh> meshes_;
    std::unordered_map<uint64_t, GlTexture> textures_;
    GLuint instanceBuffer_ = 0;
    GLuint particleArray_ = 0, particleBuffer_ = 0, particleIndices_ = 0;
    GLuint emptyArray_ = 0;
    GLuint white_ = 0;
    int particleIndexCapacity_ = 0;
    int64_t frame_ = 0;
};

}  // namespace engine
