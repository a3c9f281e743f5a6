/*
 * Lets a finger drag a duster over a chalk picture and wipe it from an erasable copy of the
 * board's texture. Each frame of a drag moves the duster, clears a circle of pixels and compares
 * the cleared share with a threshold. Reaching it sets isDone, which shuts out further input while
 * AutoErase, GameOver, RotateCameraBack and FinishFlightBack follow one another; the last ends in
 * ResetBoard, which makes the board usable again. clearedPixels_ is a running count that must
 * match the copy's pixels, so whatever changes them also updates it.
 */
#include "game/classroom/BlackboardEraser.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/BindingTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/avatar/PlayerMovement.h"
#include "game/flow/GameManager.h"
#include "game/flow/ServiceLookup.h"
#include "game/flow/StoredKeys.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/FieldTable.h"

namespace game {
namespace {

using engine::Color32;
using engine::Ease;
using engine::Log;
using engine::Tween;
using engine::Vec3;

constexpr float GrabReach = 100.0f;
// At or below this alpha a pixel counts as clear.
constexpr float ClearAlpha = 0.05f;
constexpr float CameraSeconds = 1.2f;
constexpr float BoardViewHeight = -4.0f;
constexpr float BoardViewBack = 1.0f;
// Added to the camera's current angles, not set as a final direction.
const Vec3 BoardViewTurn{0.0f, 180.0f, 0.0f};
constexpr int PathResolution = 10;
constexpr float DusterReturnSeconds = 0.4f;
constexpr float FlightBackDelaySeconds = 1.0f;
constexpr int RoomTutorialPage = 0;

// Alpha runs from 0 to 255, so 12 (about 0.047) is clear and 13 (about 0.051) is still chalk.
// Colour plays no part.
bool IsChalk(Color32 pixel) { return pixel.a / 255.0f > ClearAlpha; }

int CountClear(const std::vector<Color32>& pixels) {
    return static_cast<int>(std::ranges::count_if(pixels, [](Color32 p) { return !IsChalk(p); }));
}

}  // namespace

// ---- the board's texture ----

void BlackboardEraser::TakeBoardTexture() {
    // A renderer that was already set is kept; otherwise the one on this object is used.
    if (!boardRenderer) boardRenderer = gameObject().GetComponent<engine::MeshRenderer>();
    if (!boardRenderer) {
        Log::Error("BlackboardEraser: '" + gameObject().name + "' has no renderer");
        return;
    }
    const std::shared_ptr<engine::Material> material = boardRenderer->material();
    if (!material || !material->mainTexture) {
        Log::Error("BlackboardEraser: the board's material has no texture");
        return;
    }
    // OnEnable and Start both come here. Without this test the half-wiped copy would be taken for
    // the authored picture, and ResetBoard would bring back the wiped state.
    if (material->mainTexture == editableTexture) return;
    // Kept untouched as the source for ResetBoard. It is set together with editableTexture, so
    // where the copy exists the original does too.
    authoredTexture = material->mainTexture;
    const engine::Texture2D& authored = *authoredTexture;
    editableTexture = std::make_shared<engine::Texture2D>(authored.width(), authored.height(),
                                                          authored.name + " (Erasable)");
    editableTexture->mipmaps = false;
    // Cleared pixels are transparent black: blending them with their neighbours would ring
    // every stroke in a dark edge.
    editableTexture->filterMode = engine::Texture2D::FilterMode::Point;
    editableTexture->wrapMode = engine::Texture2D::WrapMode::Clamp;
    editableTexture->SetPixels32(authored.pixels());
    editableTexture->Apply();
    material->mainTexture = editableTexture;
    authoredClearPixels_ = CountClear(authored.pixels());
    // Pixels that were empty in the picture count as cleared from the start: 3000 empty ones out
    // of 10000 begin at 0.3, not at 0.
    clearedPixels_ = authoredClearPixels_;
}

float BlackboardEraser::ClearedFraction() const {
    // Without a copy there is no size to divide by.
    if (!editableTexture) return 0.0f;
    const int total = editableTexture->width() * editableTexture->height();
    return static_cast<float>(clearedPixels_) / static_cast<float>(total);
}

// ---- per frame ----

void BlackboardEraser::Update() {
    // Set once the threshold is reached and cleared by ResetBoard, so a finished board takes no
    // input during the closing steps.
    if (isDone) return;
    if (engine::Input::pointerPressed()) TryGrabDuster();
    if (engine::Input::pointerHeld() && isDraggingDuster) {
        // The order matters: the duster moves, the chalk goes, and the check then sees this
        // frame's wiping.
        MoveDuster();
        EraseUnderFinger();
        CheckCompletion();
    }
    // Checked last, so a finger lifted in this frame still ends the drag.
    if (engine::Input::pointerReleased() && isDraggingDuster) ReleaseDuster();
}

std::optional<engine::RaycastHit> BlackboardEraser::FingerHit(float maxDistance,
                                                              uint32_t layers) {
    const engine::Camera* view = engine::Camera::main();
    if (!view) return std::nullopt;
    // Returns only what the ray meets first, so callers compare the hit object with the one they
    // want.
    return engine::Physics::Raycast(view->ScreenPointToRay(engine::Input::pointerPosition()),
                                    maxDistance, layers);
}

void BlackboardEraser::TryGrabDuster() {
    if (!duster) return;
    const auto hit = FingerHit(GrabReach, dusterLayer);
    if (!hit || &hit->collider->gameObject() != &duster->gameObject()) return;
    isDraggingDuster = true;
    // A duster caught while gliding home would otherwise be pulled by both the tween and the
    // finger.
    engine::TweenSystem::Kill(*duster);
}

void BlackboardEraser::MoveDuster() {
    Log::Debug("Moving Duster");  // every frame of a drag
    const auto hit = FingerHit(engine::Physics::Infinity, engine::Physics::DefaultRaycastLayers);
    if (!hit || !duster) return;
    // The share of the remaining way covered this frame. At a speed of 10 and 0.02 s it is 0.2,
    // and the clamp stops a long frame from overshooting the finger.
    const float t = std::clamp(engine::Time::deltaTime * dusterMoveSpeed, 0.0f, 1.0f);
    const Vec3 from = duster->position();
    // Only x and y follow the hit point; the duster keeps its own depth.
    duster->SetPosition(glm::mix(from, Vec3{hit->point.x, hit->point.y, from.z}, t));
}

void BlackboardEraser::EraseUnderFinger() {
    const auto hit = FingerHit(engine::Physics::Infinity, engine::Physics::DefaultRaycastLayers);
    // Chalk goes only where the finger's ray lands on this very object, so anything in front of
    // the board shields it.
    if (!hit || &hit->collider->gameObject() != &gameObject() || !editableTexture) return;
    // Texture coordinates run from 0 to 1: 0.5 on a width of 512 gives column 256. A coordinate of
    // exactly 1 gives 512, one past the end, which the range test in ApplyEraserCircle drops.
    const int x = static_cast<int>(hit->textureCoord.x * editableTexture->width());
    const int y = static_cast<int>(hit->textureCoord.y * editableTexture->height());
    ApplyEraserCircle(x, y);
}

bool BlackboardEraser::ApplyEraserCircle(int x, int y) {
    // The result tells whether any chalk was removed, so rubbing a clear spot returns false and
    // starts neither dust nor sound.
    if (!editableTexture) return false;
    engine::Texture2D& board = *editableTexture;
    const int r = brushSize;
    bool changed = false;
    // The offsets run from -r to r - 1, which fits the 2r by 2r square uploaded below. A brushSize
    // of 2 covers 11 pixels: 1, 3, 4 and 3 in its four columns.
    for (int i = -r; i < r; ++i) {
        for (int j = -r; j < r; ++j) {
            if (i * i + j * j > r * r) continue;
            const int px = x + i, py = y + j;
            // A stroke over the edge wipes the part that lies on the board.
            if (px < 0 || py < 0 || px >= board.width() || py >= board.height()) continue;
            // Skipping clear pixels makes each one count once, however often the duster passes.
            // Otherwise the count would grow past the real share.
            if (!IsChalk(board.GetPixel32(px, py))) continue;
            board.SetPixel32(px, py, Color32{0, 0, 0, 0});
            ++clearedPixels_;
            changed = true;
        }
    }
    if (changed) {
        StartDust();
        StartWipeSound();
        // Only the stroke's square goes up again.
        board.Apply(engine::Texture2D::Region{x - r, y - r, 2 * r, 2 * r});
    }
    return changed;
}

void BlackboardEraser::CheckCompletion() {
    const float fraction = ClearedFraction();
    Log::Debug("Progress: " + std::to_string(static_cast<int>(std::round(fraction * 100.0f))) +
               "%");
    // The exact share decides, not the rounded one in the log: with a threshold of 0.8, a share of
    // 0.796 prints 80% but does not finish.
    if (fraction < autoFinishThreshold) return;
    // Set before the routine starts, so the next frame cannot start a second one.
    isDone = true;
    StopDust();
    StopWipeSound();
    StartRoutine(AutoErase());
}

void BlackboardEraser::ReleaseDuster() {
    isDraggingDuster = false;
    ReturnDuster();
    StopDust();
    StopWipeSound();
}

void BlackboardEraser::ReturnDuster() {
    if (!duster || !dusterStartPos) return;
    // Ends any earlier movement first, so that a single tween drives the duster. OutBack carries
    // it slightly past its rest and then settles.
    engine::TweenSystem::Kill(*duster);
    Tween::Move(*duster, dusterStartPos->position(), DusterReturnSeconds).SetEase(Ease::OutBack);
}

// ---- dust and sound ----

void BlackboardEraser::StartDust() {
    if (!eraseParticles) return;
    // StopDust switches the whole object off, so it must be active again before playing.
    if (!eraseParticles->gameObject().activeSelf()) eraseParticles->gameObject().SetActive(true);
    if (!eraseParticles->isPlaying()) eraseParticles->Play();
}

void BlackboardEraser::StopDust() {
    if (!eraseParticles) return;
    eraseParticles->Stop(true);
    eraseParticles->gameObject().SetActive(false);
}

void BlackboardEraser::StartWipeSound() {
    // Wiping calls this on every frame that removes chalk; the flag lets the sound start once and
    // run on until StopWipeSound.
    if (!audioManager || isCheckingSoundPlaying) return;
    audioManager->PlayBoardEraseSound();
    isCheckingSoundPlaying = true;
}

void BlackboardEraser::StopWipeSound() {
    // Only a sound started here is stopped. ResetBoard also calls this, and must not cut off the
    // effects channel when no wiping sound was begun.
    if (!isCheckingSoundPlaying) return;
    if (audioManager) {
        if (engine::AudioSource* effects = audioManager->EffectsChannel()) effects->Stop();
    }
    isCheckingSoundPlaying = false;
}

// ---- finishing ----

engine::Routine BlackboardEraser::AutoErase() {
    Log::Info("80% reached! Auto-erasing...");
    if (editableTexture) {
        // Clears whatever chalk the threshold left over, and the count below is set to the full
        // total to match, so ClearedFraction gives 1.
        editableTexture->Fill(Color32{0, 0, 0, 0});
        editableTexture->Apply();
        clearedPixels_ = editableTexture->width() * editableTexture->height();
    }
    if (Present(gameUiManager, "BlackboardEraser")) {
        gameUiManager->ProgressBar(1.0f);
        gameUiManager->PlayBellWaves();
    }
    if (audioManager) audioManager->PlayOneShot(audioManager->levelCompleteSound);
    // The wait and the flight back run as a routine of their own, so this one can end without
    // them.
    StartRoutine(GameOver());
    Log::Info("<color=cyan>Auto-Erase Complete!</color>");
    // This await is what makes the function a coroutine in C++; no step depends on it.
    co_await engine::NextFrame();
}

engine::Routine BlackboardEraser::GameOver() {
    // Leaves the full progress bar on show for a second before the camera leaves.
    co_await engine::Wait(FlightBackDelaySeconds);
    if (gameUiManager) gameUiManager->HidePanel(gameUiManager->progressBarPanel.Get());
    RotateCameraBack();
}

// ---- the camera ----

void BlackboardEraser::RotateCamera() {
    // All three references are tested before anything is shown or moved, so a failed call leaves
    // the screen and the camera as they were.
    if (!cam) {
        Log::Error("Camera reference is NULL");
        return;
    }
    if (!gameUiManager) {
        Log::Error("GameUIManager is NULL");
        return;
    }
    if (!gameUiManager->progressBarPanel) {
        Log::Error("ProgressBarPanel is NULL");
        return;
    }
    gameUiManager->ShowPanel(gameUiManager->progressBarPanel.Get());
    engine::Transform& view = cam->transform();
    // Must come before the position is read and the new flight built, or an older tween would go
    // on moving the same camera.
    engine::TweenSystem::Kill(view);
    // The end keeps x, sets y outright and adds to z: from (2, 1, 5) the camera goes to (2, -4,
    // 6).
    const Vec3 from = view.localPosition;
    // Join runs the turn alongside the move, and both last CameraSeconds. The activity text and
    // panel wait for the completion, so they appear once the camera has arrived.
    engine::Sequence::Create()
        .Append(Tween::LocalMove(view, Vec3{from.x, BoardViewHeight, from.z + BoardViewBack},
                                 CameraSeconds)
                    .SetEase(Ease::InOutCirc))
        .Join(Tween::LocalRotate(view, view.localEulerAngles() + BoardViewTurn, CameraSeconds)
                  .SetEase(Ease::InOutCirc))
        .SetLink(*this)
        .OnComplete([this] {
            if (!gameUiManager) return;
            gameUiManager->ShowPanel(gameUiManager->progressBarPanel.Get());
            if (gameUiManager->currentActivityText) {
                gameUiManager->currentActivityText->text = "Clean the Board";
            }
            gameUiManager->ShowPanel(gameUiManager->activityPanel.Get());
        });
}

void BlackboardEraser::RotateCameraBack() {
    if (gameUiManager) gameUiManager->HidePanel(gameUiManager->activityPanel.Get());
    Log::Info("Calling Back");
    if (!cam) {
        Log::Error("Camera reference is NULL");
        return;
    }
    engine::Transform& view = cam->transform();
    // The points are flown in reverse, so the first entry of paths is where the camera comes to
    // rest: p0, p1, p2 becomes p2, p1, p0.
    std::vector<Vec3> wayBack(paths.rbegin(), paths.rend());
    // The turn ends at local angles of zero, whatever they were before RotateCamera.
    // FinishFlightBack hangs on the turn, which lasts as long as the path.
    engine::Sequence::Create()
        .Append(Tween::LocalPath(view, std::move(wayBack), CameraSeconds, PathResolution)
                    .SetEase(Ease::InOutCirc))
        .Join(Tween::LocalRotate(view, Vec3{0.0f}, CameraSeconds)
                  .SetEase(Ease::InOutCirc)
                  .SetLink(*this)
                  .OnComplete([this] { FinishFlightBack(); }));
}

void BlackboardEraser::FinishFlightBack() {
    if (Present(player, "BlackboardEraser") && player->playerFbx) {
        player->playerFbx->SetActive(true);
    }
    // From here on a tutorial closing in this lesson is the question tutorial.
    if (player && player->gameManager) player->gameManager->boardWiped = true;
    if (Present(gameUiManager, "BlackboardEraser")) {
        // Emptied while the bar's panel is already hidden by GameOver, ready for the next board.
        if (gameUiManager->progressBarFill) gameUiManager->progressBarFill->SetFillAmount(0.0f);
        gameUiManager->ActiveTutorialPanel(RoomTutorialPage);
        // The first time through shows the tutorial and stores the key; afterwards the level start
        // panel comes instead. Only the key's presence matters, so the stored 0 is enough.
        if (engine::Settings::HasKey(StoredKeys::CLASSROOM_TUTORIAL)) {
            gameUiManager->ShowPanel(gameUiManager->levelStartPanel.Get());
        } else {
            Log::Info("Save");
            gameUiManager->ShowPanel(gameUiManager->tutorialPanel.Get());
            engine::Settings::SetInt(StoredKeys::CLASSROOM_TUTORIAL, 0);
        }
    }
    if (player) {
        // Entries may be unset, so each is tested. The boards are hidden before ResetBoard brings
        // the chalk back.
        for (const auto& board : player->blackBoard) {
            if (board) board->SetActive(false);
        }
    }
    ResetBoard();
}

void BlackboardEraser::ResetBoard() {
    Log::Info("<color=yellow>Resetting Blackboard...</color>");
    // Ends a GameOver still in its wait, which would otherwise fly the camera back from a board
    // that has just been reset.
    StopAllRoutines();
    if (gameUiManager && gameUiManager->progressBarFill) {
        gameUiManager->progressBarFill->SetFillAmount(0.0f);
    }
    if (editableTexture) {
        // The pixels and the count go back together; restoring one alone would make the next check
        // wrong.
        editableTexture->SetPixels32(authoredTexture->pixels());
        editableTexture->Apply();
        clearedPixels_ = authoredClearPixels_;
    }
    isDone = false;
    // The duster is put back at once, without the glide that ReturnDuster uses.
    if (duster && dusterStartPos) duster->SetPosition(dusterStartPos->position());
    StopDust();
    StopWipeSound();
}

// ---- lifecycle ----

void BlackboardEraser::OnEnable() {
    // A board shown again may have been given another picture meanwhile.
    TakeBoardTexture();
}

void BlackboardEraser::Start() {
    LookUp(player);
    LookUp(audioManager);
    LookUp(gameUiManager);
    // Does nothing if OnEnable has already installed the copy.
    TakeBoardTexture();
}

void BlackboardEraser::Bindings(engine::BindingTable& table) {
    // Makes the flight to the board callable by this name, so the string must stay as it is if the
    // method is renamed.
    table.Add("BlackboardEraser.RotateCamera", &BlackboardEraser::RotateCamera);
}

void BlackboardEraser::Fields(FieldTable<BlackboardEraser>& table) {
    // boardRenderer is not offered here, since TakeBoardTexture finds it on the object itself.
    table.Add("brushSize", &BlackboardEraser::brushSize);
    table.Add("autoFinishThreshold", &BlackboardEraser::autoFinishThreshold);
    table.Add("cam", &BlackboardEraser::cam);
    table.AddPoints("paths", &BlackboardEraser::paths);
    table.AddLayerMask("dusterLayer", &BlackboardEraser::dusterLayer);
    table.Add("duster", &BlackboardEraser::duster);
    table.Add("dusterMoveSpeed", &BlackboardEraser::dusterMoveSpeed);
    table.Add("dusterStartPos", &BlackboardEraser::dusterStartPos);
    table.Add("eraseParticles", &BlackboardEraser::eraseParticles);
}

}  // namespace game
