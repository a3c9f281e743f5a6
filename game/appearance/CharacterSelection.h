#pragma once
// CharacterSelection: which teacher the player is, 0 the female and 1 the male teacher (any
// other stored number reads as the male teacher). It shows the chosen model on the avatar,
// swaps the avatar's skeleton, hands the model and its face to PlayerMovement, sets the
// teacher's happy and sad faces and the blackboard pictures, dresses the model through the
// shop, places the camera for the main menu and glides it to play.
//
// Services it looks up in its first frame: PlayerMovement, GameUiManager,
// ThirdPersonCameraController, ShopManager. Stored key: "SelectedCharacterIndex", read in the
// first frame and written when the first pick is confirmed. Controls call SetCharacter (the
// pick panel's select button) and RotateCameraToBack (the main menu's play button).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Rig.h"
#include "game/appearance/CharacterVisuals.h"
#include "game/appearance/ItemType.h"
#include "game/scene/ContentHooks.h"

namespace game {

class GameUiManager;
class PlayerMovement;
class ShopManager;
class ThirdPersonCameraController;

class CharacterSelection : public engine::Component {
public:
    using MaterialRef = std::shared_ptr<engine::Material>;

    // The two models on the avatar, their face objects and skeletons, by teacher index.
    std::vector<engine::Ref<engine::GameObject>> character;
    std::vector<engine::Ref<engine::GameObject>> characterMaterial;
    std::vector<std::shared_ptr<const engine::Rig>> characterAvater;
    int characterSelected = 0;
    // The line-up of the first pick.
    engine::Ref<engine::GameObject> characters;

    PlayerMovement* playerMovement = nullptr;
    ShopManager* shopManager = nullptr;
    ThirdPersonCameraController* cameraController = nullptr;
    GameUiManager* gameUiManager = nullptr;

    // Its world rotation is the camera's in the main menu.
    engine::Ref<engine::Transform> CameraPosTranform;
    engine::Ref<CharacterVisuals> currentVisuals;
    // Way-points (local positions) of the camera's glide from the menu to play, and the local
    // angles it turns to meanwhile (looking along the teacher's heading).
    std::vector<engine::Vec3> paths;
    engine::Vec3 playRotation{15.0f, 0.0f, 0.0f};

    // Entry 0 the current teacher's happy face, entry 1 the sad one.
    std::vector<MaterialRef> teacherExpression;
    MaterialRef maleHappyExpression, maleSadExpression;
    MaterialRef femaleHappyExpression, femaleSadExpression;
    std::vector<MaterialRef> maleTeacherBlackBoardMAT;
    std::vector<MaterialRef> femaleTeacherBlackBoardMAT;

    // Confirms the first pick (after a second, so the tap's sound and run are seen).
    void SetCharacter();
    // Leaves the main menu: the camera glides behind the teacher and play begins.
    void RotateCameraToBack();
    void SelectCharacter(int index);
    // Dresses the shown teacher with `mat` in the slot of `type`, unless it is the other's.
    void ApplyItem(ItemType type, MaterialRef mat);
    void ChangeCharacterExpression(int i);
    void ChangeBlackBoardMAT(int i);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Bindings(engine::BindingTable& table);
    static void Fields(FieldTable<CharacterSelection>& table);

private:
    engine::Routine MainMenu();
    engine::Routine ConfirmCharacter();
    void PlaceMenuView();
    void EnterPlay();
};

}  // namespace game
