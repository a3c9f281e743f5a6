#pragma once
// Render: what the world looks like, kept on the CPU for a renderer to draw.
//
//   auto board = std::make_shared<Texture2D>(256, 128, "Board");
//   auto chalk = std::make_shared<Material>("Chalk", Color{1.0f}, board);
//   object.AddComponent<MeshRenderer>(mesh, std::vector{chalk});
//   camera.ScreenPointToRay(pointer);          // for ray casts through the screen
//   animator.Play("Run");                      // a state of the object's Rig
//   body.SetSkin(bindMesh, vertexBones, bones, body.BindPosesOf(bones));  // rigid skinning
//   effect.Play(); effect.Stop(); effect.Clear();
//
// Meshes, materials, textures, clips and rigs are assets shared by std::shared_ptr; they live
// as long as someone holds them. Cameras, renderers, animators and particle systems are
// components and end with their objects. A renderer walks the scene for MeshRenderers and
// ParticleSystems that are active and enabled, draws from Camera::main(), and re-uploads a
// Mesh or Texture2D when its `revision` differs from the one it last uploaded. Triangles are
// clockwise seen from the front. Main thread only.
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/CullZone.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Rig.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
