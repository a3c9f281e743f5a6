#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Every canvas alive, so finding a scene's canvases does not look through every root object.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

}  // namespace

Canvas::Canvas() { Registry().push_back(this); }

Canvas::~Canvas() { std::erase(Registry(), this); }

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
    for (Canvas* canvas : Registry()) {
        // Not active also covers a canvas not yet on an object.
        if (!canvas->isActiveAndEnabled() || &canvas->scene() != &scene) continue;
        if (!canvas->transform().parent()) canvases.push_back(canvas);
    }
    // Among equal orders, the roots' order: a sibling index is a walk of the roots, so it is
    // only asked for where two canvases tie.
    std::ranges::sort(canvases, [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->transform().GetSiblingIndex() < b->transform().GetSiblingIndex();
    });
}

}  // namespace engine
