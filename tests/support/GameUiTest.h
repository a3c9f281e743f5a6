/*
 * Builds a small display scene in code so that GameUiManager can be tested without the whole
 * school. BuildGameUi makes the elements through UiBuilder and hands each one to a field of the
 * manager, while GameUiTest loads that scene before each test and finds the manager and camera
 * again by object name. The names "GameUiManager" and "FollowCamera" therefore have to match
 * between the builder and the fixture. The rating popup is not part of the loaded scene: the
 * manager only receives a pointer to its template.
 */
#pragma once
// GameUiTest: a scene test whose scene is a head-up display built in code: a canvas with every
// panel, text and widget of GameUiManager as a real element in its authored start state, the
// manager wired to them, the follow camera's controller, and the rating popup's template.
// Loading the display again (or the manager's own scene reload) rebuilds the same scene.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/net/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/avatar/ThirdPersonCameraController.h"
#include "game/flow/ServiceLocator.h"
#include "game/presentation/FeedbackPopup.h"
#include "game/presentation/GameUiManager.h"
#include "support/SceneTest.h"

namespace test {

inline constexpr const char* StorePageUrl = "market://details?id=quillmoor.example";
inline constexpr const char* FeedbackAddress = "feedback@quillmoor.example";
// The popup's stars are made in a loop up to this count, so they are named Star1 to Star5.
inline constexpr int StarCount = 5;
// The popup's panel as authored, before it grows in.
inline constexpr float PopupPanelStartScale = 0.2f;

// Interface elements made under a parent, inactive when asked.
class UiBuilder {
public:
    explicit UiBuilder(engine::Scene& scene) : scene_(scene) {}

