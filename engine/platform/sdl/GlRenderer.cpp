/*
 * Draws the 3D view of a frame from a prepared draw list. Draw uploads all instances, brings the
 * sun's shadow map up to date, then draws opaque batches, the sky, transparent batches and
 * particles, in that order. Meshes are uploaded when a batch first needs them and again when their
 * revision changes; EndFrame, called after Draw, deletes those long unused. The shadow pass and
 * the world pass share the mesh cache, the instance buffer and the batch drawing code, and each
 * sets the GL state it relies on.
 */
#include "engine/platform/sdl/GlRenderer.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/platform/sdl/GlShaders.h"
#include "engine/platform/sdl/GlTextureCache.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"

namespace engine {
namespace {

// A light's colour off the screen's curve, as the world shader takes its colours (a square):
// once a frame here rather than at every vertex.
Vec3 ToLinear(const Color& color) {
    // Alpha is dropped, and a channel of 0.5 becomes 0.25.
    const Vec3 screen(color);
    return screen * screen;
}

// What has not been drawn for this many frames is let go.
constexpr int64_t KeepFrames = 300;
constexpr int ShadowMapSize = DrawList::ShadowMapSize;

void SetVec3(GLint location, const Vec3& v) { glUniform3f(location, v.x, v.y, v.z); }

}  // namespace

// The layout of one vertex in the GL buffer. Upload describes it to GL field by field, so a change
// here needs a matching change there and in Interleave.
struct GlRenderer::Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    uint8_t color[4];
};

