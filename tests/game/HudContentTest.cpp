/*
 * Loads `hud.json` through the real content loader and checks the display that comes out of it.
 * Each test starts with `Load`, which fills `roots` and `ui`; the checks then go through that one
 * `GameUiManager`. Tables of field names and member pointers drive the wiring test, while a
 * recursive walk of the transform tree measures the controls. The last two tests run frames,
 * because what they check is reached only after the loading screen has played out.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <utility>

#include "engine/core/LogCapture.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Toggle.h"
#include "game/art/ArtKit.h"
#include "game/flow/ServiceLocator.h"
#include "game/presentation/FeedbackPopup.h"
#include "game/presentation/GameUiManager.h"
#include "game/presentation/ToggleManager.h"
#include "game/scene/ContentLoader.h"
#include "support/SceneTest.h"

namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::Ref;
using game::GameUiManager;

// The smallest control a finger hits reliably, in canvas units.
constexpr float MinTouchTarget = 96.0f;
// Turns seconds into a count for `RunFrames`: five seconds are 300 frames.
constexpr int FramesPerSecond = 60;

// The host part of an absolute URL.
std::string HostOf(const std::string& url) {
    const size_t start = url.find("://");
    // A string with no scheme yields an empty host, which `IsReservedHost` counts as reserved, so
    // a malformed URL fails the check too.
    if (start == std::string::npos) return {};
    const std::string rest = url.substr(start + 3);
    return rest.substr(0, rest.find_first_of("/:?#"));
}

// Names set aside for examples and tests, which never resolve to a real server.
bool IsReservedHost(const std::string& host) {
    // The leading dot makes these match whole labels: "shop.test" is reserved, "contest" is not.
    for (const std::string suffix : {".example", ".invalid", ".test", ".localhost"}) {
        if (host.ends_with(suffix)) return true;
    }
    // These count both bare and as a parent domain. The added dot keeps "myexample.com" from
    // matching "example.com".
    for (const std::string domain : {"example.com", "example.net", "example.org"}) {
        if (host == domain || host.ends_with("." + domain)) return true;
    }
    return host.empty() || host == "localhost";
}

// A printable name paired with a pointer to a `Ref<T>` member, so one loop can test many fields
// and still say which one failed.
template <typename T>
using UiField = std::pair<const char*, Ref<T> GameUiManager::*>;

// Only the fields listed in these tables are tested by `ExpectWired`, so a new reference on the
// display needs a row here to be covered.
constexpr auto ObjectFields = std::to_array<UiField<GameObject>>({
    {"levelStartPanel", &GameUiManager::levelStartPanel},
    {"progressBarPanel", &GameUiManager::progressBarPanel},
    {"levelEndPanel", &GameUiManager::levelEndPanel},
    {"questionPanel", &GameUiManager::questionPanel},
    {"answerCheckPanel", &GameUiManager::answerCheckPanel},
    {"worksheetPanel", &GameUiManager::worksheetPanel},
    {"studentCallingPanel", &GameUiManager::studentCallingPanel},
    {"crossHairPanel", &GameUiManager::crossHairPanel},
    {"hallwayStudentPanel", &GameUiManager::hallwayStudentPanel},
    {"specialHallwayPanel", &GameUiManager::specialHallwayPanel},
    {"crossHairHallPanel", &GameUiManager::crossHairHallPanel},
    {"startBlackBoardErase", &GameUiManager::startBlackBoardErase},
    {"joyStickPanel", &GameUiManager::joyStickPanel},
    {"dayEndPanel", &GameUiManager::dayEndPanel},
    {"characterSelectionPanel", &GameUiManager::characterSelectionPanel},
    {"selectBtn", &GameUiManager::selectBtn},
    {"mainMenuPanel", &GameUiManager::mainMenuPanel},
    {"settingPanel", &GameUiManager::settingPanel},
    {"shopPanel", &GameUiManager::shopPanel},
    {"threeSectionBar", &GameUiManager::threeSectionBar},
    {"fourSectionBar", &GameUiManager::fourSectionBar},
    {"tutorialPanel", &GameUiManager::tutorialPanel},
    {"perfectMarking", &GameUiManager::perfectMarking},
    {"badMarking", &GameUiManager::badMarking},
    {"activityPanel", &GameUiManager::activityPanel},
    {"LoadingPanel", &GameUiManager::LoadingPanel},
    {"toastBg", &GameUiManager::toastBg},
    {"fadeScreenPanel", &GameUiManager::fadeScreenPanel},
    {"rightBellWave", &GameUiManager::rightBellWave},
    {"leftBellWave", &GameUiManager::leftBellWave},
});

// The component type is part of a member pointer's type, so each kind of reference needs a table
// of its own.
constexpr auto TextFields = std::to_array<UiField<engine::Text>>({
    {"promptText", &GameUiManager::promptText},
    {"ratingTxt", &GameUiManager::ratingTxt},
    {"feedBackTxt", &GameUiManager::feedBackTxt},
    {"questionText", &GameUiManager::questionText},
    {"answerText", &GameUiManager::answerText},
    {"levelEndDayText", &GameUiManager::levelEndDayText},
    {"currentActivityText", &GameUiManager::currentActivityText},
    {"toastText", &GameUiManager::toastText},
});

constexpr auto ImageFields = std::to_array<UiField<engine::Image>>({
    {"progressBarFill", &GameUiManager::progressBarFill},
    {"loadingCircle", &GameUiManager::loadingCircle},
    {"overLayReference", &GameUiManager::overLayReference},
    {"fadeImage", &GameUiManager::fadeImage},
});

constexpr auto TransformFields = std::to_array<UiField<engine::Transform>>({
    {"pencilTransform", &GameUiManager::pencilTransform},
    {"toastContainer", &GameUiManager::toastContainer},
});

constexpr auto ButtonFields = std::to_array<UiField<engine::Button>>({
    {"privacyPolicyButton", &GameUiManager::privacyPolicyButton},
    {"moreGamesButton", &GameUiManager::moreGamesButton},
});

// `N` is deduced from the table. The check is an EXPECT, so one run reports every unset field
// rather than stopping at the first.
template <typename T, std::size_t N>
void ExpectWired(const GameUiManager& ui, const std::array<UiField<T>, N>& fields) {
    for (const auto& [name, field] : fields) EXPECT_TRUE(ui.*field) << name << " is not set";
}

template <typename T>
void ExpectAllSet(const std::vector<Ref<T>>& list, std::size_t count, const char* name) {
    // A wrong size leaves this helper only; the calling test carries on with its next check.
    ASSERT_EQ(list.size(), count) << name;
    for (const auto& entry : list) EXPECT_TRUE(entry) << "an entry of " << name;
}

// Every control under `node`, inactive ones included, is big enough for a finger.
void ExpectTouchTargets(const engine::Transform& node, int& controls) {
    const GameObject& object = node.gameObject();
    // An object with both components still counts as one control.
    if (object.GetComponent<engine::Button>() || object.GetComponent<engine::Toggle>()) {
        // Counted before the size checks, so callers can tell that the walk found controls at all.
        // The caller sets the counter to zero first.
        ++controls;
        const auto* rect = object.GetComponent<engine::RectTransform>();
        // A control without a rectangle ends this call, so its children are not visited, but the
        // caller's loop still goes on to its siblings.
        ASSERT_NE(rect, nullptr) << object.name;
        EXPECT_GE(rect->rect().width(), MinTouchTarget) << object.name;
        EXPECT_GE(rect->rect().height(), MinTouchTarget) << object.name;
    }
    for (const engine::Transform* child : node.children()) ExpectTouchTargets(*child, controls);
}

class HudContentTest : public test::SceneTest {
protected:
    // Sprites and services are reached through static calls and so outlive a single test. The
    // sprites are registered again before any load, because the loader's sprite lookup asks that
    // same registry.
    HudContentTest() {
        engine::Sprites::Reset();
        game::ArtKit::Get().RegisterSprites();
        game::ServiceLocator::Clear();
    }
    // Clears the services again so that those registered during a test do not reach the next one.
    ~HudContentTest() override { game::ServiceLocator::Clear(); }

    // Must run before `roots` or `ui` is used. Its assertions return from `Load` alone, which is
    // why tests wrap the call in ASSERT_NO_FATAL_FAILURE to stop there as well.
    void Load() {
        scene.Load([this](engine::Scene& s) {
            roots = loader.Load(s, std::filesystem::path(QM_CONTENT_DIR) / "hud.json");
        });
        ASSERT_EQ(roots.size(), 1u);
        ui = roots[0]->transform().Find("Systems")->gameObject().GetComponent<GameUiManager>();
        ASSERT_NE(ui, nullptr);
    }

    // The display names sprites only: no meshes, materials or clips.
    static game::ContentAssets SpritesOnly() {
        game::ContentAssets assets;
        assets.sprite = [](std::string_view name) { return engine::Sprites::Contains(name); };
        return assets;
    }

    // Declared before `loader`, whose initialiser uses it: members are constructed in the order
    // they are declared.
    game::TemplateLibrary templates;
    game::ContentLoader loader{game::ComponentTypes::Standard(), SpritesOnly(), templates};
    // Filled by `Load`. These are plain pointers into the loaded scene and own nothing.
    std::vector<GameObject*> roots;
    GameUiManager* ui = nullptr;
};

TEST_F(HudContentTest, WiresEveryFieldOfTheDisplay) {
    ASSERT_NO_FATAL_FAILURE(Load());
    ExpectWired(*ui, ObjectFields);
    ExpectWired(*ui, TextFields);
    ExpectWired(*ui, ImageFields);
    ExpectWired(*ui, TransformFields);
    ExpectWired(*ui, ButtonFields);
    ExpectAllSet(ui->tutorialPanels, 7, "tutorialPanels");
    ExpectAllSet(ui->dayProgress, 3, "dayProgress");
    // Only presence is required of these lists; their lengths are free to change.
    EXPECT_FALSE(ui->rightTargetPositions.empty());
    EXPECT_FALSE(ui->leftTargetPositions.empty());
    EXPECT_FALSE(ui->rightScaleVariants.empty());
    EXPECT_NE(ui->rateUsPrefab, nullptr);
    for (const std::string* url :
         {&ui->privacyPolicyUrl, &ui->moreGamesUrl, &ui->connectivityCheckUrl}) {
        EXPECT_TRUE(url->starts_with("https://")) << *url;
    }
    // The publisher replaces the other links; the check must answer as it stands.
    EXPECT_FALSE(IsReservedHost(HostOf(ui->connectivityCheckUrl))) << ui->connectivityCheckUrl;

    auto* toggles = ui->settingPanel->GetComponent<game::ToggleManager>();
    ASSERT_NE(toggles, nullptr);
    EXPECT_TRUE(toggles->musicToggle);
    EXPECT_TRUE(toggles->sfxToggle);
}

// Looks at the display straight after loading, with no `RunFrames` call in between, so later play
// cannot hide a wrong start state. `activeSelf` reads each object's own flag.
TEST_F(HudContentTest, AuthorsTheClosedStartStates) {
    ASSERT_NO_FATAL_FAILURE(Load());
    // The banner shows once play begins, never over the loading screen, pick or menu.
    for (const auto* hidden : {&ui->LoadingPanel, &ui->toastBg, &ui->fadeScreenPanel,
                               &ui->levelEndPanel, &ui->dayEndPanel, &ui->tutorialPanel,
                               &ui->activityPanel}) {
        EXPECT_FALSE((*hidden)->activeSelf()) << (*hidden)->name;
    }
    EXPECT_FALSE(ui->overLayReference->gameObject().activeSelf());
    // The toast's container is flat in x only, while its text is scaled to zero on every axis.
    EXPECT_EQ(ui->toastContainer->localScale, engine::Vec3(0.0f, 1.0f, 1.0f));
    EXPECT_EQ(ui->toastText->transform().localScale, engine::Vec3(0.0f));
    EXPECT_EQ(ui->progressBarFill->type, engine::Image::Type::Filled);
    EXPECT_EQ(ui->loadingCircle->fillMethod, engine::Image::FillMethod::Radial360);
}

TEST_F(HudContentTest, EveryControlIsATouchTarget) {
    ASSERT_NO_FATAL_FAILURE(Load());
    int controls = 0;
    ExpectTouchTargets(roots[0]->transform(), controls);
    // A lower bound, so that the walk cannot pass by finding next to nothing.
    EXPECT_GT(controls, 10);

    // The rating popup's controls, cloned the way the display offers it.
    ui->GameCompletePopup();
    GameObject* popup = nullptr;
    // The popup is looked for by name among the scene's roots, not under the display's own root,
    // so the first walk did not cover it.
    for (engine::Transform* root : scene.roots()) {
        if (root->gameObject().name == "RateUsPopup") popup = &root->gameObject();
    }
    ASSERT_NE(popup, nullptr);
    auto* feedback =
        popup->transform().GetChild(0)->gameObject().GetComponent<game::FeedbackPopup>();
    ASSERT_NE(feedback, nullptr);
    ExpectAllSet(feedback->stars, 5, "stars");
    EXPECT_TRUE(feedback->submitBtn);
    EXPECT_TRUE(feedback->closeBtn);
    // Starts the count afresh, otherwise the display's controls would be added to the popup's.
    controls = 0;
    ExpectTouchTargets(popup->transform(), controls);
    // Five stars, the submit button and the close button make seven. An extra control fails the
    // test just as a missing one does.
    EXPECT_EQ(controls, 7);
}

TEST_F(HudContentTest, RunsTheLoadingScreenToItsEnd) {
    // Created before `Load`, so that messages logged while loading are captured for the error
    // check at the end.
    LogCapture log;
    ASSERT_NO_FATAL_FAILURE(Load());
    // The panel is authored inactive, so finding it active after two frames shows that the display
    // opened it by itself.
    RunFrames(2);
    EXPECT_TRUE(ui->LoadingPanel->activeSelf());
    EXPECT_FALSE(log.ContainsFragment("Loading Complete!"));

    // With the two frames above this makes 302, by which time loading must have finished and
    // handed over to character selection.
    RunFrames(5 * FramesPerSecond);
    EXPECT_TRUE(log.Contains("Loading Complete!", LogLevel::Info));
    EXPECT_FALSE(ui->LoadingPanel->activeSelf());
    EXPECT_TRUE(ui->characterSelectionPanel->activeSelf());
    EXPECT_EQ(ui->levelEndDayText->text, "Day 1");
    for (const auto& line : log.lines()) {
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }
}

TEST_F(HudContentTest, LeavesTheWorldTappableWhileWalking) {
    ASSERT_NO_FATAL_FAILURE(Load());
    // The same 302 frames as in the loading test, so the loading screen is gone and cannot catch
    // the rays.
    RunFrames(5 * FramesPerSecond + 2);
    // Sets up the walking view by hand instead of playing up to it: selection closed, progress bar
    // and banner open.
    ui->characterSelectionPanel->SetActive(false);
    ui->progressBarPanel->SetActive(true);
    ui->activityPanel->SetActive(true);

    // The aim point, the progress bar and the banner take no tap; the joystick does.
    const engine::Vec2 screen = engine::Screen::size();
    // Screen y grows upwards, so the points are the centre and two spots 60 and 190 pixels below
    // the top edge.
    for (const engine::Vec2 point : {screen * 0.5f, engine::Vec2(screen.x * 0.5f, screen.y - 60.0f),
                                     engine::Vec2(screen.x * 0.5f, screen.y - 190.0f)}) {
        EXPECT_TRUE(engine::EventSystem::RaycastAll(scene, point).empty())
            << point.x << ", " << point.y;
    }
    const auto* joystick = ui->joyStickPanel->GetComponent<engine::RectTransform>();
    const auto hits = engine::EventSystem::RaycastAll(scene, joystick->ScreenRect().center());
    // Guards the `front()` call below, which is undefined on an empty list.
    ASSERT_FALSE(hits.empty());
    // Compares addresses, so the first hit must be the knob object itself and not the panel around
    // it.
    EXPECT_EQ(&hits.front()->gameObject(),
              &ui->joyStickPanel->transform().Find("Knob")->gameObject());
}

}  // namespace
