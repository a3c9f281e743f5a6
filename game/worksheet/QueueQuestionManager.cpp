#include "game/worksheet/QueueQuestionManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/flow/ServiceLocator.h"

namespace game {

void QueueQuestionManager::SelectQuestionCategory(int catergory) {
    engine::Log::Info("SelectQuestionCategory(" + std::to_string(catergory) + ")");
}

void QueueQuestionManager::StartStatementQA() { engine::Log::Info("StartStatementQA"); }

void QueueQuestionManager::RotateClass2Cam() { engine::Log::Info("RotateClass2Cam"); }

void QueueQuestionManager::Awake() { ServiceLocator::Register(this); }

void QueueQuestionManager::OnDestroy() { ServiceLocator::Unregister<QueueQuestionManager>(); }

}  // namespace game