    // Sets only the element's own active flag. A text made under the inactive LevelEndPanel is
    // itself active, so switching the panel on is enough to bring it along.
    engine::GameObject& Element(const std::string& name, engine::GameObject& parent,
                                bool active = true) {
        engine::GameObject& object = scene_.CreateObject(name, &parent.transform());
        object.AddComponent<engine::RectTransform>();
        object.SetActive(active);
        return object;
    }
    // Returns the component, not the object, so callers go through gameObject() or transform()
    // when a field wants those. With `active` false the object is already inactive when the image
    // is added.
    engine::Image& Image(const std::string& name, engine::GameObject& parent, bool active = true) {
        return Element(name, parent, active).AddComponent<engine::Image>();
    }
    engine::Text& Text(const std::string& name, engine::GameObject& parent) {
        return Element(name, parent).AddComponent<engine::Text>();
    }
    // The image is added before the button, so it is already on the object when the button
    // arrives.
    engine::Button& Button(const std::string& name, engine::GameObject& parent) {
        engine::GameObject& object = Element(name, parent);
        object.AddComponent<engine::Image>();
        return object.AddComponent<engine::Button>();
    }

private:
    // Held by reference, so a builder must not outlive its scene; both uses here are locals of a
    // build function.
    engine::Scene& scene_;
};

// The rating popup: a canvas root whose first child carries the FeedbackPopup; that child's
// first child is the panel with the stars and the two buttons.
inline const engine::Template& RatingPopupTemplate() {
    // Made on the first call and kept until the program ends, so the address stored in
    // rateUsPrefab stays valid across scene reloads.
    static const engine::Template popupTemplate{
        "RateUsPopup", [](engine::GameObject& root) {
            root.AddComponent<engine::Canvas>().sortingOrder = 10;
            // The scene is taken from the root rather than captured, so the one template can build
            // into whichever scene the popup is made in.
            UiBuilder ui(root.scene());
            engine::GameObject& holder = ui.Element("FeedbackPopup", root);
            auto& popup = holder.AddComponent<game::FeedbackPopup>();
            engine::GameObject& panel = ui.Element("Panel", holder);
            panel.transform().localScale = engine::Vec3(PopupPanelStartScale);
            // Names count from one but positions from zero: stars[2] is "Star3".
            for (int i = 0; i < StarCount; ++i) {
                popup.stars.emplace_back(ui.Button("Star" + std::to_string(i + 1), panel));
            }
            popup.starOn = "StarOn";
            popup.starOff = "StarOff";
            popup.submitBtn = ui.Button("Submit", panel);
            popup.closeBtn = ui.Button("Close", panel);
            popup.storePageUrl = StorePageUrl;
            popup.feedbackMailAddress = FeedbackAddress;
        }};
    return popupTemplate;
}

// The display and, when asked, the follow camera's controller.
inline void BuildGameUi(engine::Scene& scene, bool withCamera) {
    // Without this object GameUiTest::camera() returns nullptr, which lets a test run the display
    // with no follow camera.
    if (withCamera) {
        scene.CreateObject("FollowCamera").AddComponent<game::ThirdPersonCameraController>();
    }
    engine::GameObject& canvas = scene.CreateObject("HeadUpDisplay");
    canvas.AddComponent<engine::Canvas>();
    UiBuilder ui(scene);
    // The component is added first and wired below, so none of these references are set yet while
    // AddComponent runs.
    auto& m = scene.CreateObject("GameUiManager").AddComponent<game::GameUiManager>();

    m.levelStartPanel = ui.Element("LevelStartPanel", canvas, false);
    m.progressBarPanel = ui.Element("ProgressBarPanel", canvas, false);
    engine::Image& fill = ui.Image("ProgressBarFill", *m.progressBarPanel);
    fill.type = engine::Image::Type::Filled;
    // Anything but empty, so the first frame's reset shows.
    fill.SetFillAmount(0.6f);
    m.progressBarFill = fill;
    m.threeSectionBar = ui.Element("ThreeSectionBar", *m.progressBarPanel, false);
    m.fourSectionBar = ui.Element("FourSectionBar", *m.progressBarPanel, false);
    m.promptText = ui.Text("PromptText", canvas);
    m.levelEndPanel = ui.Element("LevelEndPanel", canvas, false);
    m.ratingTxt = ui.Text("RatingText", *m.levelEndPanel);
    m.feedBackTxt = ui.Text("FeedbackText", *m.levelEndPanel);
    m.levelEndDayText = ui.Text("DayText", *m.levelEndPanel);
    // Here names and positions agree: dayProgress[0] is "DayMark0", and the last is "DayMark2".
    for (int i = 0; i < 3; ++i) {
        m.dayProgress.emplace_back(ui.Image("DayMark" + std::to_string(i), *m.levelEndPanel));
    }
    m.questionPanel = ui.Element("QuestionPanel", canvas, false);
    m.questionText = ui.Text("QuestionText", *m.questionPanel);
    m.answerCheckPanel = ui.Element("AnswerCheckPanel", canvas, false);
    m.answerText = ui.Text("AnswerText", *m.answerCheckPanel);
    m.worksheetPanel = ui.Element("WorksheetPanel", canvas, false);
    m.studentCallingPanel = ui.Element("StudentCallingPanel", canvas, false);
    m.crossHairPanel = ui.Element("CrossHairPanel", canvas, false);
    m.hallwayStudentPanel = ui.Element("HallwayStudentPanel", canvas, false);
    m.specialHallwayPanel = ui.Element("SpecialHallwayPanel", canvas, false);
    m.crossHairHallPanel = ui.Element("CrossHairHallPanel", canvas, false);
    m.startBlackBoardErase = ui.Element("StartBlackBoardErase", canvas, false);
    m.joyStickPanel = ui.Element("JoyStickPanel", canvas, false);
    m.dayEndPanel = ui.Element("DayEndPanel", canvas, false);
    m.characterSelectionPanel = ui.Element("CharacterSelectionPanel", canvas, false);
    // This field takes the button's object, while the setting panel's two fields below take the
    // Button component.
    m.selectBtn = ui.Button("SelectButton", *m.characterSelectionPanel).gameObject();
    m.mainMenuPanel = ui.Element("MainMenuPanel", canvas, false);
    m.settingPanel = ui.Element("SettingPanel", canvas, false);
    m.privacyPolicyButton = ui.Button("PrivacyPolicyButton", *m.settingPanel);
    m.moreGamesButton = ui.Button("MoreGamesButton", *m.settingPanel);
    m.shopPanel = ui.Element("ShopPanel", canvas, false);
    m.tutorialPanel = ui.Element("TutorialPanel", canvas, false);
    // Each page is inactive in its own right, so showing TutorialPanel alone shows no page; one of
    // TutorialPage0 to TutorialPage6 has to be switched on as well.
    for (int i = 0; i < 7; ++i) {
        m.tutorialPanels.emplace_back(
            ui.Element("TutorialPage" + std::to_string(i), *m.tutorialPanel, false));
    }
    m.perfectMarking = ui.Element("PerfectMarking", canvas, false);
    m.badMarking = ui.Element("BadMarking", canvas, false);
    m.activityPanel = ui.Element("ActivityPanel", canvas, false);
    m.currentActivityText = ui.Text("CurrentActivityText", *m.activityPanel);

    m.LoadingPanel = ui.Element("LoadingPanel", canvas, false);
    engine::Image& ring = ui.Image("LoadingCircle", *m.LoadingPanel);
    ring.type = engine::Image::Type::Filled;
    ring.fillMethod = engine::Image::FillMethod::Radial360;
    ring.SetFillAmount(0.0f);
    m.loadingCircle = ring;
    m.pencilTransform = ui.Element("Pencil", *m.LoadingPanel).transform();

    m.toastBg = ui.Element("ToastBackground", canvas, false);
    m.toastContainer = ui.Image("ToastBox", *m.toastBg).transform();
    // Zero width at full height: the box is collapsed sideways until its x scale is raised.
    m.toastContainer->localScale = engine::Vec3(0.0f, 1.0f, 1.0f);
    m.toastText = ui.Text("ToastText", m.toastContainer->gameObject());
    // The text sits inside the box, so its scale multiplies with the box's; both must leave zero
    // before it can be seen.
    m.toastText->transform().localScale = engine::Vec3(0.0f);

    m.overLayReference = ui.Image("AnswerFlash", canvas, false);
    m.greenOverlay = "GreenFlash";
    m.redOverlay = "RedFlash";
    m.fadeScreenPanel = ui.Element("FadeScreenPanel", canvas, false);
    engine::Image& fade = ui.Image("FadeImage", *m.fadeScreenPanel);
    // Black with zero alpha, so showing the panel darkens nothing until the alpha rises.
    fade.color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    m.fadeImage = fade;

    m.rightBellWave = ui.Image("RightBellWave", canvas, false).gameObject();
    m.leftBellWave = ui.Image("LeftBellWave", canvas, false).gameObject();
    // The waves and their targets mirror each other about x = 950: the right one has 300 to go
    // from 1200 to 1500, the left one 300 from 700 to 400, and both go from 700 to 900 in y.
    m.rightBellWave->transform().SetPosition(engine::Vec3(1200.0f, 700.0f, 0.0f));
    m.leftBellWave->transform().SetPosition(engine::Vec3(700.0f, 700.0f, 0.0f));
    // The targets are plain elements with no image; they serve as positions only.
    engine::GameObject& rightTarget = ui.Element("RightBellTarget", canvas);
    rightTarget.transform().SetPosition(engine::Vec3(1500.0f, 900.0f, 0.0f));
    engine::GameObject& leftTarget = ui.Element("LeftBellTarget", canvas);
    leftTarget.transform().SetPosition(engine::Vec3(400.0f, 900.0f, 0.0f));
    m.rightTargetPositions = {rightTarget};
    m.leftTargetPositions = {leftTarget};
    m.rightScaleVariants = {engine::Vec3(1.5f), engine::Vec3(2.0f)};

    m.rateUsPrefab = &RatingPopupTemplate();
}

class GameUiTest : public SceneTest {
protected:
    // The locator is cleared before the load, not after, so services left by an earlier test are
    // gone while those the new scene registers are kept.
    void SetUp() override {
        game::ServiceLocator::Clear();
        engine::UrlOpener::Reset();
        LoadDisplay();
    }
    // The base class tears down first, while the locator still holds its services; clearing
    // follows, so nothing is carried into the next test.
    void TearDown() override {
        SceneTest::TearDown();
        game::ServiceLocator::Clear();
        engine::UrlOpener::Reset();
    }

    void LoadDisplay(bool withCamera = true) {
        // `withCamera` is captured by value because a reload can run this builder again after
        // LoadDisplay has returned.
        scene.Load([withCamera](engine::Scene& built) { BuildGameUi(built, withCamera); });
    }

    // The display's manager in the current scene (a reload makes a new one).
    game::GameUiManager& ui() const {
        // Needs a loaded display, as the lookup is dereferenced directly. Call it again after a
        // reload instead of keeping the reference.
        return *scene.Find("GameUiManager")->GetComponent<game::GameUiManager>();
    }
    // Unlike ui(), this allows for a missing object: it returns nullptr after LoadDisplay(false).
    game::ThirdPersonCameraController* camera() const {
        engine::GameObject* object = scene.Find("FollowCamera");
        return object ? object->GetComponent<game::ThirdPersonCameraController>() : nullptr;
    }
};

}  // namespace test
