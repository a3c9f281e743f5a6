#pragma once
// UiTest: a scene test with a canvas at the root and helpers that build interface elements.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/SceneTest.h"

namespace test {

// Where an element sits in its parent, as its RectTransform takes it.
struct Layout {
    engine::Vec2 anchorMin{0.5f};
    engine::Vec2 anchorMax{0.5f};
    engine::Vec2 pivot{0.5f};
    engine::Vec2 position{0.0f};
    engine::Vec2 size{100.0f};
};

class UiTest : public SceneTest {
protected:
    UiTest() {
        scene.Load(nullptr);
        canvas = &scene.CreateObject("Canvas").AddComponent<engine::Canvas>();
    }

    // A new element under `parent` (the canvas when null).
    engine::RectTransform& MakeRect(const std::string& name, const Layout& layout = {},
                                    engine::GameObject* parent = nullptr) {
        engine::GameObject& object =
            scene.CreateObject(name, &(parent ? *parent : canvas->gameObject()).transform());
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.anchorMin = layout.anchorMin;
        rect.anchorMax = layout.anchorMax;
        rect.pivot = layout.pivot;
        rect.sizeDelta = layout.size;
        rect.SetAnchoredPosition(layout.position);
        return rect;
    }

    // A new element carrying a component of type T (an Image, say).
    template <typename T>
    T& Make(const std::string& name, const Layout& layout = {},
            engine::GameObject* parent = nullptr) {
        return MakeRect(name, layout, parent).gameObject().template AddComponent<T>();
    }

    engine::Canvas* canvas = nullptr;
};

}  // namespace test
