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
    LayOutTree(gameObject(), nullptr, &graphics);
    return graphics;
}

std::vector<Canvas*> Canvas::InDrawOrder(const Scene& scene) {
    std::vector<Canvas*> canvases;
    for (const Transform* root : scene.roots()) {
        auto* canvas = root->gameObject().GetComponent<Canvas>();
        if (canvas && canvas->isActiveAndEnabled()) canvases.push_back(canvas);
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return canvases;
}

}  // namespace engine
