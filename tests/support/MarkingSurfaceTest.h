#pragma once
// MarkingSurfaceTest: a worksheet with three answer boxes, a drawing area over them and the
// marking surface, with marking allowed, the audio manager and a scripted finger. Strokes are
// given in drawing-area units around a box's centre and drawn one point a frame.
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Image.h"
#include "game/worksheet/QueueQuestionManager.h"
#include "game/worksheet/SimpleShapeRecognizerUI.h"
#include "support/AudioSceneTest.h"
#include "support/MarkStrokes.h"

namespace test {

class MarkingSurfaceTest : public AudioSceneTest {
protected:
    static constexpr float boxSize = 200.0f;

    // `areaScale`: the drawing area's scale, canvas units per drawing-area unit.
    explicit MarkingSurfaceTest(float areaScale = 1.0f) {
        sheet = &MakeRect("Sheet", {.size = {1000.0f, 600.0f}});
        for (int i = 0; i < 3; ++i) {
            boxes.push_back(
                &Make<engine::Image>("Box" + std::to_string(i),
                                     {.position = {300.0f * static_cast<float>(i - 1), 0.0f},
                                      .size = {boxSize, boxSize}},
                                     &sheet->gameObject()));
        }
        area =
            &MakeRect("DrawArea",
                      {.anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 1.0f}, .size = {0.0f, 0.0f}},
                      &sheet->gameObject());
        area->transform().localScale = {areaScale, areaScale, 1.0f};

        questions = &scene.CreateObject("Questions").AddComponent<game::QueueQuestionManager>();
        questions->canCheck = true;
        audio = &MakeAudioManager();
        surface = &scene.CreateObject("Marking").AddComponent<game::SimpleShapeRecognizerUI>();
        surface->drawArea = area;
        surface->lineSegmentPrefab = &ink;
        for (engine::Image* box : boxes) surface->targets.emplace_back(box);
        surface->InitializeTargetData();
    }

    // A point `local` drawing-area units from the centre of box `box`, in screen pixels.
    engine::Vec2 OnBox(int box, engine::Vec2 local) const {
        const engine::Vec2 centre =
            boxes[static_cast<size_t>(box)]->rectTransform()->ScreenRect().center();
        return area->LocalPointToScreen(*area->ScreenPointToLocal(centre) + local);
    }

    // Draws the stroke on box `box`, one point a frame, and lifts the finger.
    void Draw(int box, const game::Stroke& stroke) {
        std::vector<engine::Vec2> path;
        for (const engine::Vec2& point : stroke) path.push_back(OnBox(box, point));
        DrawScreenPath(path);
    }

    void DrawScreenPath(const std::vector<engine::Vec2>& path) {
        finger.DragPath(path);
        while (!finger.finished()) RunFrames(1);
        RunFrames(1);
    }

    game::ShapeType Result(int box) const {
        return surface->GetShapeResult(boxes[static_cast<size_t>(box)]);
    }
    const std::vector<engine::Ref<engine::GameObject>>& Ink(int box) {
        return surface->segments[boxes[static_cast<size_t>(box)]];
    }

    engine::Template ink{"InkSegment", [](engine::GameObject& root) {
                             root.AddComponent<engine::RectTransform>();
                             root.AddComponent<engine::Image>().raycastTarget = false;
                         }};
    engine::RectTransform* sheet = nullptr;
    std::vector<engine::Image*> boxes;
    engine::RectTransform* area = nullptr;
    game::QueueQuestionManager* questions = nullptr;
    game::AudioManager* audio = nullptr;
    game::SimpleShapeRecognizerUI* surface = nullptr;
    engine::ScriptedInput finger;
};

}  // namespace test
