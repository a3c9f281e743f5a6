#pragma once
// Canvas: the root of a screen-overlay interface. Put it on a root object of the scene; the
// object's RectTransform (added in Awake when missing) then covers the whole screen and every
// element under it is laid out in it.
//
// Scaling: the interface is authored at referenceResolution (1920x1080) and scaled by
//     scale = 2 ^ lerp(log2(w / 1920), log2(h / 1080), matchWidthOrHeight)
// for a screen of w x h pixels; with the default match of 0.5 that is the geometric mean
// sqrt((w / 1920) * (h / 1080)), so width and height count equally. The canvas is then
// (w / scale) x (h / scale) canvas units. Canvases draw in ascending sortingOrder, then in the
// order of their objects among the scene's roots; the later one draws on top.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class GameObject;
class Graphic;
class RectTransform;
class Scene;

class Canvas : public Component {
public:
    Vec2 referenceResolution{1920.0f, 1080.0f};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    void Awake() override;

    float scaleFactor() const;
    // The canvas's size in canvas units.
    Vec2 size() const;

    // Lays out every rectangle under the canvas, inactive ones too, so that the Transforms of
    // interface objects hold their screen places.
    void LayOut() const;
    // Lays the canvas out and lists its active, enabled graphics back to front: an object
    // before its children, earlier siblings before later ones.
    std::vector<Graphic*> GraphicsInDrawOrder() const;

    // The active, enabled canvases of the scene, back to front.
    static std::vector<Canvas*> InDrawOrder(const Scene& scene);

private:
    static void LayOutTree(const GameObject& object, const RectTransform* parent);
    static void Collect(const GameObject& object, const RectTransform* parent,
                        std::vector<Graphic*>& graphics);
};

}  // namespace engine
