/*
 * Applies the chosen teacher to the avatar, the shop and the classroom, and moves the game from
 * menu to play. Start either leaves the first pick open or restores the stored one;
 * ConfirmCharacter stores a first pick, and both paths end in SelectCharacter and PlaceMenuView.
 * RotateCameraToBack then glides the camera and hands over to EnterPlay. SelectCharacter sets
 * currentVisuals and the shop's gender, which ApplyItem relies on later.
 */
#include "game/presentation/CameraGlide.h"
#include "game/appearance/CharacterSelection.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/BindingTable.h"
#include "game/appearance/Gender.h"
#include "game/appearance/ShopManager.h"
#include "game/avatar/PlayerMovement.h"
#include "game/avatar/ThirdPersonCameraController.h"
#include "game/flow/ServiceLocator.h"
#include "game/flow/ServiceLookup.h"
#include "game/flow/StoredKeys.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/FieldTable.h"

namespace game {
namespace {

using engine::Settings;
using engine::Vec3;

constexpr int FemaleTeacher = 0;
constexpr int MaleTeacher = 1;
constexpr float MenuSettleSeconds = 0.05f;
constexpr float ConfirmSeconds = 1.0f;
constexpr float MenuTeacherX = 7.5f;
const Vec3 MenuCameraPosition{7.5f, -5.5f, -14.5f};

// The entry for a teacher, or nullptr past the end of a short list.
template <typename T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    // A negative index becomes a huge size_t, so this one comparison guards both ends.
    return static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].Get()
                                                    : nullptr;
}

}  // namespace

// Registers in Awake, while its own lookups wait for Start.
void CharacterSelection::Awake() { ServiceLocator::Register(this); }

void CharacterSelection::OnDestroy() { ServiceLocator::Unregister<CharacterSelection>(); }

void CharacterSelection::Start() {
    LookUp(playerMovement);
    LookUp(gameUiManager);
    LookUp(cameraController);
    LookUp(shopManager);
    // The key's presence, not its value, marks a finished first pick, since index 0 is a valid
    // teacher.
    if (!Settings::HasKey(StoredKeys::CHARACTER_INDEX_KEY)) {
        // The first run: the line-up stays; the loading screen opens the pick.
        if (gameUiManager) gameUiManager->HidePanel(gameUiManager->joyStickPanel.Get());
        return;
    }
    if (characters) characters->SetActive(false);
    StartRoutine(MainMenu());
    // The number is passed on as stored; SelectCharacter writes the normalised index back, so a
    // stored 5 becomes 1.
    characterSelected = Settings::GetInt(StoredKeys::CHARACTER_INDEX_KEY, FemaleTeacher);
    SelectCharacter(characterSelected);
}

engine::Routine CharacterSelection::MainMenu() {
    if (gameUiManager) {
        gameUiManager->ShowPanel(gameUiManager->mainMenuPanel.Get());
        gameUiManager->HidePanel(gameUiManager->joyStickPanel.Get());
    }
    co_await engine::Wait(MenuSettleSeconds);
    PlaceMenuView();
}

void CharacterSelection::SetCharacter() { StartRoutine(ConfirmCharacter()); }

// The pick is read only after the wait, so a change made during that second is the one stored.
// Until then the key is absent and a new start would count as a first run.
engine::Routine CharacterSelection::ConfirmCharacter() {
    co_await engine::Wait(ConfirmSeconds);
    if (gameUiManager) {
        gameUiManager->ShowPanel(gameUiManager->mainMenuPanel.Get());
        gameUiManager->HidePanel(gameUiManager->characterSelectionPanel.Get());
    }
    Settings::SetInt(StoredKeys::CHARACTER_INDEX_KEY, characterSelected);
    Settings::Save();
    SelectCharacter(characterSelected);
    if (characters) characters->SetActive(false);
    co_await engine::Wait(MenuSettleSeconds);
    PlaceMenuView();
}

// Shared by both ways into the menu. Only the teacher's x is changed; height and depth stay as
// they are.
void CharacterSelection::PlaceMenuView() {
    if (playerMovement) {
        engine::Transform& teacher = playerMovement->transform();
        Vec3 at = teacher.position();
        at.x = MenuTeacherX;
        teacher.SetPosition(at);
    }
    if (!cameraController) return;
    // The follow controller is switched off before the camera is posed, so it can't pull the
    // camera away; it stays off until EnterPlay.
    cameraController->SetEnabled(false);
    engine::Transform& camera = cameraController->transform();
    camera.SetPosition(MenuCameraPosition);
    if (CameraPosTranform) camera.localRotation = CameraPosTranform->rotation();
}

void CharacterSelection::RotateCameraToBack() {
    if (gameUiManager) gameUiManager->HidePanel(gameUiManager->mainMenuPanel.Get());
    if (!Present(cameraController, "CharacterSelection")) return;
    // The controller is still disabled from the menu, leaving the camera's transform to the glide.
    // EnterPlay is reached only through this callback.
    CameraGlide::Run(cameraController->transform(), paths, playRotation, *this,
                     [this] { EnterPlay(); });
}

// Gives the camera back to its controller first, which happens even when there is no UI to show.
void CharacterSelection::EnterPlay() {
    if (cameraController) cameraController->SetEnabled(true);
    if (!gameUiManager) return;
    gameUiManager->ShowPanel(gameUiManager->joyStickPanel.Get());
    gameUiManager->ShowPanel(gameUiManager->activityPanel.Get());
    gameUiManager->PopUpCounter();
}

