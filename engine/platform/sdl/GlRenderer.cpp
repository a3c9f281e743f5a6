#include "engine/platform/sdl/GlRenderer.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/platform/sdl/GlShaders.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    uint8_t color[4];
};

// What has not been drawn for this many frames is let go.
constexpr int64_t KeepFrames = 300;

void SetVec3(GLint location, const Vec3& v) { glUniform3f(location, v.x, v.y, v.z); }

std::vector<Vertex> Interleave(const Mesh& mesh) {
    const auto& positions = mesh.vertices();
    std::vector<Vertex> vertices(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        Vertex& v = vertices[i];
        v.position = positions[i];
        v.normal = i < mesh.normals().size() ? mesh.normals()[i] : math::Up;
        v.uv = i < mesh.uv().size() ? mesh.uv()[i] : Vec2(0.0f);
        const Color c = i < mesh.colors().size() ? mesh.colors()[i] : Color(1.0f);
        for (int k = 0; k < 4; ++k) {
            v.color[k] = static_cast<uint8_t>(glm::clamp(c[k], 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    }
    return vertices;
}

template <typename Cache, typename Release>
void EvictStale(Cache& cache, int64_t frame, Release release) {
    for (auto it = cache.begin(); it != cache.end();) {
        if (frame - it->second.lastUsed > KeepFrames) {
            release(it->second);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer());
    if (!renderer->Init(error)) return nullptr;
    return renderer;
}

bool GlRenderer::Init(std::string& error) {
    world_ = GlProgram::Create(shaders::WorldVertex, shaders::WorldFragment, error);
    if (world_) sky_ = GlProgram::Create(shaders::SkyVertex, shaders::SkyFragment, error);
    if (sky_) particles_ = GlProgram::Create(shaders::ParticleVertex, shaders::ParticleFragment, error);
    if (!particles_) return false;

    glGenBuffers(1, &instanceBuffer_);
    glGenVertexArrays(1, &emptyArray_);
    glGenVertexArrays(1, &particleArray_);
    glGenBuffers(1, &particleBuffer_);
    glGenBuffers(1, &particleIndices_);
    glBindVertexArray(particleArray_);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    using P = DrawList::ParticleVertex;
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(P),
                          reinterpret_cast<void*>(offsetof(P, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(P),
                          reinterpret_cast<void*>(offsetof(P, corner)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(P),
                          reinterpret_cast<void*>(offsetof(P, color)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, particleIndices_);
    glBindVertexArray(0);

    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return true;
}

GlRenderer::~GlRenderer() {
    for (auto& [id, mesh] : meshes_) {
        glDeleteVertexArrays(1, &mesh.vertexArray);
        glDeleteBuffers(1, &mesh.vertexBuffer);
        glDeleteBuffers(1, &mesh.indexBuffer);
    }
    for (auto& [id, texture] : textures_) glDeleteTextures(1, &texture.name);
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &particleBuffer_);
    glDeleteBuffers(1, &particleIndices_);
    glDeleteVertexArrays(1, &particleArray_);
    glDeleteVertexArrays(1, &emptyArray_);
}

GlRenderer::GlMesh& GlRenderer::Upload(const Mesh& mesh) {
    GlMesh& gl = meshes_[mesh.id()];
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
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, color)));
        // The per-instance model matrix (four columns) and tint.
        for (GLuint column = 4; column <= 8; ++column) {
            glEnableVertexAttribArray(column);
            glVertexAttribDivisor(column, 1);
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.indexBuffer);
    } else {
        glBindVertexArray(gl.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, gl.vertexBuffer);
    }
    const std::vector<Vertex> vertices = Interleave(mesh);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(uint32_t)),
                 mesh.indices().data(), GL_STATIC_DRAW);
    gl.revision = mesh.revision();
    return gl;
}

void GlRenderer::BindTexture(const Texture2D* texture) {
    if (!texture) {
        glBindTexture(GL_TEXTURE_2D, white_);
        return;
    }
    GlTexture& gl = textures_[texture->id()];
    gl.lastUsed = frame_;
    const bool fresh = gl.name == 0;
    if (fresh) glGenTextures(1, &gl.name);
    glBindTexture(GL_TEXTURE_2D, gl.name);
    if (!fresh && gl.revision == texture->revision()) return;

    const bool smooth = texture->filterMode == Texture2D::FilterMode::Bilinear;
    const GLint wrap = texture->wrapMode == Texture2D::WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (fresh) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texture->pixels().data());
    } else {
        // Same size: rewrite in place, the cheap path for a texture that changes every frame.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture->width(), texture->height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, texture->pixels().data());
    }
    if (smooth) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    gl.revision = texture->revision();
}

