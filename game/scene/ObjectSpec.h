#pragma once
// ObjectSpec: one object of the content, checked and converted, ready to be built any number
// of times (a file's objects once, a template's at every clone).
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "game/scene/ComponentTypes.h"

namespace game {

struct ObjectSpec {
    struct ComponentSpec {
        const ComponentTypes::Entry* type = nullptr;
        bool enabled = true;
        std::vector<ComponentTypes::Setter> fields;
    };

    std::string name;
    // A file's root may be built inside an object made before it ("HUD/Canvas").
    std::string parent;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    engine::Vec3 position{0.0f};
    // Euler angles in degrees: pitch, yaw, roll.
    engine::Vec3 rotation{0.0f};
    engine::Vec3 scale{1.0f};
    std::vector<ComponentSpec> components;
    std::vector<ObjectSpec> children;
};

}  // namespace game
