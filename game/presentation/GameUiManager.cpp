/*
 * Start restores the day count, records the bell waves' rest poses and starts the timed loading
 * screen, which ends by offering character selection and, if due, the rating popup. Most longer
 * effects are routines or tween chains that return control at once and finish over later frames,
 * so they test their widgets again after waiting. The rating offer is the main shared state:
 * stored flags decide whether it is due, and the result card and the fade panel hold it back while
 * either is visible. Panel calls by name and by pointer meet in one function that logs a missing
 * target.
 */
#include "game/presentation/GameUiManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/UrlOpener.h"
#include "engine/tween/Tween.h"
#include "engine/ui/BindingTable.h"
#include "game/avatar/ThirdPersonCameraController.h"
#include "game/flow/ServiceLocator.h"
#include "game/flow/StoredKeys.h"
#include "game/presentation/FeedbackPopup.h"
#include "game/scene/FieldTable.h"

namespace game {
namespace {

using engine::Ease;
using engine::Log;
using engine::Settings;
using engine::Tween;
using engine::Vec3;

constexpr float BellWavesSeconds = 1.12f;
constexpr float FadeCoveredSeconds = 0.5f;
constexpr float FlashSeconds = 1.0f;
constexpr float ConnectivityTimeoutSeconds = 3.0f;
const Vec3 PopupPosition{1.0f, 1.0f, 1.0f};

// True when the field is set; otherwise says which one the content left empty.
template <typename T>
bool Wired(const engine::Ref<T>& field, std::string_view name) {
    if (field) return true;
    Log::Error("GameUiManager: " + std::string(name) + " is not set");
    return false;
}

// A node is tested before its children, so a parent wins over a descendant of the same name.
// Activity is not looked at, which is how hidden panels can be found and shown.
engine::GameObject* FindInTree(engine::Transform& node, std::string_view name) {
    if (node.gameObject().name == name) return &node.gameObject();
    for (engine::Transform* child : node.children()) {
        if (engine::GameObject* found = FindInTree(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

// Registration happens in Awake so that components looking services up in their first frame can
// find this one.
void GameUiManager::Awake() { ServiceLocator::Register(this); }

void GameUiManager::OnDestroy() { ServiceLocator::Unregister<GameUiManager>(); }

void GameUiManager::Start() {
    if (!ServiceLocator::TryGet(thirdPersonCameraController)) {
        Log::Info("Cant get the ThirdPersonCameraController, please register it first");
    }
    // The stored number counts finished days, so the label shows the next one: nothing stored
    // gives "Day 1", a stored 4 gives "Day 5".
    totalDays = Settings::GetInt(StoredKeys::TotalDaysKey, 0);
    if (Wired(levelEndDayText, "levelEndDayText")) {
        levelEndDayText->text = "Day " + std::to_string(engine::math::SaturatingAdd(totalDays, 1));
    }
    if (Wired(progressBarFill, "progressBarFill")) progressBarFill->SetFillAmount(0.0f);
    StartRoutine(AnimateLoading());
    // The rest pose has to be read before the first wave moves the object, since PutBellWaveAtRest
    // returns it to these values before and after each run.
    if (rightBellWave) {
        initialRightPosition = rightBellWave->transform().position();
        initialRightScale = rightBellWave->transform().localScale;
    }
    if (leftBellWave) {
        initialLeftPosition = leftBellWave->transform().position();
        initialLeftScale = leftBellWave->transform().localScale;
    }
}

void GameUiManager::Bindings(engine::BindingTable& table) {
    using ByName = void (GameUiManager::*)(const std::string&);
    // ShowPanel and HidePanel are overloaded, so the cast is needed to pick the form that takes a
    // name.
    table.Add("GameUiManager.ShowPanel", static_cast<ByName>(&GameUiManager::ShowPanel));
    table.Add("GameUiManager.HidePanel", static_cast<ByName>(&GameUiManager::HidePanel));
    table.Add("GameUiManager.SaveDays", &GameUiManager::SaveDays);
    table.Add("GameUiManager.ChangeScene", &GameUiManager::ChangeScene);
    table.Add("GameUiManager.GoToPrivacyPolicyPage", &GameUiManager::GoToPrivacyPolicyPage);
    table.Add("GameUiManager.GoToMoreGamesPage", &GameUiManager::GoToMoreGamesPage);
}

// ---- panels and progress ----

void GameUiManager::ShowPanel(engine::GameObject* panel) {
    SetPanelActive(panel, true, "ShowPanel");
}

void GameUiManager::HidePanel(engine::GameObject* panel) {
    SetPanelActive(panel, false, "HidePanel");
}

void GameUiManager::ShowPanel(const std::string& panelName) {
    SetPanelActive(FindSceneObject(panelName), true, "ShowPanel");
}

void GameUiManager::HidePanel(const std::string& panelName) {
    SetPanelActive(FindSceneObject(panelName), false, "HidePanel");
}

// All four panel calls end here. A name that is not found is logged twice, once by the search with
// the name and once here with the operation.
void GameUiManager::SetPanelActive(engine::GameObject* panel, bool active,
                                   std::string_view operation) {
    if (!panel) {
        Log::Error("GameUiManager." + std::string(operation) + ": no such panel");
        return;
    }
    panel->SetActive(active);
}

engine::GameObject* GameUiManager::FindSceneObject(std::string_view name) const {
    for (engine::Transform* root : scene().roots()) {
        if (engine::GameObject* found = FindInTree(*root, name)) return found;
    }
    Log::Error("GameUiManager: no object named '" + std::string(name) + "' in the scene");
    return nullptr;
}

void GameUiManager::ActiveTutorialPanel(int index) {
    const int count = static_cast<int>(tutorialPanels.size());
    // The index is checked before any page is hidden, so a bad one leaves the current page up.
    // With three pages, 0 to 2 pass.
    if (index < 0 || index >= count) {
        Log::Error("GameUiManager: no tutorial page " + std::to_string(index) + " among " +
                   std::to_string(count));
        return;
    }
    for (const auto& page : tutorialPanels) {
        if (page) page->SetActive(false);
    }
    // The other pages are already hidden by now, so an empty entry leaves no tutorial page
    // showing.
    if (Wired(tutorialPanels[index], "tutorialPanels[" + std::to_string(index) + "]")) {
        tutorialPanels[index]->SetActive(true);
    }
}

void GameUiManager::ProgressBar(float amount) {
    if (!Wired(progressBarFill, "progressBarFill")) return;
    // The amount is a step added to the current fill, not a new level: 0.25 on a bar at 0.5 asks
    // for 0.75.
    progressBarFill->SetFillAmount(progressBarFill->fillAmount() + amount);
}

// ---- bell waves ----

void GameUiManager::PlayBellWaves() {
    PlayBellWave(BellSide::Left);
    PlayBellWave(BellSide::Right);
    // The waves repeat themselves without a count, so this timed stop is what ends them.
    StartRoutine(StopBellWaves());
}

const engine::Ref<engine::GameObject>& GameUiManager::BellWave(BellSide side) const {
    return side == BellSide::Left ? leftBellWave : rightBellWave;
}

engine::Sequence& GameUiManager::BellSequence(BellSide side) {
    return side == BellSide::Left ? leftBellSeq : rightBellSeq;
}

// Plays one pass of a side's wave towards a random target and scale, then calls itself on
// completion for the next pass with fresh picks. Any check that fails here also ends the
// repetition for that side.
void GameUiManager::PlayBellWave(BellSide side) {
    const bool left = side == BellSide::Left;
    const auto& wave = BellWave(side);
    const auto& targets = left ? leftTargetPositions : rightTargetPositions;
    if (!Wired(wave, left ? "leftBellWave" : "rightBellWave")) return;
    // Both sides draw their scale from rightScaleVariants, so emptying that list stops the left
    // wave too. An empty list would leave no valid index for the random picks below.
    if (rightScaleVariants.empty() || targets.empty()) {
        Log::Error(std::string("GameUiManager: the bell waves need a scale in rightScaleVariants "
                               "and a target in ") +
                   (left ? "leftTargetPositions" : "rightTargetPositions"));
        return;
    }
    const int scales = static_cast<int>(rightScaleVariants.size());
    // Both picks rely on Range leaving out its upper end: with three scales the index must be 0, 1
    // or 2.
    const Vec3 endScale = rightScaleVariants[engine::Random::Range(0, scales)];
    const auto& target = targets[engine::Random::Range(0, static_cast<int>(targets.size()))];
    if (!Wired(target, left ? "a leftTargetPositions entry" : "a rightTargetPositions entry")) {
        return;
    }

    wave->SetActive(true);
    // Each pass starts from the rest pose; otherwise the next one would set off from the last
    // target at the last scale.
    PutBellWaveAtRest(side);
    engine::Sequence& sequence = BellSequence(side);
    // A repeated call may find the previous pass still running, and two sequences would then move
    // the same transform.
    sequence.Kill();
    engine::Transform& moved = wave->transform();
    // Join runs the scaling alongside the move, so a pass lasts as long as the longer of the two,
    // 0.5 seconds with the default durations.
    sequence = engine::Sequence::Create()
                   .Append(Tween::Move(moved, target->transform().position(), moveDuration)
                               .SetEase(Ease::OutSine))
                   .Join(Tween::Scale(moved, endScale, scaleDuration).SetEase(Ease::OutBack))
                   .SetLink(*this)
                   .OnComplete([this, side] {
                       if (BellWave(side)) BellWave(side)->SetActive(false);
                       PlayBellWave(side);
                   });
}

void GameUiManager::PutBellWaveAtRest(BellSide side) {
    const auto& wave = BellWave(side);
    if (!wave) return;
    const bool left = side == BellSide::Left;
    wave->transform().SetPosition(left ? initialLeftPosition : initialRightPosition);
    wave->transform().localScale = left ? initialLeftScale : initialRightScale;
}

// With the default durations of 0.5 seconds, this lets two passes finish and cuts the third off
// about 0.12 seconds in.
engine::Routine GameUiManager::StopBellWaves() {
    // Not cancelled by a later call: the first call's stop ends the waves.
    co_await engine::Wait(BellWavesSeconds);
    for (const BellSide side : {BellSide::Left, BellSide::Right}) {
        // The sequence is killed before the wave is put back, so it can neither move the wave off
        // its rest pose again nor start another pass.
        BellSequence(side).Kill();
        if (BellWave(side)) BellWave(side)->SetActive(false);
        PutBellWaveAtRest(side);
    }
}

// ---- days and the rating popup ----

void GameUiManager::SaveDays() {
    // Saturating addition holds the count at the largest int instead of overflowing, which would
    // be undefined behaviour for a signed value.
    totalDays = engine::math::SaturatingAdd(totalDays, 1);
    Settings::SetInt(StoredKeys::TotalDaysKey, totalDays);
    Settings::Save();
    Log::Info(std::to_string(Settings::GetInt(StoredKeys::TotalDaysKey, 0)));
}

// The counter works as a flag: it goes to 1 and stays there, and ShowRateUsPopup offers nothing
// while it is 0. Writing only on a change makes repeated calls harmless.
void GameUiManager::PopUpCounter() {
    if (Settings::GetInt(StoredKeys::FEEDBACK_COUNTER_KEY, 0) != 1) {
        Settings::SetInt(StoredKeys::FEEDBACK_COUNTER_KEY, 1);
    }
}

void GameUiManager::MarkDayProgress(int mark) {
    // The range tests must come before the element is read, because indexing a vector out of range
    // is undefined.
    if (mark < 0 || mark >= static_cast<int>(dayProgress.size()) || !dayProgress[mark]) {
        Log::Error("GameUiManager: no day-progress mark " + std::to_string(mark));
        return;
    }
    dayProgress[mark]->color = dayMarkDone;
}

void GameUiManager::GameCompletePopup() {
    if (Settings::GetInt(StoredKeys::FEEDBACK_SHOWN_KEY, 0) == 1) return;
    // Never over the result card: the offer waits until the player has closed it.
    if (ResultOrFadeShown()) {
        // One waiting routine is enough: further finished activities while the card is up add no
        // second offer.
        if (!ratingOfferWaiting_) StartRoutine(OfferOnceResultClosed());
        return;
    }
    OfferRatingPopup();
}

// The hierarchy test counts a panel as hidden when one of its parents is switched off, even if the
// panel itself is still active.
bool GameUiManager::ResultOrFadeShown() const {
    return (levelEndPanel && levelEndPanel->activeInHierarchy()) ||
           (fadeScreenPanel && fadeScreenPanel->activeInHierarchy());
}

engine::Routine GameUiManager::OfferOnceResultClosed() {
    ratingOfferWaiting_ = true;
    while (ResultOrFadeShown()) co_await engine::NextFrame();
    // The flag is cleared before the offer is tried again, so that call could start a new wait if
    // it had to. It also reads the shown flag again, so an offer made in the meantime is not
    // repeated.
    ratingOfferWaiting_ = false;
    GameCompletePopup();
}

// The offer made after loading needs both flags right: PopUpCounter has been called at some time,
// and no popup has been shown yet. Unlike GameCompletePopup, it does not wait for the result card.
void GameUiManager::ShowRateUsPopup() {
    if (Settings::GetInt(StoredKeys::FEEDBACK_SHOWN_KEY, 0) == 1 ||
        Settings::GetInt(StoredKeys::FEEDBACK_COUNTER_KEY, 0) == 0) {
        return;
    }
    OfferRatingPopup();
}

void GameUiManager::OfferRatingPopup() {
    // Without a popup to show, the offer stays open for a later run.
    if (!rateUsPrefab) {
        Log::Error("GameUiManager: rateUsPrefab is not set");
        return;
    }
    engine::GameObject& clone =
        scene().Instantiate(*rateUsPrefab, PopupPosition, engine::math::Identity);
    engine::Transform* first = clone.transform().GetChild(0);
    FeedbackPopup* popup = first ? first->gameObject().GetComponent<FeedbackPopup>() : nullptr;
    if (!popup) {
        Log::Error("GameUiManager: the first child of '" + clone.name +
                   "' carries no FeedbackPopup");
        // Without a FeedbackPopup nothing here could show or close the clone, so it is removed,
        // and the offer stays unspent because the shown flag is not yet written.
        scene().Destroy(clone);
        return;
    }
    popup->Show();
    // Written only once a popup is really up; from then on both offer paths return early.
    Settings::SetInt(StoredKeys::FEEDBACK_SHOWN_KEY, 1);
}

// ---- the toast ----

void GameUiManager::ShowToast(const std::string& message) {
    // All three parts are checked before the background is switched on, so a missing one cannot
    // leave a half-built toast on screen.
    if (!Wired(toastBg, "toastBg") || !Wired(toastContainer, "toastContainer") ||
        !Wired(toastText, "toastText")) {
        return;
    }
    toastBg->SetActive(true);
    Tween::Scale(*toastContainer, 1.0f, animationSpeed)
        .SetEase(Ease::Linear)
        .SetLink(*this)
        .OnComplete([this, message] {
            if (!toastText) return;
            toastText->text = message;
            Tween::Scale(toastText->transform(), 1.0f, animationSpeed)
                .SetEase(Ease::Linear)
                .SetLink(*this)
                .OnComplete([this] { StartRoutine(HideToast()); });
        });
}

engine::Routine GameUiManager::HideToast() {
    co_await engine::Wait(toastStayInterval);
    if (!toastText) co_return;
    Tween::Scale(toastText->transform(), 0.0f, animationSpeed)
        .SetEase(Ease::Linear)
        .SetLink(*this)
        .OnComplete([this] {
            if (!toastContainer) return;
            // Only the width goes to zero, so the container folds up sideways and the next toast
            // opens it the same way.
            Tween::Scale(*toastContainer, Vec3(0.0f, 1.0f, 1.0f), animationSpeed)
                .SetEase(Ease::Linear)
                .SetLink(*this)
                .OnComplete([this] {
                    if (toastBg) toastBg->SetActive(false);
                });
        });
}

// ---- the screen fade and the answer flash ----

void GameUiManager::StartTransition() {
    if (!Wired(fadeScreenPanel, "fadeScreenPanel") || !Wired(fadeImage, "fadeImage")) return;
    fadeScreenPanel->SetActive(true);
    StartRoutine(FadeRoutine());
}

// Covers the screen, holds it, then uncovers it; with the default fadeDuration that is about 1 +
// 0.5 + 1 seconds. A duration of zero skips both loops, so nothing is divided by it and the
// explicit alpha values still apply.
engine::Routine GameUiManager::FadeRoutine() {
    // The time is added after the test, so the first step is already one frame's worth.
    float timer = 0.0f;
    while (timer < fadeDuration) {
        timer += engine::Time::deltaTime;
        SetImageAlpha(timer / fadeDuration);
        co_await engine::NextFrame();
    }
    SetImageAlpha(1.0f);
    Log::Info("Scene transition point reached!");
    co_await engine::Wait(FadeCoveredSeconds);
    timer = 0.0f;
    while (timer < fadeDuration) {
        timer += engine::Time::deltaTime;
        SetImageAlpha(1.0f - timer / fadeDuration);
        co_await engine::NextFrame();
    }
    SetImageAlpha(0.0f);
    // The panel goes off last, after the image is clear. A waiting rating offer watches this
    // panel, so leaving it active would hold the offer back for good.
    if (fadeScreenPanel) fadeScreenPanel->SetActive(false);
}

void GameUiManager::SetImageAlpha(float alpha) {
    // The last step of a fade usually overshoots: a timer of 1.01 over a duration of 1 gives 1.01
    // going in and -0.01 coming out, which the clamp turns into 1 and 0.
    if (fadeImage) fadeImage->color.a = engine::math::Clamp01(alpha);
}

void GameUiManager::ShowOverlayPanel(int i) {
    if (!Wired(overLayReference, "overLayReference")) return;
    // 1 picks red and 0 picks green; any other value flashes whichever sprite was there before.
    if (i == 1) overLayReference->sprite = redOverlay;
    if (i == 0) overLayReference->sprite = greenOverlay;
    // An earlier flash still has its hiding pending. If it were left running, a second flash
    // started 0.6 seconds later would vanish after 0.4 seconds instead of its full second.
    StopRoutine(overlayRoutine);
    overlayRoutine = StartRoutine(OverlayDelay());
}

engine::Routine GameUiManager::OverlayDelay() {
    overLayReference->gameObject().SetActive(true);
    co_await engine::Wait(FlashSeconds);
    if (overLayReference) overLayReference->gameObject().SetActive(false);
}

// ---- loading ----

engine::Routine GameUiManager::AnimateLoading() {
    if (Wired(LoadingPanel, "LoadingPanel")) LoadingPanel->SetActive(true);
    float elapsed = 0.0f;
    // The screen runs on a timer alone and does not follow any real loading work. A duration of
    // zero skips the loop and with it the division.
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime;
        const float t = elapsed / duration;
        if (loadingCircle) loadingCircle->SetFillAmount(t);
        // One full clockwise turn as the ring fills.
        if (pencilTransform) {
            // The angle goes from 180 degrees at the start through 0 at half time to -180 at the
            // end, the same direction it began in.
            pencilTransform->SetLocalEulerAngles(Vec3(0.0f, 0.0f, 180.0f - 360.0f * t));
        }
        co_await engine::NextFrame();
    }
    if (LoadingPanel) LoadingPanel->SetActive(false);
    if (loadingCircle) loadingCircle->SetFillAmount(0.0f);

    // A stored character index means the player has already chosen, so the selection panel and the
    // camera's selection mode come up only while that key is absent.
    if (!Settings::HasKey(StoredKeys::CHARACTER_INDEX_KEY)) {
        if (Wired(characterSelectionPanel, "characterSelectionPanel")) {
            characterSelectionPanel->SetActive(true);
        }
        // A missing camera was logged in the first frame.
        if (thirdPersonCameraController) thirdPersonCameraController->canSelectCharacter = true;
    }
    Log::Info("Loading Complete!");
    // Called after the loading panel is hidden, so the rating popup does not have to share the
    // screen with it.
    ShowRateUsPopup();
}

// ---- the scene reload and the links ----

void GameUiManager::ChangeScene() {
    // The services are dropped before the reload so that the new scene's lookups do not find
    // components of the old one.
    ServiceLocator::Clear();
    scene().RequestReload();
}

void GameUiManager::GoToPrivacyPolicyPage() {
    OpenLink(privacyPolicyUrl, privacyPolicyButton, "privacyPolicyButton");
}

void GameUiManager::GoToMoreGamesPage() {
    OpenLink(moreGamesUrl, moreGamesButton, "moreGamesButton");
}

// The button is switched off before the check starts, so a second tap cannot start another check
// while the first is still running.
void GameUiManager::OpenLink(const std::string& link, const engine::Ref<engine::Button>& button,
                             std::string_view buttonField) {
    // Without its button the link still opens; only the disabling is skipped.
    if (Wired(button, buttonField)) button->SetInteractable(false);
    StartRoutine(CheckInternetAndOpen(link, button));
}

// The link and the button reference are taken by value because this routine goes on after OpenLink
// has returned, when references to the caller's arguments might no longer be valid.
engine::Routine GameUiManager::CheckInternetAndOpen(std::string link,
                                                    engine::Ref<engine::Button> buttonToReEnable) {
    const auto request = engine::HttpRequest::Get(connectivityCheckUrl, ConnectivityTimeoutSeconds);
    // Poll once a frame from the next one on, so the answer is taken up in a frame of its own
    // however fast it comes (a loopback answer can beat the first look).
    do {
        co_await engine::NextFrame();
    } while (!request->isDone());
    if (request->succeeded()) {
        engine::UrlOpener::Open(link);
    } else {
        ShowToast("Internet not Avaliable");
    }
    // Reached on success and on failure alike, so a failed check can be retried from the same
    // button.
    if (buttonToReEnable) buttonToReEnable->SetInteractable(true);
}

// These strings are the names the content sets fields by, so renaming one breaks the content that
// uses it, even if the member keeps its name. Running state such as the day count, the rest poses
// and the routine handle is left out.
void GameUiManager::Fields(FieldTable<GameUiManager>& table) {
    table.Add("levelStartPanel", &GameUiManager::levelStartPanel);
    table.Add("progressBarPanel", &GameUiManager::progressBarPanel);
    table.Add("progressBarFill", &GameUiManager::progressBarFill);
    table.Add("promptText", &GameUiManager::promptText);
    table.Add("levelEndPanel", &GameUiManager::levelEndPanel);
    table.Add("ratingTxt", &GameUiManager::ratingTxt);
    table.Add("feedBackTxt", &GameUiManager::feedBackTxt);
    table.Add("questionPanel", &GameUiManager::questionPanel);
    table.Add("answerCheckPanel", &GameUiManager::answerCheckPanel);
    table.Add("questionText", &GameUiManager::questionText);
    table.Add("answerText", &GameUiManager::answerText);
    table.Add("worksheetPanel", &GameUiManager::worksheetPanel);
    table.Add("studentCallingPanel", &GameUiManager::studentCallingPanel);
    table.Add("crossHairPanel", &GameUiManager::crossHairPanel);
    table.Add("hallwayStudentPanel", &GameUiManager::hallwayStudentPanel);
    table.Add("specialHallwayPanel", &GameUiManager::specialHallwayPanel);
    table.Add("crossHairHallPanel", &GameUiManager::crossHairHallPanel);
    table.Add("startBlackBoardErase", &GameUiManager::startBlackBoardErase);
    table.Add("joyStickPanel", &GameUiManager::joyStickPanel);
    table.Add("dayEndPanel", &GameUiManager::dayEndPanel);
    table.Add("characterSelectionPanel", &GameUiManager::characterSelectionPanel);
    table.Add("selectBtn", &GameUiManager::selectBtn);
    table.Add("mainMenuPanel", &GameUiManager::mainMenuPanel);
    table.Add("settingPanel", &GameUiManager::settingPanel);
    table.Add("shopPanel", &GameUiManager::shopPanel);
    table.Add("threeSectionBar", &GameUiManager::threeSectionBar);
    table.Add("fourSectionBar", &GameUiManager::fourSectionBar);
    table.Add("tutorialPanel", &GameUiManager::tutorialPanel);
    table.Add("tutorialPanels", &GameUiManager::tutorialPanels);
    table.Add("perfectMarking", &GameUiManager::perfectMarking);
    table.Add("badMarking", &GameUiManager::badMarking);
    table.Add("dayProgress", &GameUiManager::dayProgress);
    table.Add("levelEndDayText", &GameUiManager::levelEndDayText);
    table.Add("activityPanel", &GameUiManager::activityPanel);
    table.Add("currentActivityText", &GameUiManager::currentActivityText);
    table.Add("LoadingPanel", &GameUiManager::LoadingPanel);
    table.Add("loadingCircle", &GameUiManager::loadingCircle);
    table.Add("pencilTransform", &GameUiManager::pencilTransform);
    table.Add("duration", &GameUiManager::duration);
    table.Add("toastBg", &GameUiManager::toastBg);
    table.Add("toastContainer", &GameUiManager::toastContainer);
    table.Add("toastText", &GameUiManager::toastText);
    table.Add("animationSpeed", &GameUiManager::animationSpeed);
    table.Add("toastStayInterval", &GameUiManager::toastStayInterval);
    table.Add("rateUsPrefab", &GameUiManager::rateUsPrefab);
    table.Add("privacyPolicyButton", &GameUiManager::privacyPolicyButton);
    table.Add("moreGamesButton", &GameUiManager::moreGamesButton);
    table.Add("privacyPolicyUrl", &GameUiManager::privacyPolicyUrl);
    table.Add("moreGamesUrl", &GameUiManager::moreGamesUrl);
    table.Add("connectivityCheckUrl", &GameUiManager::connectivityCheckUrl);
    table.Add("overLayReference", &GameUiManager::overLayReference);
    table.Add("fadeImage", &GameUiManager::fadeImage);
    table.Add("fadeDuration", &GameUiManager::fadeDuration);
    table.Add("fadeScreenPanel", &GameUiManager::fadeScreenPanel);
    table.Add("rightBellWave", &GameUiManager::rightBellWave);
    table.Add("leftBellWave", &GameUiManager::leftBellWave);
    table.Add("rightScaleVariants", &GameUiManager::rightScaleVariants);
    table.Add("rightTargetPositions", &GameUiManager::rightTargetPositions);
    table.Add("leftTargetPositions", &GameUiManager::leftTargetPositions);
    table.Add("moveDuration", &GameUiManager::moveDuration);
    table.Add("scaleDuration", &GameUiManager::scaleDuration);
    table.AddSprite("greenOverlay", &GameUiManager::greenOverlay);
    table.AddSprite("redOverlay", &GameUiManager::redOverlay);
}

}  // namespace game