namespace {

// Into `vertices`, whose storage is kept from one upload to the next: skinned bodies are
// uploaded again each frame they move.
void Interleave(const Mesh& mesh, std::vector<GlRenderer::Vertex>& vertices) {
    const auto& positions = mesh.vertices();
    vertices.resize(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        GlRenderer::Vertex& v = vertices[i];
        v.position = positions[i];
        // Normals, texture coordinates and colours may be absent or shorter than the positions;
        // the gaps get an upward normal, a zero coordinate and white.
        v.normal = i < mesh.normals().size() ? mesh.normals()[i] : math::Up;
        v.uv = i < mesh.uv().size() ? mesh.uv()[i] : Vec2(0.0f);
        const Color c = i < mesh.colors().size() ? mesh.colors()[i] : Color(1.0f);
        for (int k = 0; k < 4; ++k) {
            // Clamping keeps the cast within a byte, and adding 0.5 rounds to the nearest: 0.5
            // becomes 127.5 + 0.5 = 128.
            v.color[k] = static_cast<uint8_t>(glm::clamp(c[k], 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    }
}

}  // namespace

GlRenderer::GlRenderer(GlTextureCache& textures) : textures_(textures) {}

std::unique_ptr<GlRenderer> GlRenderer::Create(GlTextureCache& textures, std::string& error) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer(textures));
    // A failed Init may leave some objects made; the destructor releases them, and the names still
    // 0 are ignored by GL.
    if (!renderer->Init(error)) return nullptr;
    return renderer;
}

bool GlRenderer::Init(std::string& error) {
    for (const bool textured : {false, true}) {
        for (const bool shadowed : {false, true}) {
            // One build for each pair of choices, so the shader need not branch on them.
            // DrawBatches picks with the same two indices, textured first.
            auto& program = world_[textured][shadowed];
            program = GlProgram::Create(
                shaders::WorldSource(shaders::WorldVertex, textured, shadowed).c_str(),
                shaders::WorldSource(shaders::WorldFragment, textured, shadowed).c_str(), error);
            if (!program) return false;
        }
    }
    // Each program is made only if the one before it succeeded, so `error` keeps the first failure
    // and an empty shadow_ stands for a failure of any of the three.
    sky_ = GlProgram::Create(shaders::SkyVertex, shaders::SkyFragment, error);
    if (sky_) particles_ = GlProgram::Create(shaders::ParticleVertex, shaders::ParticleFragment, error);
    if (particles_) shadow_ = GlProgram::Create(shaders::ShadowVertex, shaders::ShadowFragment, error);
    if (!shadow_) return false;

    // stillMap_ holds only the still casters and lasts across frames; shadowMap_ holds a copy of
    // it with the moving casters drawn over.
    if (!CreateDepthMap(stillMap_, error) || !CreateDepthMap(shadowMap_, error)) return false;

    glGenBuffers(1, &instanceBuffer_);
    // Has no attributes: DrawSky draws its three vertices without a vertex buffer.
    glGenVertexArrays(1, &emptyArray_);
    glGenVertexArrays(1, &particleArray_);
    glGenBuffers(1, &particleBuffer_);
    particleIndices_ = std::make_unique<GlQuadIndices>();
    glBindVertexArray(particleArray_);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    using P = DrawList::ParticleVertex;
    glEnableVertexAttribArray(0);
    // The pointers record particleBuffer_ now, while it is still empty, so DrawParticles only has
    // to refill that same buffer.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(P),
                          reinterpret_cast<void*>(offsetof(P, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(P),
                          reinterpret_cast<void*>(offsetof(P, corner)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(P),
                          reinterpret_cast<void*>(offsetof(P, color)));
    glBindVertexArray(0);
    return true;
}

bool GlRenderer::CreateDepthMap(DepthMap& map, std::string& error) {
    glGenTextures(1, &map.texture);
    glBindTexture(GL_TEXTURE_2D, map.texture);
    // 16 bits hold the sun's box to about 2 mm, well inside the shadow bias, and make the copy
    // of the still map half the size.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, ShadowMapSize, ShadowMapSize, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    // Linear filtering works here only together with the compare mode set below: GL ES 3 does not
    // filter plain depth textures.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A lookup returns the result of the test rather than the depth: 1 where the reference depth
    // is at or before the stored one, 0 where something nearer to the sun was drawn.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &map.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map.texture, 0);
    const GLenum none = GL_NONE;
    // The framebuffer has no colour attachment, so colour output and reading are turned off for
    // it.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) error = "the shadow map's framebuffer is incomplete";
    return complete;
}

GlRenderer::~GlRenderer() {
    for (auto& [id, mesh] : meshes_) {
        glDeleteVertexArrays(1, &mesh.vertexArray);
        glDeleteBuffers(1, &mesh.vertexBuffer);
        glDeleteBuffers(1, &mesh.indexBuffer);
    }
    for (DepthMap* map : {&stillMap_, &shadowMap_}) {
        glDeleteFramebuffers(1, &map->framebuffer);
        glDeleteTextures(1, &map->texture);
    }
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &particleBuffer_);
    glDeleteVertexArrays(1, &particleArray_);
    glDeleteVertexArrays(1, &emptyArray_);
}

// Finds or makes the GL copy of a mesh, keyed by its id. When the revision is unchanged it returns
// without binding anything, so the caller must bind the vertex array itself.
GlRenderer::GlMesh& GlRenderer::Upload(const Mesh& mesh) {
    GlMesh& gl = meshes_[mesh.id()];
    // Stamped before the early return, so that a mesh drawn without changes still counts as used
    // in EndFrame.
    gl.lastUsed = frame_;
    if (gl.vertexArray && gl.revision == mesh.revision()) return gl;
    if (!gl.vertexArray) {
        glGenVertexArrays(1, &gl.vertexArray);
        glGenBuffers(1, &gl.vertexBuffer);
        glGenBuffers(1, &gl.indexBuffer);
        glBindVertexArray(gl.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, gl.vertexBuffer);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, uv)));
        glEnableVertexAttribArray(3);
        // GL_TRUE maps the bytes 0 to 255 onto 0 to 1 for the shader.
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, color)));
        // The per-instance model matrix (four columns) and tint.
        for (GLuint column = 4; column <= 8; ++column) {
            glEnableVertexAttribArray(column);
            // Advances once an instance instead of once a vertex. The pointers for these five
            // attributes are set in BindBatch, since they depend on the batch.
            glVertexAttribDivisor(column, 1);
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.indexBuffer);
    } else {
        // Binding the vertex array brings back its index buffer, but GL_ARRAY_BUFFER is not part
        // of it and must be bound again for the upload below.
        glBindVertexArray(gl.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, gl.vertexBuffer);
    }
    Interleave(mesh, staging_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging_.size() * sizeof(Vertex)),
                 staging_.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(uint32_t)),
                 mesh.indices().data(), GL_STATIC_DRAW);
    gl.revision = mesh.revision();
    return gl;
}

