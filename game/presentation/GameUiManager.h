#pragma once
// GameUiManager: the head-up display. It holds every panel, text and widget of the screen
// overlay that the activities show, hide and write, and runs the shared pieces of the
// interface: panels, tutorial pages, the progress bar, the bell waves, the day count, the
// rating popup offers, toasts, the screen fade, the answer flash, the loading screen, the
// scene reload and the two outbound links with their connectivity check.
//
// Services it looks up in its first frame: ThirdPersonCameraController. Controls of the content
// call ShowPanel and HidePanel with an object's name (see Bindings), SaveDays, ChangeScene and
// the two links. Stored keys: "TotalDays", "SelectedCharacterIndex", "FeedbackCounter",
// "FeedbackShown". A field the content left empty is logged where it is needed and that step
// is skipped.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/scene/ContentHooks.h"

namespace game {

class ThirdPersonCameraController;

class GameUiManager : public engine::Component {
public:
    // Panels and widgets, set by the scene.
    engine::Ref<engine::GameObject> levelStartPanel;
    engine::Ref<engine::GameObject> progressBarPanel;
    engine::Ref<engine::Image> progressBarFill;
    engine::Ref<engine::Text> promptText;
    engine::Ref<engine::GameObject> levelEndPanel;
    engine::Ref<engine::Text> ratingTxt;
    engine::Ref<engine::Text> feedBackTxt;
    engine::Ref<engine::GameObject> questionPanel;
    engine::Ref<engine::GameObject> answerCheckPanel;
    engine::Ref<engine::Text> questionText;
    engine::Ref<engine::Text> answerText;
    engine::Ref<engine::GameObject> worksheetPanel;
    engine::Ref<engine::GameObject> studentCallingPanel;
    engine::Ref<engine::GameObject> crossHairPanel;
    engine::Ref<engine::GameObject> hallwayStudentPanel;
    engine::Ref<engine::GameObject> specialHallwayPanel;
    engine::Ref<engine::GameObject> crossHairHallPanel;
    engine::Ref<engine::GameObject> startBlackBoardErase;
    engine::Ref<engine::GameObject> joyStickPanel;
    engine::Ref<engine::GameObject> dayEndPanel;
    engine::Ref<engine::GameObject> characterSelectionPanel;
    engine::Ref<engine::GameObject> selectBtn;
    engine::Ref<engine::GameObject> mainMenuPanel;
    engine::Ref<engine::GameObject> settingPanel;
    engine::Ref<engine::GameObject> shopPanel;
    engine::Ref<engine::GameObject> threeSectionBar;
    engine::Ref<engine::GameObject> fourSectionBar;
    engine::Ref<engine::GameObject> tutorialPanel;
    std::vector<engine::Ref<engine::GameObject>> tutorialPanels;
    engine::Ref<engine::GameObject> perfectMarking;
    engine::Ref<engine::GameObject> badMarking;
    std::vector<engine::Ref<engine::Image>> dayProgress;
    int totalDays = 1;
    engine::Ref<engine::Text> levelEndDayText;
    engine::Ref<engine::GameObject> activityPanel;
    engine::Ref<engine::Text> currentActivityText;

    // The loading screen.
    engine::Ref<engine::GameObject> LoadingPanel;
    engine::Ref<engine::Image> loadingCircle;
    engine::Ref<engine::Transform> pencilTransform;
    float duration = 5.0f;

    // The toast.
    engine::Ref<engine::GameObject> toastBg;
    engine::Ref<engine::Transform> toastContainer;
    engine::Ref<engine::Text> toastText;
    float animationSpeed = 0.5f;
    float toastStayInterval = 1.0f;

    // The rating popup: the template's root's first child carries the FeedbackPopup.
    const engine::Template* rateUsPrefab = nullptr;

    // The outbound links and the connectivity check they run first.
    engine::Ref<engine::Button> privacyPolicyButton;
    engine::Ref<engine::Button> moreGamesButton;
    std::string privacyPolicyUrl;
    std::string moreGamesUrl;
    std::string connectivityCheckUrl;

