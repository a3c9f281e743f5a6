#pragma once
// Light: the scene's sun, a directional light shining along its object's forward axis.
// The renderer uses the first active, enabled one; without any, the world is lit by the
// ambient light of RenderSettings alone.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Light : public Component {
public:
    Color color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;

    Light();
    ~Light() override;

    static Light* main();

private:
    static std::vector<Light*>& all();
};

}  // namespace engine
