#include "game/worksheet/SimpleShapeRecognizerUI.h"

#include "engine/ui/BindingTable.h"
#include "game/flow/ServiceLocator.h"
#include "game/scene/FieldTable.h"

namespace game {

void SimpleShapeRecognizerUI::InitializeTargetData() {
    for (const auto& target : targets) shapeResults[target.Get()] = ShapeType::None;
}

ShapeType SimpleShapeRecognizerUI::GetShapeResult(const engine::Image* target) const {
    const auto found = shapeResults.find(target);
    return found == shapeResults.end() ? ShapeType::None : found->second;
}

void SimpleShapeRecognizerUI::ClearAllDrawings() {
    evaluationStarted = false;
    for (auto& [target, result] : shapeResults) result = ShapeType::None;
}

void SimpleShapeRecognizerUI::ClearLastDrawnTarget() {}

void SimpleShapeRecognizerUI::Awake() { ServiceLocator::Register(this); }

void SimpleShapeRecognizerUI::OnDestroy() { ServiceLocator::Unregister<SimpleShapeRecognizerUI>(); }

void SimpleShapeRecognizerUI::Bindings(engine::BindingTable& table) {
    table.Add("SimpleShapeRecognizerUI.ClearLastDrawnTarget",
              &SimpleShapeRecognizerUI::ClearLastDrawnTarget);
}

void SimpleShapeRecognizerUI::Fields(FieldTable<SimpleShapeRecognizerUI>& table) {
    table.Add("drawArea", &SimpleShapeRecognizerUI::drawArea);
    table.Add("lineSegmentPrefab", &SimpleShapeRecognizerUI::lineSegmentPrefab);
}

}  // namespace game
