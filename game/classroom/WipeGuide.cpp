/*
 * Each frame Update asks BoardInPlay for the board to explain and compares it with the one
 * remembered in board_. A change of board, including to none, cleans up through Stop and starts
 * afresh with grabbed_ cleared. Guide then either invites the player with the pulse and the hand
 * or, once the duster has been grabbed, shows the meter alone.
 */
#include "game/classroom/WipeGuide.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/classroom/BlackboardEraser.h"
#include "game/flow/ServiceLookup.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/FieldTable.h"

namespace game {

void WipeGuide::Start() {
    LookUp(gameUiManager);
    Stop();
}

void WipeGuide::Update() {
    BlackboardEraser* board = BoardInPlay();
    if (board != board_.Get()) {
        // Stop has to come first: it gives the old board's duster its size back, and for that
        // needs board_ and dusterScale_ before they are overwritten.
        Stop();
        board_ = board;
        grabbed_ = false;
        if (board && board->duster) dusterScale_ = board->duster->localScale;
    }
    if (board) Guide(*board);
}

BlackboardEraser* WipeGuide::BoardInPlay() const {
    const bool turnedToBoard = gameUiManager && gameUiManager->progressBarPanel &&
                               gameUiManager->progressBarPanel->activeInHierarchy();
    const engine::Camera* camera = engine::Camera::main();
    if (!turnedToBoard || !camera) return nullptr;
    // Every room keeps its board; the one in play is the nearest the camera.
    BlackboardEraser* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (engine::Transform* root : scene().roots()) {
        for (BlackboardEraser* board :
             root->gameObject().GetComponentsInChildren<BlackboardEraser>()) {
            if (board->isDone || !board->enabled()) continue;
            const float distance =
                glm::distance(board->transform().position(), camera->transform().position());
            // The first candidate is taken whatever its distance; on a tie the board found earlier
            // stays.
            if (!nearest || distance < nearestDistance) {
                nearest = board;
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

void WipeGuide::Guide(BlackboardEraser& board) {
    // Once set, this holds until Update sees another board, so letting go of the duster does not
    // bring the hand back.
    grabbed_ = grabbed_ || board.isDraggingDuster;
    if (meter) meter->SetActive(grabbed_);
    // The threshold is a divisor, so zero leaves the fill alone. With a threshold of 0.8, a
    // cleared fraction of 0.4 fills half the meter.
    if (meterFill && board.autoFinishThreshold > 0.0f) {
        meterFill->SetFillAmount(std::min(1.0f, board.ClearedFraction() / board.autoFinishThreshold));
    }
    if (grabbed_) {
        PulseDuster(board, 1.0f);
        if (hand) hand->gameObject().SetActive(false);
        return;
    }
    // One beat per second, from 0 to 1. With pulse at 0.12 the duster is 1.12 times its size at
    // 0.25 s and back to 1.0 at 0.75 s.
    const float beat = 0.5f + 0.5f * std::sin(engine::Time::time * 2.0f * std::numbers::pi_v<float>);
    PulseDuster(board, 1.0f + pulse * beat);
    ShowHand(board);
}

// The hand presses on the duster and drags it towards the board's middle, over and over.
void WipeGuide::ShowHand(const BlackboardEraser& board) {
    const engine::Camera* camera = engine::Camera::main();
    if (!hand || !camera || !board.duster) return;
    const engine::Vec3 from = camera->WorldToScreenPoint(board.duster->position());
    const engine::Vec3 to = camera->WorldToScreenPoint(board.transform().position());
    // A point at or behind the camera plane has no usable screen position.
    if (from.z <= 0.0f || to.z <= 0.0f) {
        hand->gameObject().SetActive(false);
        return;
    }
    // The hand rests on the duster for the first fifth of the stroke, travels for three fifths and
    // rests at the middle for the last fifth. With 1.4 s that is 0.28, 0.84 and 0.28 s.
    const float phase = std::fmod(engine::Time::time, strokeSeconds) / strokeSeconds;
    const float along = std::clamp((phase - 0.2f) / 0.6f, 0.0f, 1.0f);
    const engine::Vec2 at = glm::mix(engine::Vec2(from), engine::Vec2(to), along);
    hand->gameObject().SetActive(true);
    // The sprite's fingertip is its top middle: the hand hangs below the point it touches.
    hand->transform().SetPosition(engine::Vec3(at.x, at.y - hand->rect().height() * 0.45f, 0.0f));
}

void WipeGuide::Stop() {
    if (board_) PulseDuster(*board_, 1.0f);
    if (hand) hand->gameObject().SetActive(false);
    if (meter) meter->SetActive(false);
}

void WipeGuide::PulseDuster(BlackboardEraser& board, float scale) {
    // Scaling the remembered size, not the current one, keeps the pulse from building up frame
    // after frame.
    if (board.duster) board.duster->localScale = dusterScale_ * scale;
}

void WipeGuide::Fields(FieldTable<WipeGuide>& table) {
    table.Add("hand", &WipeGuide::hand);
    table.Add("meter", &WipeGuide::meter);
    table.Add("meterFill", &WipeGuide::meterFill);
    table.Add("pulse", &WipeGuide::pulse);
    table.Add("strokeSeconds", &WipeGuide::strokeSeconds);
}

}  // namespace game
