#include "game/classroom/QuestionManager.h"

#include "engine/core/Log.h"
#include "game/flow/ServiceLocator.h"
#include "game/scene/FieldTable.h"

namespace game {

void QuestionManager::InitializeClassRoomQuestions() {
    engine::Log::Info("InitializeClassRoomQuestions");
}

void QuestionManager::RotateClass1Cam() { engine::Log::Info("RotateClass1Cam"); }

void QuestionManager::Awake() { ServiceLocator::Register(this); }

void QuestionManager::OnDestroy() { ServiceLocator::Unregister<QuestionManager>(); }

void QuestionManager::Fields(FieldTable<QuestionManager>& table) {
    table.Add("particlesTranform", &QuestionManager::particlesTranform);
}

}  // namespace game
