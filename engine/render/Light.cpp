/*
 * Each light keeps itself in one shared list from construction to destruction, and the lookup
 * returns the earliest-built one that is active and enabled.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

std::vector<Light*>& Light::all() {
    static std::vector<Light*> lights;
    return lights;
}

Light::Light() { all().push_back(this); }

Light::~Light() { std::erase(all(), this); }

Light* Light::main() {
    for (Light* light : all()) {
        if (light->isActiveAndEnabled()) return light;
    }
    return nullptr;
}

}  // namespace engine
