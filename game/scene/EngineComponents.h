#pragma once
// EngineComponents: the engine's component classes as the content names them (Canvas,
// RectTransform, Image, Text, Button, Toggle, MeshRenderer, BoxCollider, SphereCollider,
// CapsuleCollider, MeshCollider, CharacterController, Camera, Light, ParticleSystem,
// AudioSource, Animator) with the fields content may set. They live here because the engine
// knows nothing of the loader.
#include "game/scene/ComponentTypes.h"

namespace game {

class EngineComponents {
public:
    static void AddTo(ComponentTypes& types);
};

}  // namespace game
