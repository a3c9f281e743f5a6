/*
 * Checks how pointer input travels through the interface: which graphics lie under a screen point,
 * which handler takes a press, and what buttons and toggles make of it. The tests put images on a
 * canvas, queue pointer steps in a ScriptedInput and run frames to play them. Pads append what
 * they hear to one shared list, so a single comparison covers receiver, kind and order. Queued
 * steps have no effect until frames run, so enough frames must pass before a result is compared.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/UiTest.h"

namespace {

using engine::Image;
using engine::PointerEvent;
using engine::Vec2;
using test::Layout;
using Events = std::vector<std::string>;

// Writes every pointer event it gets as "<object>.<event>".
class Pad : public engine::Component, public engine::PointerHandler {
public:
    explicit Pad(Events& log) : events(&log) {}
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnDrag(const PointerEvent& event) override {
        // The delta is cut to a whole number, so a move from 660 to 700 is written as "drag40".
        Note("drag" + std::to_string(static_cast<int>(event.delta.x)));
    }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    Events* events;

private:
    void Note(const std::string& what) { events->push_back(gameObject().name + "." + what); }
};

class EventSystemTest : public test::UiTest {
protected:
    static constexpr Vec2 Centre{960, 540};

    std::vector<std::string> NamesAt(const Vec2& point) const {
        std::vector<std::string> names;
        for (const auto* graphic : engine::EventSystem::RaycastAll(scene, point)) {
            names.push_back(graphic->gameObject().name);
        }
        return names;
    }

    // An image 200 wide at `x` from the centre, with a Pad on it.
    Pad& MakePad(const std::string& name, float x) {
        // The Pad sits on the image's own object: the image is the graphic that gets hit, the pad
        // the handler that hears of it. At x = -300 the image spans 560 to 760 on the screen.
        return Make<Image>(name, {.position = {x, 0}, .size = {200, 200}})
            .gameObject()
            .AddComponent<Pad>(events);
    }

    Events events;
    engine::ScriptedInput script;
};

TEST_F(EventSystemTest, HitTestListsTheFrontMostFirst) {
    auto& back = Make<Image>("back", {.size = {400, 400}});
    auto& inner = Make<Image>("inner", {.size = {100, 100}}, &back.gameObject());
    auto& front = Make<Image>("front", {.size = {200, 200}});
    // Children over their parent, later siblings over earlier ones.
    EXPECT_EQ(NamesAt(Centre), (std::vector<std::string>{"front", "inner", "back"}));
    // 1110 is 150 right of the centre: within back's half-width of 200, but past the 100 of front
    // and the 50 of inner. 1300 is 340 right, past them all.
    EXPECT_EQ(NamesAt({1110, 540}), std::vector<std::string>{"back"});
    EXPECT_TRUE(NamesAt({1300, 540}).empty());
    // As the first sibling, front is drawn before back and so lies behind both back and back's
    // child.
    front.transform().SetSiblingIndex(0);
    EXPECT_EQ(NamesAt(Centre), (std::vector<std::string>{"inner", "back", "front"}));

    inner.raycastTarget = false;
    EXPECT_EQ(NamesAt(Centre), (std::vector<std::string>{"back", "front"}));
    inner.raycastTarget = true;
    // A disabled graphic is skipped, its children are not; an inactive object takes its
    // children with it.
    back.SetEnabled(false);
    EXPECT_EQ(NamesAt(Centre), (std::vector<std::string>{"inner", "front"}));
    back.SetEnabled(true);
    back.gameObject().SetActive(false);
    EXPECT_EQ(NamesAt(Centre), std::vector<std::string>{"front"});
}

TEST_F(EventSystemTest, LaterOrHigherCanvasesAreInFront) {
    Make<Image>("hud", {.size = {100, 100}});
    auto& popup = scene.CreateObject("Popup").AddComponent<engine::Canvas>();
    Make<Image>("popup", {.size = {100, 100}}, &popup.gameObject());
    EXPECT_EQ(NamesAt(Centre), (std::vector<std::string>{"popup", "hud"}));
    // Sorting order outranks the order of the roots, so the canvas made first now comes in front.
    canvas->sortingOrder = 1;
    EXPECT_EQ(NamesAt(Centre), (std::vector<std::string>{"hud", "popup"}));
    canvas->SetEnabled(false);
    EXPECT_EQ(NamesAt(Centre), std::vector<std::string>{"popup"});
}

TEST_F(EventSystemTest, CanvasesOfEqualOrderFollowTheRootsAndOnlyRootsAreCanvases) {
    Make<Image>("hud", {.size = {100, 100}});
    auto& popup = scene.CreateObject("Popup").AddComponent<engine::Canvas>();
    Make<Image>("popup", {.size = {100, 100}}, &popup.gameObject());
    // With equal sorting orders the later root is in front, so moving popup's canvas to the first
    // place puts hud over it.
    popup.transform().SetSiblingIndex(0);
    EXPECT_EQ(NamesAt(Centre), (std::vector<std::string>{"hud", "popup"}));
    // Under another canvas it is an element of that one: drawn as a child, not on its own.
    popup.transform().SetParent(&canvas->transform(), false);
    EXPECT_EQ(NamesAt(Centre), (std::vector<std::string>{"popup", "hud"}));
    // Another scene's canvas is not this scene's.
    engine::Scene other;
    auto& elsewhere = other.CreateObject("Elsewhere");
    elsewhere.AddComponent<engine::Canvas>();
    auto& image = other.CreateObject("elsewhere", &elsewhere.transform());
    image.AddComponent<engine::RectTransform>();
    image.AddComponent<Image>();
    EXPECT_EQ(NamesAt(Centre), (std::vector<std::string>{"popup", "hud"}));
}

TEST_F(EventSystemTest, HitTestFollowsTheTurnedRectangle) {
    // 400 x 200 turned a quarter and doubled: 400 pixels wide and 800 tall on the screen.
    auto& bar = Make<Image>("bar", {.size = {400, 200}});
    bar.transform().SetLocalEulerAngles({0, 0, 90});
    bar.transform().localScale = {2, 2, 1};
    // On the screen the half-width is 200 and the half-height 400, so 190 and 390 hit while 210
    // and 410 miss. If the turn were ignored, the half sizes would be 400 and 200, and the points
    // at 210 and 390 would give the opposite result.
    EXPECT_EQ(NamesAt({960 + 190, 540}).size(), 1u);
    EXPECT_TRUE(NamesAt({960 + 210, 540}).empty());
    EXPECT_EQ(NamesAt({960, 540 + 390}).size(), 1u);
    EXPECT_TRUE(NamesAt({960, 540 + 410}).empty());
}

TEST_F(EventSystemTest, PressDragAndReleaseGoToThePressedHandler) {
    MakePad("a", -300);
    MakePad("b", 300);
    // Four frames: the press at a's centre, moves of 40 and 560, then the release at b's centre.
    // Pad a took the press, so it hears the second move although that ends over b.
    script.DragPath({{660, 540}, {700, 540}, {1260, 540}});
    RunFrames(4);
    // Released over b: no click anywhere, and b hears nothing.
    EXPECT_EQ(events, (Events{"a.down", "a.drag40", "a.drag560", "a.up"}));

    events.clear();
    // A drag does not rule out a click: 1280 is still on b, which spans 1160 to 1360.
    script.DragPath({{1260, 540}, {1280, 540}});
    RunFrames(3);
    EXPECT_EQ(events, (Events{"b.down", "b.drag20", "b.up", "b.click"}));
}

TEST_F(EventSystemTest, EachFingerKeepsItsOwnHandler) {
    MakePad("a", -300);
    MakePad("b", 300);
    // Wait ends the steps of a frame: both fingers go down in the first, finger 1 moves by 10 in
    // the second, and both lift in the third. Pad a hears no drag because its finger never moves.
    script.Press({660, 540}, 0).Press({1260, 540}, 1).Wait();
    script.MoveTo({1270, 540}, 1).Wait().Release(0).Release(1);
    RunFrames(3);
    EXPECT_EQ(events,
              (Events{"a.down", "b.down", "b.drag10", "a.up", "a.click", "b.up", "b.click"}));
}

TEST_F(EventSystemTest, TheFrontMostGraphicTakesThePressEvenWithoutAHandler) {
    auto& pad = MakePad("pad", 0);
    // A label on the pad has no handler: its press goes to the pad.
    Make<engine::Text>("label", {.size = {50, 50}}, &pad.gameObject());
    script.Tap(Centre);
    RunFrames(2);
    EXPECT_EQ(events, (Events{"pad.down", "pad.up", "pad.click"}));

    // A panel drawn over the pad blocks it.
    events.clear();
    // Made after the pad, the panel is the later sibling and so the front-most. It has no handler,
    // yet the press does not fall through to the pad, which is not its parent.
    Make<Image>("panel", {.size = {1000, 1000}});
    script.Tap(Centre);
    RunFrames(2);
    EXPECT_TRUE(events.empty());
}

TEST_F(EventSystemTest, AHandlerGoneMidPressHearsNothingMore) {
    Pad& pad = MakePad("pad", 0);
    // Played in full this takes five frames: the press, three moves of 10 and the release. Two run
    // before the Destroy call and the third still reaches the pad, so the last move and the
    // release find no handler.
    script.DragPath({Centre, Centre + Vec2(10, 0), Centre + Vec2(20, 0), Centre + Vec2(30, 0)});
    RunFrames(2);
    // The pad goes at the end of the next frame, which still drags it; then nothing.
    scene.Destroy(pad.gameObject());
    RunFrames(3);
    EXPECT_EQ(events, (Events{"pad.down", "pad.drag10", "pad.drag10"}));
}

class Thrower : public engine::Component, public engine::PointerHandler {
public:
    void OnPointerDown(const PointerEvent&) override { throw std::runtime_error("bad press"); }
};

TEST_F(EventSystemTest, AHandlerThatThrowsIsLogged) {
    engine::LogCapture log;
    Make<Image>("thrower").gameObject().AddComponent<Thrower>();
    script.Tap(Centre);
    RunFrames(2);
    EXPECT_TRUE(log.Contains("bad press", engine::LogLevel::Error));
}

class ButtonTest : public EventSystemTest {
protected:
    ButtonTest() {
        button.onClick.AddListener([this] { ++clicks; });
    }
    engine::Button& button = Make<Image>("button").gameObject().AddComponent<engine::Button>();
    int clicks = 0;
};

TEST_F(ButtonTest, AClickCallsEveryListenerOnce) {
    int second = 0;
    button.onClick.AddListener([&] { ++second; });
    script.Tap(Centre);
    RunFrames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(second, 1);
    // Released off the button: no click.
    script.DragPath({Centre, {100, 100}});
    // Press, move and release take a frame each.
    RunFrames(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ANonInteractableButtonIgnoresPresses) {
    button.SetInteractable(false);
    EXPECT_EQ(button.tint().a, 0.5f);
    script.Tap(Centre);
    RunFrames(2);
    EXPECT_EQ(clicks, 0);

    // Pressed while off and released while on, or the other way round: no click either.
    script.Press(Centre);
    RunFrames(1);
    // Being interactable at the release is not enough, since the press before it was ignored.
    button.SetInteractable(true);
    script.Release();
    RunFrames(1);
    script.Press(Centre);
    RunFrames(1);
    // Shows that this press was taken, so the missing click below comes from switching the button
    // off and not from a lost press.
    EXPECT_TRUE(button.pressed());
    button.SetInteractable(false);
    script.Release();
    RunFrames(1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, AListenerDiesWithItsOwner) {
    auto& owner = scene.CreateObject("owner");
    int owned = 0;
    button.onClick.AddListener(owner, [&] { ++owned; });
    scene.Destroy(owner);
    // Destroy takes effect at the end of a frame, so one passes before the tap to have the owner
    // gone.
    RunFrames(1);
    script.Tap(Centre);
    RunFrames(2);
    EXPECT_EQ(owned, 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.onClick.listenerCount(), 1);
}

TEST_F(ButtonTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    engine::LogCapture log;
    // Removes the fixture's listener so that the throwing one comes first. A count of 1 can then
    // come only from a listener called after the throw.
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener([] { throw std::runtime_error("listener failed"); });
    button.onClick.AddListener([this] { ++clicks; });
    script.Tap(Centre);
    RunFrames(2);
    EXPECT_TRUE(log.Contains("listener failed", engine::LogLevel::Error));
    EXPECT_EQ(clicks, 1);
}

class ToggleTest : public EventSystemTest {
protected:
    ToggleTest() {
        toggle.SetGraphic(&check);
        toggle.onValueChanged.AddListener([this](bool on) { changes.push_back(on); });
    }
    // Members are initialised in the order they are declared, and each image below needs the
    // object above it as its parent, so this order must stay.
    engine::Toggle& toggle = Make<Image>("toggle").gameObject().AddComponent<engine::Toggle>();
    Image& check = Make<Image>("check", {}, &toggle.gameObject());
    Image& knob = Make<Image>("knob", {}, &check.gameObject());
    std::vector<bool> changes;
};

TEST_F(ToggleTest, ChangedFiresOnlyOnARealChange) {
    ASSERT_TRUE(toggle.isOn());
    toggle.SetIsOn(true);
    EXPECT_TRUE(changes.empty());

    script.Tap(Centre);
    RunFrames(2);
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(check.gameObject().activeInHierarchy());
    EXPECT_FALSE(knob.gameObject().activeInHierarchy()) << "the knob drawn on the on-graphic";
    toggle.SetIsOn(false);
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(knob.gameObject().activeInHierarchy());
    toggle.SetIsOn(false);
    // One entry is from the tap, the other from the last SetIsOn. The repeated SetIsOn(false) and
    // the silent switch to on add none.
    EXPECT_EQ(changes, (std::vector<bool>{false, false}));
}

TEST_F(ToggleTest, AGraphicOnTheToggleItselfIsSwitchedAlone) {
    auto& own = *toggle.gameObject().GetComponent<Image>();
    toggle.SetGraphic(&own);
    toggle.SetIsOn(false);
    // Only the image component is switched off. The check, on a child object, has its whole object
    // set inactive instead; doing that here would take the toggle down too.
    EXPECT_FALSE(own.enabled());
    EXPECT_TRUE(toggle.gameObject().activeInHierarchy()) << "the toggle must stay clickable";
    toggle.SetIsOn(true);
    EXPECT_TRUE(own.enabled());
}

TEST_F(ToggleTest, ANonInteractableToggleStaysPut) {
    toggle.SetInteractable(false);
    script.Tap(Centre);
    RunFrames(2);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(changes.empty());
}

}  // namespace
