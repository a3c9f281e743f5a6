#pragma once
// Material: how a surface looks: a tint colour and an optional main texture.
//
// Materials are shared as std::shared_ptr<Material>: every renderer that holds the same one
// changes with it. A renderer's material() gives it a copy of its own first (an instance), so
// changing that copy leaves the shared material and every other renderer alone; see
// MeshRenderer.
#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Material {
public:
    std::string name;
    Color color{1.0f};
    std::shared_ptr<Texture2D> mainTexture;
    // Blends with what lies behind by the texture's and the colour's alpha; a colour alpha
    // below 1 blends too.
    bool transparent = false;

    explicit Material(std::string materialName = "", const Color& tint = Color{1.0f},
                      std::shared_ptr<Texture2D> texture = nullptr)
        : name(std::move(materialName)), color(tint), mainTexture(std::move(texture)) {}
};

}  // namespace engine
