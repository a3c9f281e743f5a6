#include "game/worksheet/SimpleShapeRecognizerUI.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/math/Rotation.h"
#include "engine/ui/BindingTable.h"
#include "engine/ui/EventSystem.h"
#include "game/flow/ServiceLocator.h"
#include "game/flow/ServiceLookup.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/FieldTable.h"
#include "game/worksheet/QueueQuestionManager.h"
#include "game/worksheet/QueueStudentManager.h"

namespace game {
namespace {

using engine::Input;
using engine::Vec2;

bool IsMark(ShapeType result) {
    return result == ShapeType::CheckMark || result == ShapeType::Cross;
}

}  // namespace

void SimpleShapeRecognizerUI::InitializeTargetData() {
    for (const auto& target : targets) {
        strokes[target.Get()] = {};
        segments[target.Get()] = {};
        shapeResults[target.Get()] = ShapeType::None;
    }
}

SimpleShapeRecognizerUI::Target SimpleShapeRecognizerUI::GetTargetUnderPointer() const {
    for (engine::Graphic* hit : engine::EventSystem::RaycastAll(scene(), Input::pointerPosition())) {
        const auto found = std::find_if(targets.begin(), targets.end(),
                                        [hit](const auto& target) { return target.Get() == hit; });
        if (found != targets.end()) return found->Get();
    }
    return nullptr;
}

void SimpleShapeRecognizerUI::Update() {
    if (!CanCheck()) return;
    Target under = GetTargetUnderPointer();
    if (Input::pointerPressed()) BeginStroke(under);
    if (Input::pointerHeld() && !under) StopPenLoop();
    if (Input::pointerHeld() && currentTarget) ContinueStroke();
    if (Input::pointerReleased()) FinishStroke();
}

bool SimpleShapeRecognizerUI::CanCheck() const {
    return queueQuestionManager && queueQuestionManager->canCheck;
}

void SimpleShapeRecognizerUI::BeginStroke(Target target) {
    if (!target) {
        currentTarget.Reset();
        StopPenLoop();
        return;
    }
    currentTarget = target;
    currentStroke.clear();
    if (audioManager) audioManager->PlayCheckingSound();
}

void SimpleShapeRecognizerUI::ContinueStroke() {
    if (GetTargetUnderPointer() != currentTarget.Get() || !drawArea) return;
    // The worksheet is a screen overlay: screen pixels map to the area without a camera.
    if (const std::optional<Vec2> point = drawArea->ScreenPointToLocal(Input::pointerPosition())) {
        RecordPoint(*point);
    }
}

void SimpleShapeRecognizerUI::RecordPoint(Vec2 point) {
    if (!currentStroke.empty() && glm::distance(point, currentStroke.back()) <= minDistance) return;
    currentStroke.push_back(point);
    if (currentStroke.size() >= 2) {
        DrawLine(currentStroke[currentStroke.size() - 2], currentStroke.back(),
                 currentTarget.Get(), defaultColor);
    }
}

void SimpleShapeRecognizerUI::FinishStroke() {
    // A tap began the pen sound too, so every release ends it.
    StopPenLoop();
    if (currentStroke.size() < 2 || !currentTarget) return;
    strokes[currentTarget.Get()].push_back(currentStroke);
    RecognizeShape(currentTarget.Get());
    currentStroke.clear();
}

void SimpleShapeRecognizerUI::StopPenLoop() {
    if (!audioManager) return;
    engine::AudioSource* effects = audioManager->EffectsChannel();
    if (effects && effects->clip == audioManager->checkingSound) effects->loop = false;
}

void SimpleShapeRecognizerUI::DrawLine(Vec2 start, Vec2 end, Target target, engine::Color color) {
    if (!lineSegmentPrefab || !drawArea) {
        engine::Log::Warning("SimpleShapeRecognizerUI: no ink segment template or drawing area");
        return;
    }
    engine::GameObject& segment = scene().Instantiate(*lineSegmentPrefab, &drawArea->transform());
    if (auto* image = segment.GetComponent<engine::Image>()) image->color = color;
    if (auto* rect = segment.GetComponent<engine::RectTransform>()) {
        // Anchored at the area's pivot, the segment's anchored position is an area point.
        rect->anchorMin = rect->anchorMax = drawArea->pivot;
        rect->pivot = Vec2{0.0f, 0.5f};
        rect->sizeDelta = Vec2{glm::distance(start, end), lineWidth};
        rect->SetAnchoredPosition(start);
    }
    const Vec2 along = end - start;
    segment.transform().localRotation =
        engine::math::Euler(0.0f, 0.0f, glm::degrees(std::atan2(along.y, along.x)));
    segments[target].emplace_back(segment);
}

void SimpleShapeRecognizerUI::RecognizeShape(Target target) {
    const ShapeType result = ClassifyStrokes(strokes[target]);
    if (result == ShapeType::CheckMark) ChangeColor(target, checkMarkColor);
    if (result == ShapeType::Cross) ChangeColor(target, crossColor);
    shapeResults[target] = result;
    const bool stacked = std::any_of(drawnStack.begin(), drawnStack.end(),
                                     [target](const auto& drawn) { return drawn.Get() == target; });
    if (!stacked) drawnStack.emplace_back(target);
    if (!IsMark(result)) return;
    if (target) target->gameObject().SetActive(false);
    if (AreAllTargetsAnswered() && !evaluationStarted) {
        evaluationStarted = true;
        StartRoutine(EvaluateAfterFrame());
    }
}

void SimpleShapeRecognizerUI::ChangeColor(Target target, engine::Color color) {
    const auto found = segments.find(target);
    if (found == segments.end()) return;
    for (const auto& segment : found->second) {
        if (!segment) continue;
        if (auto* image = segment->GetComponent<engine::Image>()) image->color = color;
    }
}

ShapeType SimpleShapeRecognizerUI::GetShapeResult(Target target) const {
    const auto found = shapeResults.find(target);
    return found == shapeResults.end() ? ShapeType::None : found->second;
}

bool SimpleShapeRecognizerUI::AreAllTargetsAnswered() const {
    return std::all_of(targets.begin(), targets.end(),
                       [this](const auto& target) { return IsMark(GetShapeResult(target.Get())); });
}

void SimpleShapeRecognizerUI::ClearLastDrawnTarget() {
    if (drawnStack.empty()) {
        engine::Log::Info("Undo stack empty");
        return;
    }
    const engine::Ref<engine::Image> last = drawnStack.back();
    drawnStack.pop_back();
    ClearDrawingForTarget(last.Get());
}

void SimpleShapeRecognizerUI::ClearDrawingForTarget(Target target) {
    if (!target || !segments.contains(target)) {
        engine::Log::Warning("ClearDrawingForTarget: Target not found or is null");
        return;
    }
    DestroySegments(target);
    strokes[target].clear();
    shapeResults[target] = ShapeType::None;
    ShowTarget(target);
    if (currentTarget.Get() == target) {
        currentStroke.clear();
        currentTarget.Reset();
    }
    engine::Log::Info(" Cleared drawing for " + target->gameObject().name);
}

void SimpleShapeRecognizerUI::ClearAllDrawings() {
    evaluationStarted = false;
    drawnStack.clear();
    currentStroke.clear();
    currentTarget.Reset();
    for (const auto& target : targets) ShowTarget(target.Get());
    for (auto& [target, ink] : segments) {
        DestroySegments(target);
        strokes[target].clear();
        if (auto result = shapeResults.find(target); result != shapeResults.end()) {
            result->second = ShapeType::None;
        }
    }
}

void SimpleShapeRecognizerUI::DestroySegments(Target target) {
    std::vector<engine::Ref<engine::GameObject>>& ink = segments[target];
    for (const auto& segment : ink) {
        if (segment) scene().Destroy(*segment);
    }
    ink.clear();
}

void SimpleShapeRecognizerUI::ShowTarget(Target target) {
    if (target) target->gameObject().SetActive(true);
}

engine::Routine SimpleShapeRecognizerUI::EvaluateAfterFrame() {
    co_await engine::NextFrame();
}

void SimpleShapeRecognizerUI::Awake() { ServiceLocator::Register(this); }

void SimpleShapeRecognizerUI::Start() {
    LookUp(queueQuestionManager);
    LookUp(queueStudentManager);
    LookUp(audioManager);
    LookUp(gameUiManager);
}

void SimpleShapeRecognizerUI::OnDestroy() { ServiceLocator::Unregister<SimpleShapeRecognizerUI>(); }

void SimpleShapeRecognizerUI::Bindings(engine::BindingTable& table) {
    table.Add("SimpleShapeRecognizerUI.ClearLastDrawnTarget",
              &SimpleShapeRecognizerUI::ClearLastDrawnTarget);
}

void SimpleShapeRecognizerUI::Fields(FieldTable<SimpleShapeRecognizerUI>& table) {
    table.Add("drawArea", &SimpleShapeRecognizerUI::drawArea);
    table.Add("lineSegmentPrefab", &SimpleShapeRecognizerUI::lineSegmentPrefab);
    table.Add("targets", &SimpleShapeRecognizerUI::targets);
    table.Add("minDistance", &SimpleShapeRecognizerUI::minDistance);
    table.Add("lineWidth", &SimpleShapeRecognizerUI::lineWidth);
    table.Add("defaultColor", &SimpleShapeRecognizerUI::defaultColor);
    table.Add("checkMarkColor", &SimpleShapeRecognizerUI::checkMarkColor);
    table.Add("crossColor", &SimpleShapeRecognizerUI::crossColor);
}

}  // namespace game
