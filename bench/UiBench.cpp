// Laying out and hit-testing a canvas of 500 widgets: 50 panels in a grid, each holding an
// image, a button with its label, and six small icons.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

// The RectTransform is added and filled in before the widget itself. The widget comes back rather
// than its object, so callers reach the object through gameObject() when they nest children or add
// more components.
template <typename T>
T& AddWidget(engine::Scene& scene, GameObject& parent, const std::string& name, Vec2 anchorMin,
             Vec2 anchorMax, Vec2 size) {
    GameObject& object = scene.CreateObject(name, &parent.transform());
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.sizeDelta = size;
    return object.AddComponent<T>();
}

// Each panel makes ten objects: the panel, its picture, the button, the label and six icons. Fifty
// panels therefore give 500 under the canvas, the number the per-widget time is divided by.
void BuildCanvas(engine::Scene& scene) {
    GameObject& root = scene.CreateObject("Canvas");
    root.AddComponent<engine::Canvas>();
    for (int panel = 0; panel < 50; ++panel) {
        // Ten columns by five rows, as fractions of the canvas: panel 37 is column 7, row 3, so
        // its cell starts at {0.7, 0.6}. Adding {0.1, 0.2} reaches the next cell's corner, so the
        // anchor areas tile without overlapping.
        const Vec2 cell{static_cast<float>(panel % 10) / 10.0f,
                        static_cast<float>(panel / 10) / 5.0f};
        auto& back =
            AddWidget<engine::Image>(scene, root, "panel", cell, cell + Vec2(0.1f, 0.2f), {-8, -8});
        GameObject& box = back.gameObject();
        AddWidget<engine::Image>(scene, box, "picture", {0, 0.5f}, {1, 1}, {-4, -4});
        auto& button =
            AddWidget<engine::Button>(scene, box, "button", {0.5f, 0}, {0.5f, 0}, {120, 40});
        auto& label =
            AddWidget<engine::Text>(scene, button.gameObject(), "label", {0, 0}, {1, 1}, {0, 0});
        label.text = "<b>Buy</b> <color=yellow>20</color>";
        // This goes on the button's own object, so it adds a component but no object to the count.
        button.gameObject().AddComponent<engine::Image>();
        for (int icon = 0; icon < 6; ++icon) {
            // Both anchors are the same point; the six icons run from x = 0.1 to 0.85 in steps of
            // 0.15.
            const Vec2 at{0.1f + 0.15f * static_cast<float>(icon), 0.35f};
            AddWidget<engine::Image>(scene, box, "icon", at, at, {20, 20});
        }
    }
}

void BM_LayOutAndHitTest(benchmark::State& state) {
    // The screen size is shared static state: it is set before the canvas is built and put back by
    // Reset at the end, so it doesn't carry over to another benchmark.
    engine::Screen::SetSize(2400, 1080);
    engine::Scene scene;
    scene.Load(BuildCanvas);
    const int widgets = scene.objectCount() - 1;  // every object but the canvas
    const Vec2 points[] = {{130, 60}, {1210, 540}, {2300, 1000}, {5, 5}};
    size_t next = 0;
    for (auto _ : state) {
        // The four points are taken in turn, so the reported time is an average over them and not
        // the cost of one spot.
        auto hits = engine::EventSystem::RaycastAll(scene, points[next++ % 4]);
        benchmark::DoNotOptimize(hits);
    }
    state.counters["widgets"] = widgets;
    // Seconds per widget laid out and tested, printed with an SI prefix (for example "40n").
    state.counters["time_per_widget"] = benchmark::Counter(
        static_cast<double>(widgets),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::Screen::Reset();
}
BENCHMARK(BM_LayOutAndHitTest);

}  // namespace
