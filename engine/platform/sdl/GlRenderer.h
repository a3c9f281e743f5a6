#pragma once
// GlRenderer: draws a DrawList with OpenGL ES 3.0 into the current context.
//
// First the sun's depth map (the opaque batches that cast shadows, seen from the sun, over a
// square around where the camera looks: the still casters' map kept from frame to frame, the
// moving casters drawn over a copy of it), then the opaque batches (one instanced draw each,
// near to far) shaded with soft shadows where they receive them, the sky where nothing covers
// it (or, for a camera that draws none, the view cleared to its background first), the
// see-through batches far to near, and the particles added on top. Meshes and textures are uploaded the
// first time they are drawn and again only when their revision moves on; a mesh not drawn for
// a few seconds is let go. Textures come from the shared GlTextureCache.
#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/sdl/GlProgram.h"
#include "engine/platform/sdl/GlQuadIndices.h"
#include "engine/render/DrawList.h"

namespace engine {

class GlTextureCache;
class Mesh;

class GlRenderer {
public:
    static std::unique_ptr<GlRenderer> Create(GlTextureCache& textures, std::string& error);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void Draw(const DrawList& list);
    // A mesh vertex as uploaded.
    struct Vertex;
    // Lets go of meshes unused for a while; once a frame, after drawing.
    void EndFrame();

private:
    struct DepthMap {
        GLuint texture = 0, framebuffer = 0;
    };
    struct GlMesh {
        GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
        uint64_t revision = 0;
        int64_t lastUsed = 0;
    };
    explicit GlRenderer(GlTextureCache& textures);
    bool Init(std::string& error);
    GlMesh& Upload(const Mesh& mesh);
    static bool CreateDepthMap(DepthMap& map, std::string& error);
    void ClearView(const DrawList& list);
    void DrawShadowMap(const DrawList& list);
    // The casting batches that are still (or those that are not) into the bound map.
    void DrawCasters(const DrawList& list, bool still);
    // The smallest rectangle holding both (x0, y0, x1, y1) rectangles; an empty one adds nothing.
    static glm::ivec4 Union(const glm::ivec4& a, const glm::ivec4& b);
    void DrawSky(const DrawList& list);
    void SetWorldUniforms(GlProgram& program, const DrawList& list);
    void DrawBatches(const DrawList& list, const std::vector<DrawList::Batch>& batches);
    // Binds the mesh's vertices and points the instance attributes at the batch's instances.
    void BindBatch(const DrawList::Batch& batch);
    static void DrawBatchElements(const DrawList::Batch& batch);
    void DrawParticles(const DrawList& list);

    // The world's builds, by [textured][receives shadows].
    std::unique_ptr<GlProgram> world_[2][2];
    std::unique_ptr<GlProgram> sky_, particles_, shadow_;
    // The still casters' map, kept while the list's stillShadowRevision stays, and the map the
    // world samples when casters move: a copy of it with the moving ones drawn over.
    DepthMap stillMap_, shadowMap_;
    uint64_t drawnStillRevision_ = 0;
    // The still map the moving casters' map was last copied from, and the texels they covered.
    uint64_t copiedStillRevision_ = 0;
    glm::ivec4 lastMovingCasters_{0};
    GLuint sampledMap_ = 0;
    Mat4 shadowMatrix_{1.0f};
    GlTextureCache& textures_;
    std::unordered_map<uint64_t, GlMesh> meshes_;
    GLuint instanceBuffer_ = 0;
    GLuint particleArray_ = 0, particleBuffer_ = 0;
    std::unique_ptr<GlQuadIndices> particleIndices_;
    GLuint emptyArray_ = 0;
    int64_t frame_ = 0;
    std::vector<Vertex> staging_;  // the vertices of the mesh being uploaded
};

}  // namespace engine