void GlRenderer::Draw(const DrawList& list) {
    // Counted before any upload, so every mesh touched below is stamped with this frame.
    ++frame_;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // One upload serves both the shadow pass and the world pass; BindBatch points into it at each
    // batch's first instance.
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.instances.size() * sizeof(DrawList::Instance)),
                 list.instances.data(), GL_STREAM_DRAW);
    // Comes before the viewport is set, because it switches framebuffer and viewport, and before
    // the batches, because they sample the map it chooses.
    DrawShadowMap(list);

    glViewport(static_cast<GLint>(list.viewport.x), static_cast<GLint>(list.viewport.y),
               static_cast<GLsizei>(list.viewport.z), static_cast<GLsizei>(list.viewport.w));
    ClearView(list);

    // Triangles are clockwise seen from the front.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    DrawBatches(list, list.opaque);
    // The sky after the opaque world, at the far plane: it only fills what nothing covers.
    if (list.sky) DrawSky(list);

    // DrawSky has turned culling and blending off, so both are set again.
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still hidden by nearer opaque ones, but write no depth, so they do
    // not cut holes in what is drawn after them.
    glDepthMask(GL_FALSE);
    DrawBatches(list, list.transparent);
    DrawParticles(list);
    // glClear obeys the depth mask too, so writing is turned back on once the blended passes are
    // done.
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