    // The answer flash.
    engine::Ref<engine::Image> overLayReference;
    std::string greenOverlay;
    std::string redOverlay;
    engine::RoutineHandle overlayRoutine;

    // The screen fade.
    engine::Ref<engine::Image> fadeImage;
    float fadeDuration = 1.0f;
    engine::Ref<engine::GameObject> fadeScreenPanel;

    // The bell waves.
    engine::Ref<engine::GameObject> rightBellWave;
    engine::Ref<engine::GameObject> leftBellWave;
    std::vector<engine::Vec3> rightScaleVariants;
    std::vector<engine::Ref<engine::GameObject>> rightTargetPositions;
    std::vector<engine::Ref<engine::GameObject>> leftTargetPositions;
    float moveDuration = 0.5f;
    float scaleDuration = 0.5f;
    engine::Vec3 initialRightPosition{0.0f};
    engine::Vec3 initialRightScale{1.0f};
    engine::Vec3 initialLeftPosition{0.0f};
    engine::Vec3 initialLeftScale{1.0f};
    engine::Sequence rightBellSeq;
    engine::Sequence leftBellSeq;

    ThirdPersonCameraController* thirdPersonCameraController = nullptr;

    // Head-up display operations.
    void ShowPanel(engine::GameObject* panel);
    void HidePanel(engine::GameObject* panel);
    // The same for the scene object of that name, inactive ones included (the first found
    // depth first from the scene's roots); the form that controls of the content call.
    void ShowPanel(const std::string& panelName);
    void HidePanel(const std::string& panelName);
    void ActiveTutorialPanel(int index);
    void ProgressBar(float amount);
    void PlayBellWaves();
    void SaveDays();
    void PopUpCounter();
    // Offers the rating popup once after a finished activity, as soon as its result card is
    // closed and the screen has faded back.
    void GameCompletePopup();
    // A finished activity's mark on the day's result card.
    static constexpr engine::Color dayMarkDone = Palette::right;
    // Colours the day's mark `mark` (0 to 2) done, as each result panel shows a finished
    // activity; a mark the content lacks is logged.
    void MarkDayProgress(int mark);

    // Messages, transitions and links.
    void ShowToast(const std::string& message);
    void StartTransition();
    void ShowOverlayPanel(int i);
    void ShowRateUsPopup();
    void ChangeScene();
    void GoToPrivacyPolicyPage();
    void GoToMoreGamesPage();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The operations controls call: GameUiManager.ShowPanel and .HidePanel (with an object's
    // name), .SaveDays, .ChangeScene, .GoToPrivacyPolicyPage, .GoToMoreGamesPage.
    static void Bindings(engine::BindingTable& table);
    static void Fields(FieldTable<GameUiManager>& table);

private:
    enum class BellSide { Left, Right };

    void SetPanelActive(engine::GameObject* panel, bool active, std::string_view operation);
    engine::GameObject* FindSceneObject(std::string_view name) const;

    const engine::Ref<engine::GameObject>& BellWave(BellSide side) const;
    engine::Sequence& BellSequence(BellSide side);
    void PlayBellWave(BellSide side);
    void PutBellWaveAtRest(BellSide side);
    engine::Routine StopBellWaves();

    // Clones the rating popup, shows it and marks it as shown.
    void OfferRatingPopup();
    bool ResultOrFadeShown() const;
    engine::Routine OfferOnceResultClosed();
    bool ratingOfferWaiting_ = false;

    engine::Routine HideToast();
    engine::Routine FadeRoutine();
    void SetImageAlpha(float alpha);
    engine::Routine OverlayDelay();
    engine::Routine AnimateLoading();
    // Disables the link's button and opens the link once the connectivity check has passed.
    void OpenLink(const std::string& link, const engine::Ref<engine::Button>& button,
                  std::string_view buttonField);
    engine::Routine CheckInternetAndOpen(std::string link,
                                         engine::Ref<engine::Button> buttonToReEnable);
};

}  // namespace game