void GlRenderer::Draw(const DrawList& list) {
    ++frame_;
    glViewport(static_cast<GLint>(list.viewport.x), static_cast<GLint>(list.viewport.y),
               static_cast<GLsizei>(list.viewport.z), static_cast<GLsizei>(list.viewport.w));
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawSky(list);

    // Triangles are clockwise seen from the front.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.instances.size() * sizeof(DrawList::Instance)),
                 list.instances.data(), GL_STREAM_DRAW);
    DrawBatches(list, list.opaque);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawBatches(list, list.transparent);
    DrawParticles(list);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

void GlRenderer::DrawSky(const DrawList& list) {
    const RenderSettings& look = RenderSettings::current();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    sky_->Use();
    glUniformMatrix4fv(sky_->Uniform("uInverseViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(glm::inverse(list.projection * list.view)));
    SetVec3(sky_->Uniform("uCameraPosition"), list.cameraPosition);
    SetVec3(sky_->Uniform("uSkyTop"), Vec3(look.skyTop));
    SetVec3(sky_->Uniform("uSkyHorizon"), Vec3(look.skyHorizon));
    glBindVertexArray(emptyArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GlRenderer::DrawBatches(const DrawList& list, const std::vector<DrawList::Batch>& batches) {
    if (batches.empty()) return;
    const RenderSettings& look = RenderSettings::current();
    world_->Use();
    glUniformMatrix4fv(world_->Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(list.projection * list.view));
    SetVec3(world_->Uniform("uToLight"), list.toLight);
    SetVec3(world_->Uniform("uLightColor"), Vec3(list.lightColor));
    SetVec3(world_->Uniform("uAmbientSky"), Vec3(look.ambientSky));
    SetVec3(world_->Uniform("uAmbientGround"), Vec3(look.ambientGround));
    SetVec3(world_->Uniform("uCameraPosition"), list.cameraPosition);
    SetVec3(world_->Uniform("uFogColor"), Vec3(look.skyHorizon));
    glUniform2f(world_->Uniform("uFog"), look.fog ? look.fogStart : 0.0f,
                look.fog ? look.fogEnd : 0.0f);
    glUniform1i(world_->Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);

    const Texture2D* bound = nullptr;
    bool anyBound = false;
    for (const DrawList::Batch& batch : batches) {
        const GlMesh& mesh = Upload(*batch.mesh);
        glBindVertexArray(mesh.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        const size_t base = static_cast<size_t>(batch.firstInstance) * sizeof(DrawList::Instance);
        for (GLuint column = 0; column < 4; ++column) {
            glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, sizeof(DrawList::Instance),
                                  reinterpret_cast<void*>(base + column * sizeof(Vec4)));
        }
        glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(DrawList::Instance),
                              reinterpret_cast<void*>(base + offsetof(DrawList::Instance, color)));
        if (!anyBound || batch.texture != bound) {
            BindTexture(batch.texture);
            bound = batch.texture;
            anyBound = true;
        }
        const auto& subMeshes = batch.mesh->subMeshes();
        const Mesh::SubMesh whole{0, static_cast<int>(batch.mesh->indices().size())};
        const Mesh::SubMesh& part =
            batch.subMesh < static_cast<int>(subMeshes.size()) ? subMeshes[batch.subMesh] : whole;
        glDrawElementsInstanced(GL_TRIANGLES, part.indexCount, GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(part.indexStart * sizeof(uint32_t)),
                                batch.instanceCount);
    }
}

void GlRenderer::DrawParticles(const DrawList& list) {
    if (list.particles.empty()) return;
    const int quads = static_cast<int>(list.particles.size() / 4);
    glBindVertexArray(particleArray_);
    if (quads * 6 > particleIndexCapacity_) {
        std::vector<uint32_t> indices;
        indices.reserve(static_cast<size_t>(quads) * 6);
        for (uint32_t q = 0; q < static_cast<uint32_t>(quads); ++q) {
            for (uint32_t corner : {0u, 2u, 1u, 0u, 3u, 2u}) indices.push_back(q * 4 + corner);
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                     GL_STATIC_DRAW);
        particleIndexCapacity_ = quads * 6;
    }
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.particles.size() * sizeof(DrawList::ParticleVertex)),
                 list.particles.data(), GL_STREAM_DRAW);
    particles_->Use();
    glUniformMatrix4fv(particles_->Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(list.projection * list.view));
    glDisable(GL_CULL_FACE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_INT, nullptr);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void GlRenderer::EndFrame() {
    EvictStale(meshes_, frame_, [](GlMesh& mesh) {
        glDeleteVertexArrays(1, &mesh.vertexArray);
        glDeleteBuffers(1, &mesh.vertexBuffer);
        glDeleteBuffers(1, &mesh.indexBuffer);
    });
    EvictStale(textures_, frame_, [](GlTexture& texture) { glDeleteTextures(1, &texture.name); });
}

}  // namespace engine
