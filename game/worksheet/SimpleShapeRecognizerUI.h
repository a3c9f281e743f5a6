#pragma once
// SimpleShapeRecognizerUI: the marking surface of the worksheet. For now it holds the answer
// boxes of the sheet in use and what was read on each; capturing and reading strokes comes
// with the recogniser.
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/ContentHooks.h"
#include "game/worksheet/ShapeType.h"

namespace game {

class SimpleShapeRecognizerUI : public engine::Component {
public:
    // The area the strokes are drawn in, and one ink segment.
    engine::Ref<engine::RectTransform> drawArea;
    const engine::Template* lineSegmentPrefab = nullptr;
    // The answer boxes of the current worksheet, in question order.
    std::vector<engine::Ref<engine::Image>> targets;
    // The latest reading of each box.
    std::map<const engine::Image*, ShapeType> shapeResults;
    // Set once the sheet's evaluation has begun; cleared by ClearAllDrawings.
    bool evaluationStarted = false;

    // Every box of `targets` starts unread.
    void InitializeTargetData();
    // None for a box that has no reading.
    ShapeType GetShapeResult(const engine::Image* target) const;
    // Forgets every reading, ready for the next sheet.
    void ClearAllDrawings();
    // Undo: the worksheet's undo control calls it.
    void ClearLastDrawnTarget();

    void Awake() override;
    void OnDestroy() override;

    static void Bindings(engine::BindingTable& table);
    static void Fields(FieldTable<SimpleShapeRecognizerUI>& table);
};

}  // namespace game