void CharacterSelection::SelectCharacter(int index) {
    // Only 0 is the female teacher; whatever else a store holds is the male one.
    const int teacher = index == FemaleTeacher ? FemaleTeacher : MaleTeacher;
    // All models go off first, so at most one is visible whatever the scene had active.
    for (const auto& model : character) {
        if (model) model->SetActive(false);
    }
    engine::GameObject* shown = At(character, teacher);
    if (shown) shown->SetActive(true);
    characterSelected = teacher;

    // The Animator known to PlayerMovement is preferred; otherwise the one on the shown model's
    // parent is used.
    engine::Animator* avatar = nullptr;
    if (playerMovement && playerMovement->anim) avatar = playerMovement->anim.Get();
    if (!avatar && shown && shown->transform().parent()) {
        avatar = shown->transform().parent()->gameObject().GetComponent<engine::Animator>();
    }
    // With too short a skeleton list the avatar keeps its present rig.
    if (avatar && static_cast<size_t>(teacher) < characterAvater.size()) {
        avatar->SetRig(characterAvater[static_cast<size_t>(teacher)]);
    }
    if (playerMovement) {
        playerMovement->playerFbx = shown;
        playerMovement->faceMaterial = At(characterMaterial, teacher);
    }
    // Becomes null when the model is missing, and ApplyItem then does nothing.
    currentVisuals = shown ? shown->GetComponent<CharacterVisuals>() : nullptr;

    // The gender first: the toggle's handler then sees no change and stays out of it.
    if (shopManager) {
        shopManager->currentGender = teacher == FemaleTeacher ? Gender::Female : Gender::Male;
        if (shopManager->genderToggle) shopManager->genderToggle->SetIsOn(teacher == FemaleTeacher);
    }
    ChangeCharacterExpression(teacher);
    ChangeBlackBoardMAT(teacher);
    // Comes last: currentVisuals and currentGender, which ApplyItem reads, already belong to the
    // new teacher.
    if (shopManager) shopManager->UpdateGenderUI();
}

void CharacterSelection::ChangeCharacterExpression(int i) {
    // Unlike SelectCharacter, an index other than 0 or 1 is ignored here, not read as the male
    // teacher.
    if (i != FemaleTeacher && i != MaleTeacher) return;
    engine::Log::Info(i == MaleTeacher ? "male" : "Female");
    // Only grows the list, so both slots exist and further authored entries survive.
    if (teacherExpression.size() < 2) teacherExpression.resize(2);
    teacherExpression[0] = i == MaleTeacher ? maleHappyExpression : femaleHappyExpression;
    teacherExpression[1] = i == MaleTeacher ? maleSadExpression : femaleSadExpression;
}

void CharacterSelection::ChangeBlackBoardMAT(int i) {
    if (i != FemaleTeacher && i != MaleTeacher) return;
    const auto& pictures = i == MaleTeacher ? maleTeacherBlackBoardMAT : femaleTeacherBlackBoardMAT;
    // An empty list must stop here, as there would be no valid index to draw.
    if (pictures.empty() || !playerMovement) return;
    for (const auto& board : playerMovement->blackBoard) {
        if (!board) continue;
        auto* renderer = board->GetComponent<engine::MeshRenderer>();
        // The upper bound is the list's size, so the draw relies on Range excluding it. Each board
        // draws separately, so two may show the same picture.
        const int pick = engine::Random::Range(0, static_cast<int>(pictures.size()));
        if (renderer) renderer->SetSharedMaterial(pictures[static_cast<size_t>(pick)]);
    }
}

void CharacterSelection::ApplyItem(ItemType type, MaterialRef mat) {
    // Without a shop the gender is None and neither name check applies.
    const Gender gender = shopManager ? shopManager->currentGender : Gender::None;
    // The conditional makes a temporary string that the reference keeps alive, so name doesn't
    // depend on mat. A null material gives an empty name, passes both checks and is handed on as
    // null.
    const std::string& name = mat ? mat->name : std::string();
    // Case-sensitive on purpose: "Female" does not contain "Male".
    if (gender == Gender::Male && name.find("Female") != std::string::npos) return;
    // A name with neither word suits both teachers.
    if (gender == Gender::Female && name.find("Male") != std::string::npos) return;
    if (currentVisuals) currentVisuals->ApplyMaterial(type, std::move(mat));
}

// Controls find these operations by the quoted names, so those must match the content.
void CharacterSelection::Bindings(engine::BindingTable& table) {
    table.Add("CharacterSelection.SetCharacter", &CharacterSelection::SetCharacter);
    table.Add("CharacterSelection.RotateCameraToBack", &CharacterSelection::RotateCameraToBack);
}

// characterSelected, currentVisuals and the service pointers have no key because they are set at
// run time.
void CharacterSelection::Fields(FieldTable<CharacterSelection>& table) {
    using T = CharacterSelection;
    table.Add("character", &T::character);
    table.Add("characterMaterial", &T::characterMaterial);
    table.Add("characterAvater", &T::characterAvater);
    table.Add("characters", &T::characters);
    table.Add("CameraPosTranform", &T::CameraPosTranform);
    table.Add("paths", &T::paths);
    table.Add("playRotation", &T::playRotation);
    table.Add("teacherExpression", &T::teacherExpression);
    table.Add("maleHappyExpression", &T::maleHappyExpression);
    table.Add("maleSadExpression", &T::maleSadExpression);
    table.Add("femaleHappyExpression", &T::femaleHappyExpression);
    table.Add("femaleSadExpression", &T::femaleSadExpression);
    table.Add("maleTeacherBlackBoardMAT", &T::maleTeacherBlackBoardMAT);
    table.Add("femaleTeacherBlackBoardMAT", &T::femaleTeacherBlackBoardMAT);
}

}  // namespace game
