#pragma once
// CheatStudentManager: the exam hall. It seats a student on every spawn point when the teacher
// arrives, and once the exam starts picks a random cheater every cycle (highlightDuration of
// cheating, then 3 s calm) for the aim on the main camera (CameraAimAndStudentRaycast) to
// catch (a toast tells every catch, and every cheater who got away). Caught students walk
// out; when totalCheater reaches 0 the aim stops, the camera glides along `paths` to its
// closing view and the result panel opens. The teacher's way out
// of the hall empties it and puts totalCheater back to 4.
//
// Looks up GameUiManager and GameManager in its first frame. The level-start panel's control
// starts the exam through GameManager.StartLevel (InitializedCheatingState).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/scene/ContentHooks.h"

namespace game {

class CameraAimAndStudentRaycast;
class CheatStudent;
class GameManager;
class GameUiManager;

class CheatStudentManager : public engine::Component {
public:
    // Face materials by expression.
    static constexpr int NormalFace = 0;
    static constexpr int CaughtFace = 1;
    static constexpr int CheatingFace = 2;

    // Set by the scene.
    std::vector<const engine::Template*> studentPrefabs;
    std::vector<engine::Ref<engine::Transform>> studentSpawnPoints;
    // The seated students still in the hall, in seating order.
    std::vector<engine::Ref<CheatStudent>> students;
    float highlightDuration = 2.0f;
    // Cheaters still to be caught; the aim lowers it per catch.
    int totalCheater = 4;
    engine::Ref<engine::Camera> cam;
    // The closing glide's way-points, local positions of `cam`.
    std::vector<engine::Vec3> paths;
    std::vector<std::string> IdleAnim;
    std::vector<std::shared_ptr<engine::Material>> faceExpression;
    // The student picked in the current cycle.
    engine::Ref<CheatStudent> currentStudent;

    GameUiManager* gameUiManager = nullptr;
    GameManager* gameManager = nullptr;

    CheatStudent* CurrentStudent() const;

    // The arrival in the hall: one student per spawn point.
    void SpawnCheatingStudents();
    // The exam starts: the cheater cycle, the aim, the progress bar and the cross-hair.
    void InitializedCheatingState();
    // A caught student leaves the list and walks out; one not in the list is left alone.
    void RemoveStudent(CheatStudent& student);
    // The way out of the hall: every seated student is destroyed.
    void RemoveAllCheatingStudents();
    void LoadCheatResult();
    void CheatingTaskComplete();

    // Puts face `expression` of faceExpression on a student's face (its second child).
    void ShowFace(engine::GameObject& student, int expression) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Fields(FieldTable<CheatStudentManager>& table);

private:
    engine::Routine CheaterRoutine();
    engine::Routine RotateCam();
    void SeatStudent(engine::Transform& seat);
    void PlayIdle(engine::GameObject& student) const;
    // Tells the player the cheater got away.
    void TellMissed();
    // The aim on `cam`'s object or below it, or nullptr with an error.
    CameraAimAndStudentRaycast* Aim() const;
    void GlideToClosingView();
};

}  // namespace game
