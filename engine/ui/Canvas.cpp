#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Canvas::LayOutTree(const GameObject& object, const RectTransform* parent,
                        std::vector<Graphic*>* graphics) {
    if (graphics && !object.activeInHierarchy()) return;
    const auto* rect = object.GetComponent<RectTransform>();
    // Without a rectangle there is nothing to lay out children in.
    if (!rect) return;
    rect->Layout(parent);
    if (graphics) {
        for (const auto& component : object.components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && graphic->isActiveAndEnabled()) graphics->push_back(graphic);
        }
    }
    for (const Transform* child : object.transform().children()) {
        LayOutTree(child->gameObject(), rect, graphics);
    }
}

float Canvas::scaleFactor() const {
    const Vec2 screen = Screen::size();
    const float widthScale = std::log2(screen.x / std::max(referenceResolution.x, 1.0f));
    const float heightScale = std::log2(screen.y / std::max(referenceResolution.y, 1.0f));
    return std::exp2(widthScale + (heightScale - widthScale) * math::Clamp01(matchWidthOrHeight));
}

Vec2 Canvas::size() const { return Screen::size() / scaleFactor(); }

void Canvas::LayOut() const { LayOutTree(gameObject(), nullptr, nullptr); }

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> graphics;
    GraphicsInDrawOrder(graphics);
    return graphics;
}

void Canvas::GraphicsInDrawOrder(std::vector<Graphic*>& graphics) const {
    graphics.clear();
    LayOutTree(gameObject(), nullptr, &graphics);
}

std::vector<Canvas*> Canvas::InDrawOrder(const Scene& scene) {
    std::vector<Canvas*> canvases;
    InDrawOrder(scene, canvases);
    return canvases;
}

void Canvas::InDrawOrder(const Scene& scene, std::vector<Canvas*>& canvases) {
    canvases.clear();
    for (const Transform* root : scene.roots()) {
        auto* canvas = root->gameObject().GetComponent<Canvas>();
        if (!canvas || !canvas->isActiveAndEnabled()) continue;
        // Placed after every canvas of the same order: roots keep their order among equals,
        // and no sort buffer is allocated.
        const auto after =
            std::ranges::upper_bound(canvases, canvas->sortingOrder, {}, &Canvas::sortingOrder);
        canvases.insert(after, canvas);
    }
}

}  // namespace engine
