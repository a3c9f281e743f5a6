#pragma once
// PhysicsTest: a scene fixture with helpers that place boxes and a walking character.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "support/SceneTest.h"

namespace test {

class PhysicsTest : public SceneTest {
protected:
    engine::BoxCollider& Box(const std::string& name, const engine::Vec3& position,
                             const engine::Vec3& size, int layer = 0) {
        engine::GameObject& object = scene.CreateObject(name);
        object.layer = layer;
        object.transform().localPosition = position;
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.size = size;
        return box;
    }

    // A capsule 2 tall and 0.5 in radius whose lowest point is the object's position.
    engine::CharacterController& Character(const engine::Vec3& feet) {
        engine::GameObject& object = scene.CreateObject("Teacher");
        object.transform().localPosition = feet;
        auto& controller = object.AddComponent<engine::CharacterController>();
        controller.center = {0.0f, 1.0f, 0.0f};
        return controller;
    }

    static engine::Vec3 Feet(const engine::CharacterController& controller) {
        return controller.transform().position();
    }
};

}  // namespace test