// The view's depth, and its colour too when no sky will cover what the world leaves.
void GlRenderer::ClearView(const DrawList& list) {
    // glClear ignores the viewport; the scissor is what keeps it from wiping the window outside
    // this view.
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(list.viewport.x), static_cast<GLint>(list.viewport.y),
              static_cast<GLsizei>(list.viewport.z), static_cast<GLsizei>(list.viewport.w));
    glDepthMask(GL_TRUE);
    if (list.sky) {
        glClear(GL_DEPTH_BUFFER_BIT);
    } else {
        glClearColor(list.background.r, list.background.g, list.background.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::DrawShadowMap(const DrawList& list) {
    // From clip space to the map's texture coordinates and depth.
    shadowMatrix_ = glm::translate(Mat4(1.0f), Vec3(0.5f)) * glm::scale(Mat4(1.0f), Vec3(0.5f)) *
                    list.shadowViewProjection;
    // The clear and the copy cover the whole map.
    glDisable(GL_SCISSOR_TEST);
    // The still casters are drawn again only when the list carries a new revision; otherwise last
    // frame's depths are used as they are.
    if (list.stillShadowRevision != drawnStillRevision_) {
        glBindFramebuffer(GL_FRAMEBUFFER, stillMap_.framebuffer);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawCasters(list, true);
        drawnStillRevision_ = list.stillShadowRevision;
    }
    // With no moving caster the still map is sampled directly, which saves both the copy and a
    // second pass.
    sampledMap_ = stillMap_.texture;
    const bool moving = std::any_of(list.opaque.begin(), list.opaque.end(), [](const auto& batch) {
        return batch.castsShadows && !batch.stillCaster;
    });
    if (moving) {
        // The moving casters over a copy of the still ones. While the copy holds this still
        // map, only where they were drawn last frame and where they can reach now is copied
        // again: a software rasteriser pays for every texel of a copy.
        const glm::ivec4 now = list.movingCasters;
        // The rectangles are (left, bottom, right, top) in texels. If the movers covered (100,
        // 100, 200, 200) last time and can reach (150, 120, 260, 210) now, (100, 100, 260, 210) is
        // copied, which erases their old shadows and clears the ground for the new ones. After a
        // change of the still map the whole square is copied.
        const glm::ivec4 copy = copiedStillRevision_ == drawnStillRevision_
                                    ? Union(lastMovingCasters_, now)
                                    : glm::ivec4(0, 0, ShadowMapSize, ShadowMapSize);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, stillMap_.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shadowMap_.framebuffer);
        // A depth blit requires GL_NEAREST and the same depth format on both sides, which holds
        // because CreateDepthMap makes both maps.
        glBlitFramebuffer(copy.x, copy.y, copy.z, copy.w, copy.x, copy.y, copy.z, copy.w,
                          GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        copiedStillRevision_ = drawnStillRevision_;
        // Updated only when movers are drawn. After frames without any, shadowMap_ still holds the
        // old ones, and this rectangle still says where to erase them.
        lastMovingCasters_ = now;
        glBindFramebuffer(GL_FRAMEBUFFER, shadowMap_.framebuffer);
        DrawCasters(list, false);
        sampledMap_ = shadowMap_.texture;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// The smallest rectangle around both. An empty one, whose right or top does not pass its left or
// bottom, is left out, so that its corners cannot stretch the result.
glm::ivec4 GlRenderer::Union(const glm::ivec4& a, const glm::ivec4& b) {
    if (a.z <= a.x || a.w <= a.y) return b;
    if (b.z <= b.x || b.w <= b.y) return a;
    return {glm::min(a.x, b.x), glm::min(a.y, b.y), glm::max(a.z, b.z), glm::max(a.w, b.w)};
}

// Draws one kind of caster, still or moving, into the framebuffer the caller has bound. It does
// not clear: the still map is cleared before the call, and the moving casters need the copied
// depths kept.
void GlRenderer::DrawCasters(const DrawList& list, bool still) {
    glViewport(0, 0, ShadowMapSize, ShadowMapSize);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // Faces turned away from the sun cast: they lie behind the lit surface, so a lit face never
    // shadows itself, and half the triangles are skipped.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_FRONT);
    // The outermost texels stay clear: the world samples the map clamped to its edge, so all
    // that lies beyond the square reads them and is lit.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, ShadowMapSize - 2, ShadowMapSize - 2);
    shadow_->Use();
    glUniformMatrix4fv(shadow_->Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(list.shadowViewProjection));
    for (const DrawList::Batch& batch : list.opaque) {
        if (!batch.castsShadows || batch.stillCaster != still) continue;
        BindBatch(batch);
        DrawBatchElements(batch);
    }
    glDisable(GL_SCISSOR_TEST);
    // Draw turns culling on without choosing a face, so it depends on back faces being the ones
    // culled again.
    glCullFace(GL_BACK);
}

// Gets a batch ready to draw: its mesh uploaded and bound, and the instance attributes aimed at
// its own part of the instance buffer.
void GlRenderer::BindBatch(const DrawList::Batch& batch) {
    const GlMesh& mesh = Upload(*batch.mesh);
    glBindVertexArray(mesh.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // glDrawElementsInstanced cannot start at a later instance, so the pointers are moved instead:
    // a batch with firstInstance 5 starts 5 * sizeof(Instance) bytes in. The four matrix columns
    // are read from the very start of an Instance.
    const size_t base = static_cast<size_t>(batch.firstInstance) * sizeof(DrawList::Instance);
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, sizeof(DrawList::Instance),
                              reinterpret_cast<void*>(base + column * sizeof(Vec4)));
    }
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(DrawList::Instance),
                          reinterpret_cast<void*>(base + offsetof(DrawList::Instance, color)));
}

void GlRenderer::DrawBatchElements(const DrawList::Batch& batch) {
    const auto& subMeshes = batch.mesh->subMeshes();
    // Stands in when the mesh has no submeshes or the batch's index is past the last one, so all
    // the indices are drawn.
    const Mesh::SubMesh whole{0, static_cast<int>(batch.mesh->indices().size())};
    const Mesh::SubMesh& part =
        batch.subMesh < static_cast<int>(subMeshes.size()) ? subMeshes[batch.subMesh] : whole;
    // indexStart counts indices while GL wants bytes: a start of 12 becomes byte 48.
    glDrawElementsInstanced(GL_TRIANGLES, part.indexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(part.indexStart * sizeof(uint32_t)),
                            batch.instanceCount);
}

void GlRenderer::DrawSky(const DrawList& list) {
    const RenderSettings& look = RenderSettings::current();
    glEnable(GL_DEPTH_TEST);
    // Depth is cleared to 1, the far plane's own value, so a strict GL_LESS would reject the sky
    // everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    sky_->Use();
    // The inverse leads from clip space back to the world, which lets the shader find the
    // direction seen at each pixel.
    glUniformMatrix4fv(sky_->Uniform("uInverseViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(glm::inverse(list.projection * list.view)));
    SetVec3(sky_->Uniform("uCameraPosition"), list.cameraPosition);
    SetVec3(sky_->Uniform("uSkyTop"), Vec3(look.skyTop));
    SetVec3(sky_->Uniform("uSkyHorizon"), Vec3(look.skyHorizon));
    glBindVertexArray(emptyArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GlRenderer::SetWorldUniforms(GlProgram& program, const DrawList& list) {
    const RenderSettings& look = RenderSettings::current();
    program.Use();
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(list.projection * list.view));
    SetVec3(program.Uniform("uToLight"), list.toLight);
    SetVec3(program.Uniform("uLightColor"), ToLinear(list.lightColor));
    SetVec3(program.Uniform("uAmbientSky"), ToLinear(look.ambientSky));
    SetVec3(program.Uniform("uAmbientGround"), ToLinear(look.ambientGround));
    // Passed as it is, not squared like the three light colours above; DrawSky gives the sky's
    // horizon the same unsquared colour.
    SetVec3(program.Uniform("uFogColor"), Vec3(look.skyHorizon));
    // With fog off both distances are sent as 0.
    glUniform2f(program.Uniform("uFog"), look.fog ? look.fogStart : 0.0f,
                look.fog ? look.fogEnd : 0.0f);
    glUniform1i(program.Uniform("uTexture"), 0);
    // Unit 1 is where DrawBatches binds the shadow map; unit 0 is for the batch's own texture.
    glUniform1i(program.Uniform("uShadowMap"), 1);
    glUniformMatrix4fv(program.Uniform("uShadowMatrix"), 1, GL_FALSE,
                       glm::value_ptr(shadowMatrix_));
}

void GlRenderer::DrawBatches(const DrawList& list, const std::vector<DrawList::Batch>& batches) {
    if (batches.empty()) return;
    for (auto& builds : world_) {
        // Uniform values belong to a program, so all four builds are given them before the loop,
        // which can then switch between builds freely.
        for (auto& program : builds) SetWorldUniforms(*program, list);
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, sampledMap_);

    const Texture2D* bound = nullptr;
    // SetWorldUniforms leaves the last build in use. Starting from null makes the first batch
    // select its own.
    const GlProgram* used = nullptr;
    for (const DrawList::Batch& batch : batches) {
        BindBatch(batch);
        if (batch.texture != bound) {
            if (batch.texture) textures_.Bind(batch.texture);
            // A batch without a texture resets this to null, so the next textured batch binds its
            // texture again, even if it is the same one.
            bound = batch.texture;
        }
        const GlProgram& program = *world_[batch.texture != nullptr][batch.receivesShadows];
        if (&program != used) {
            program.Use();
            used = &program;
        }
        DrawBatchElements(batch);
    }
}

void GlRenderer::DrawParticles(const DrawList& list) {
    if (list.particles.empty()) return;
    const int quads = static_cast<int>(list.particles.size() / 4);
    glBindVertexArray(particleArray_);
    // Must follow the binding of particleArray_, which stores the index buffer it is to draw with.
    particleIndices_->Bind(quads);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.particles.size() * sizeof(DrawList::ParticleVertex)),
                 list.particles.data(), GL_STREAM_DRAW);
    particles_->Use();
    glUniformMatrix4fv(particles_->Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(list.projection * list.view));
    glDisable(GL_CULL_FACE);
    // Particles add light to what is behind them: 0.6 at alpha 0.5 over 0.2 gives 0.3 + 0.2 = 0.5.
    // A sum does not depend on the order, so the quads need no sorting here.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_INT, nullptr);
    // Puts back the blend function that Draw had set before the transparent batches.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void GlRenderer::EndFrame() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        GlMesh& mesh = it->second;
        // A mesh last used in frame 100 is kept through frame 400 and deleted at 401. Only Draw
        // advances the count, so calls without a Draw between them age nothing.
        if (frame_ - mesh.lastUsed <= KeepFrames) {
            ++it;
            continue;
        }
        glDeleteVertexArrays(1, &mesh.vertexArray);
        glDeleteBuffers(1, &mesh.vertexBuffer);
        glDeleteBuffers(1, &mesh.indexBuffer);
        // erase returns the next entry, which is why the loop header does not advance.
        it = meshes_.erase(it);
    }
}

}  // namespace engine
