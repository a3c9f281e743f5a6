#pragma once
// BlackboardEraser: the board wiped before the classroom questions. The erase-start control
// turns the camera to the board (RotateCamera); the player grabs the duster with a finger and
// rubs it over the board, which clears the chalk under it with dust and a wiping sound. Once
// autoFinishThreshold of the board's pixels are clear the rest goes at once, the bell rings and
// the camera flies back to the room (RotateCameraBack), where the level-start panel, or the
// first time the classroom tutorial, opens.
//
// The board object carries this, its renderer and a collider that reports texture coordinates.
// Erasing works on the board's own copy of whatever texture its material carries, so the
// authored picture and the other boards are never touched. Cleared pixels are counted as the
// eraser clears them, and only the block each stroke touched is uploaded, so a frame of wiping
// costs the stroke, not the board. Services it looks up in its first frame: PlayerMovement,
// AudioManager, GameUiManager. Stored key: "ClassRoom_Tutorial_Panel".
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color32.h"
#include "engine/math/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Texture2D.h"
#include "game/scene/ContentHooks.h"

namespace engine {
class Camera;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace game {

class AudioManager;
class GameUiManager;
class PlayerMovement;

class BlackboardEraser : public engine::Component {
public:
    std::shared_ptr<engine::Texture2D> editableTexture;
    // The board as authored, for putting it back (shared, not copied).
    std::shared_ptr<const engine::Texture2D> authoredTexture;
    int brushSize = 20;  // radius in texture pixels
    float autoFinishThreshold = 0.8f;
    bool isDone = false;
    engine::Ref<engine::MeshRenderer> boardRenderer;
    engine::Ref<engine::Camera> cam;
    // The camera's way back, from the room view towards the board, in its parent's space.
    std::vector<engine::Vec3> paths;
    PlayerMovement* player = nullptr;
    AudioManager* audioManager = nullptr;
    GameUiManager* gameUiManager = nullptr;
    uint32_t dusterLayer = 0;
    engine::Ref<engine::Transform> duster;
    float dusterMoveSpeed = 20.0f;
    engine::Ref<engine::Transform> dusterStartPos;
    bool isDraggingDuster = false;
    engine::Ref<engine::ParticleSystem> eraseParticles;
    bool isCheckingSoundPlaying = false;

    // Bound to the erase-start control.
    void RotateCamera();
    void RotateCameraBack();
    void ResetBoard();
    // Clears the disc of radius brushSize around pixel (x, y); true when a pixel changed.
    bool ApplyEraserCircle(int x, int y);
    // The share of the board's pixels that are clear, 0 to 1.
    float ClearedFraction() const;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    static void Bindings(engine::BindingTable& table);
    static void Fields(FieldTable<BlackboardEraser>& table);

private:
    // Takes a writable copy of the texture the board's material carries, unless it has one.
    void TakeBoardTexture();
    void TryGrabDuster();
    void MoveDuster();
    void EraseUnderFinger();
    void CheckCompletion();
    void ReleaseDuster();
    void ReturnDuster();
    void StartDust();
    void StopDust();
    void StartWipeSound();
    void StopWipeSound();
    engine::Routine AutoErase();
    engine::Routine GameOver();
    void FinishFlightBack();
    // Where the finger's ray meets the world (default layers), if anywhere.
    static std::optional<engine::RaycastHit> FingerHit(float maxDistance, uint32_t layers);

    int clearedPixels_ = 0;
    int authoredClearPixels_ = 0;
};

}  // namespace game
