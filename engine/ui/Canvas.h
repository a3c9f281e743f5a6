#pragma once
// Canvas: the root of a screen-overlay interface. Put it on a root object of the scene. It is
// that object's RectTransform (add no other): its rectangle is the whole screen, whatever its
// anchors say, and every element under it is laid out in it.
//
// Scaling: the interface is authored at referenceResolution (1920x1080) and scaled by
//     scale = 2 ^ lerp(log2(w / 1920), log2(h / 1080), matchWidthOrHeight)
// for a screen of w x h pixels; with the default match of 0.5 that is the geometric mean
// sqrt((w / 1920) * (h / 1080)), so width and height count equally. The canvas is then
// (w / scale) x (h / scale) canvas units. Canvases draw in ascending sortingOrder, then in the
// order of their objects among the scene's roots; the later one draws on top.
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class GameObject;
class Graphic;
class Scene;

class Canvas : public RectTransform {
public:
    Vec2 referenceResolution{1920.0f, 1080.0f};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    Canvas();
    ~Canvas() override;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    float scaleFactor() const;
    // The canvas's size in canvas units.
    Vec2 size() const;

    // Lays out every rectangle under the canvas, inactive ones too, so that the Transforms of
    // interface objects hold their screen places.
    void LayOut() const;
    // Lays the canvas out and lists its active, enabled graphics back to front: an object
    // before its children, earlier siblings before later ones.
    std::vector<Graphic*> GraphicsInDrawOrder() const;
    // The same into `graphics` (emptied first), whose storage a caller keeps frame to frame.
    void GraphicsInDrawOrder(std::vector<Graphic*>& graphics) const;

    // The active, enabled canvases of the scene, back to front.
    static std::vector<Canvas*> InDrawOrder(const Scene& scene);
    static void InDrawOrder(const Scene& scene, std::vector<Canvas*>& canvases);

private:
    // Lays out `object` and everything under it; given `graphics`, only what is active, and
    // appends its enabled graphics in drawing order.
    static void LayOutTree(const GameObject& object, const RectTransform* parent,
                           std::vector<Graphic*>* graphics);
};

}  // namespace engine
