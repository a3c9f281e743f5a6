// A stand-in for the head-up display's operations, so the game tests link before the real
// GameUiManager.cpp lands; delete this file when it does. Only the tutorial pages and the
// registry entry behave: every other operation does nothing.
#include "engine/core/GameObject.h"
#include "game/flow/ServiceLocator.h"
#include "game/presentation/GameUiManager.h"

namespace game {

void GameUiManager::ActiveTutorialPanel(int index) {
    for (const auto& page : tutorialPanels) {
        if (page) page->SetActive(false);
    }
    if (index >= 0 && index < static_cast<int>(tutorialPanels.size()) && tutorialPanels[index]) {
        tutorialPanels[index]->SetActive(true);
    }
}

void GameUiManager::Awake() { ServiceLocator::Register(this); }
void GameUiManager::OnDestroy() { ServiceLocator::Unregister<GameUiManager>(); }
void GameUiManager::Start() {}

void GameUiManager::ShowPanel(engine::GameObject*) {}
void GameUiManager::HidePanel(engine::GameObject*) {}
void GameUiManager::ProgressBar(float) {}
void GameUiManager::PlayBellWaves() {}
void GameUiManager::SaveDays() {}
void GameUiManager::PopUpCounter() {}
void GameUiManager::GameCompletePopup() {}
void GameUiManager::ShowToast(const std::string&) {}
void GameUiManager::StartTransition() {}
void GameUiManager::ShowOverlayPanel(int) {}
void GameUiManager::ShowRateUsPopup() {}
void GameUiManager::ChangeScene() {}
void GameUiManager::GoToPrivacyPolicyPage() {}
void GameUiManager::GoToMoreGamesPage() {}
void GameUiManager::Bindings(engine::BindingTable&) {}

}  // namespace game
