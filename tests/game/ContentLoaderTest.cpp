/*
 * Checks how JSON text becomes scene objects: poses, component fields, references between objects
 * and files, templates and button operations, and the one-line errors that stop a bad load. The
 * first group of tests registers two small components of its own, one with a field of each
 * supported kind and one acting as a service, and reads the results back from the built scene. The
 * second group uses the game's standard registry to check the wiring of real classes. Both groups
 * clear the shared service locator around a test, since services register themselves there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/math/Rotation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/EntryPoints.h"
#include "game/flow/GameManager.h"
#include "game/flow/ServiceLocator.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/ContentError.h"
#include "game/scene/ContentLoader.h"
#include "game/scene/EngineComponents.h"
#include "support/ExpectNear.h"
#include "support/SceneTest.h"
#include "support/TempDir.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

// A component with a field of every kind the loader converts.
struct Probe : engine::Component {
    enum class Mood { Calm, Cross };
    // A record inside a list, with a field table of its own. Its fields are reported by index and
    // name, as in "seats[0].row".
    struct Seat {
        Ref<engine::Transform> place;
        int row = 0;
        static void Fields(game::FieldTable<Seat>& table) {
            table.Add("place", &Seat::place);
            table.Add("row", &Seat::row);
        }
    };

    // The starting values differ from zero where a test relies on them, so a field left alone can
    // be told from one that was reset.
    int count = 7;
    float speed = 1.5f;
    bool loud = false;
    std::string label = "unset";
    engine::Vec2 offset{0.0f};
    Vec3 target{0.0f};
    // Two colours, so that one load can cover both notations: hexadecimal text with alpha for
    // `tint` and a list of numbers for `shade`.
    engine::Color tint{1.0f};
    engine::Color shade{1.0f};
    Mood mood = Mood::Calm;
    Ref<GameObject> other;
    Ref<engine::Transform> anchor;
    Ref<Probe> partner;
    std::vector<Ref<GameObject>> group;
    // `points` and `path` have the same C++ type; what sets them apart is how they are registered
    // in the table below.
    std::vector<Vec3> points;
    std::vector<Vec3> path;
    std::vector<Seat> seats;
    std::shared_ptr<engine::AudioClip> sound;
    std::string picture;
    // Points to a template held by the library the loader was given, so that library has to
    // outlive the component.
    const engine::Template* spawn = nullptr;
    uint32_t mask = 0;

    // The strings are the keys used in the JSON. A key without an entry here is refused as an
    // unknown field, so a new member needs a line of its own before content can set it.
    static void Fields(game::FieldTable<Probe>& table) {
        table.Add("count", &Probe::count);
        table.Add("speed", &Probe::speed);
        table.Add("loud", &Probe::loud);
        table.Add("label", &Probe::label);
        table.Add("offset", &Probe::offset);
        table.Add("target", &Probe::target);
        table.Add("tint", &Probe::tint);
        table.Add("shade", &Probe::shade);
        table.Add("mood", &Probe::mood);
        table.Add("other", &Probe::other);
        table.Add("anchor", &Probe::anchor);
        table.Add("partner", &Probe::partner);
        table.Add("group", &Probe::group);
        table.Add("points", &Probe::points);
        // Besides a plain list, this form accepts an object with "in" and "points", whose points
        // are converted from the named object's frame to world terms.
        table.AddPoints("path", &Probe::path);
        table.Add("seats", &Probe::seats);
        table.Add("sound", &Probe::sound);
        // The member is a plain string like `label`, so its type alone would not tell the loader
        // to check the name against the known sprites.
        table.AddSprite("picture", &Probe::picture);
        table.Add("spawn", &Probe::spawn);
        // Read from a list of layer numbers, not from a ready-made bit pattern, although the
        // member is an unsigned integer.
        table.AddLayerMask("mask", &Probe::mask);
    }
};

// A registered service with an operation controls may call.
struct Scorer : engine::Component {
    // Keeps the arguments in call order, which shows both how often the operation ran and with
    // what.
    std::vector<int> added;
    void AddPoints(int points) { added.push_back(points); }
    // Registered on waking and withdrawn on destruction, so the locator does not keep a pointer to
    // a component that is gone.
    void Awake() override { game::ServiceLocator::Register(this); }
    void OnDestroy() override { game::ServiceLocator::Unregister<Scorer>(); }
    static void Bindings(engine::BindingTable& table) {
        // The text is what a control writes as the first entry of its "onClick"; the values after
        // it become the arguments.
        table.Add("Scorer.AddPoints", &Scorer::AddPoints);
    }
};

}  // namespace

// A specialisation must stand in a namespace enclosing the template's own, which is why the
// unnamed namespace is closed above and opened again below.
template <>
struct game::EnumNames<Probe::Mood> {
    // The order of the pairs is also the order in which an error lists the permitted values: "one
    // of Calm, Cross".
    static constexpr std::array values{std::pair{"Calm", Probe::Mood::Calm},
                                       std::pair{"Cross", Probe::Mood::Cross}};
};

namespace {

class ContentLoaderTest : public test::SceneTest {
protected:
    ContentLoaderTest() {
        // The members, the loader among them, are already built when this body runs. The types
        // added here therefore count only as long as the loader refers to `types` and does not
        // work from a copy.
        game::ServiceLocator::Clear();
        game::EngineComponents::AddTo(types);
        types.Add<Probe>("Probe", &Probe::Fields);
        // Scorer has no fields that content may set, so it is registered without a field function;
        // its operation comes from its Bindings.
        types.Add<Scorer>("Scorer", nullptr);
    }

    // One audio clip, "bell", and one sprite, "star".
    static game::ContentAssets Assets(const std::shared_ptr<engine::AudioClip>& bell) {
        game::ContentAssets assets;
        assets.audioClip = [bell](std::string_view name) {
            return name == "bell" ? bell : nullptr;
        };
        assets.sprite = [](std::string_view name) { return name == "star"; };
        return assets;
    }
    ~ContentLoaderTest() override { game::ServiceLocator::Clear(); }

    // Loads `text` as the scene, the way the game does.
    void Load(const std::string& text) {
        scene.Load([this, text](engine::Scene& s) { loader.LoadText(s, "test.json", text); });
    }

    // The one line a bad file stops loading with.
    std::string ErrorOf(const std::string& text) {
        // Loads into a scene of its own, so the remains of a failed load cannot leak into `scene`.
        // Other exception types are not caught and fail the test; a load that succeeds gives "no
        // error", which then shows up in the comparison.
        try {
            engine::Scene scratch;
            loader.LoadText(scratch, "content/bad.json", text);
        } catch (const game::ContentError& error) {
            return error.what();
        }
        return "no error";
    }

    // The part before the first slash is matched against the roots, the rest is looked up below
    // that root. If two roots share a name, the later one is taken. A path that leads nowhere
    // throws with its text, so a test stops there with a readable reason instead of using a null
    // pointer.
    GameObject& At(const std::string& path) {
        const auto slash = path.find('/');
        GameObject* root = nullptr;
        for (auto* transform : scene.roots()) {
            if (transform->gameObject().name == path.substr(0, slash))
                root = &transform->gameObject();
        }
        if (!root) throw std::runtime_error("no root for " + path);
        if (slash == std::string::npos) return *root;
        auto* found = root->transform().Find(path.substr(slash + 1));
        if (!found) throw std::runtime_error("no object " + path);
        return found->gameObject();
    }

    // Has to be declared before `loader`: members are initialised in order of declaration, and the
    // loader's initialiser passes this clip on. The same holds for `types` and `templates`.
    std::shared_ptr<engine::AudioClip> bell =
        std::make_shared<engine::AudioClip>("bell", std::vector<float>(8, 0.0f));
    game::ComponentTypes types;
    game::TemplateLibrary templates;
    game::ContentLoader loader{types, Assets(bell), templates};
};

TEST_F(ContentLoaderTest, BuildsTheTreeWithPosesTagsLayersAndActiveFlags) {
    // Built from the tests' directory, so the test does not depend on the directory it is started
    // from.
    const auto file = std::filesystem::path(QM_TESTS_DIR) / "game" / "content" / "tree.json";
    std::vector<GameObject*> roots;
    scene.Load([&](engine::Scene& s) { roots = loader.Load(s, file); });

    // Load returns the roots it made, and the file's whole tree hangs under a single one.
    ASSERT_EQ(roots.size(), 1u);
    GameObject& corridor = At("School/Corridor");
    EXPECT_EQ(corridor.tag, "Floor");
    EXPECT_EQ(corridor.layer, 3);
    EXPECT_EQ(corridor.transform().localScale, Vec3(2.0f));
    test::ExpectNear(corridor.transform().position(), Vec3(1.0f, -6.0f, 2.0f));
    // Door1 sits one metre along the corridor's forward, which the yaw turned onto +x, doubled.
    test::ExpectNear(At("School/Corridor/Door1").transform().position(), Vec3(3.0f, -6.0f, 2.0f));
    EXPECT_EQ(At("School/Corridor/Door1").tag, "Class1");
    EXPECT_TRUE(At("School/Corridor/Door1").activeSelf());
    // An inactive object is still built in full: its tag and scale are checked as well as its
    // flag.
    GameObject& door2 = At("School/Corridor/Door2");
    EXPECT_FALSE(door2.activeSelf());
    EXPECT_EQ(door2.tag, "Class2");
    EXPECT_EQ(door2.transform().localScale, Vec3(1.0f, 2.0f, 3.0f));
    // Children keep the order in which the file lists them.
    EXPECT_EQ(corridor.transform().GetChild(0)->gameObject().name, "Door1");
}

TEST_F(ContentLoaderTest, SetsAFieldOfEveryKind) {
    Load(R"({
      "templates": {"Pupil": {}},
      "objects": [
        {"name": "A", "components": [{"type": "Probe",
          "count": -3, "speed": 2, "loud": true, "label": "hello", "offset": [1, 2],
          "target": [1, 2, 3], "tint": "#FF800040", "shade": [0.5, 0.25, 0], "mood": "Cross",
          "other": "B", "anchor": "B/Seat", "partner": "B", "group": ["B", "B/Seat"],
          "points": [[0, 0, 1], 4], "seats": [{"place": "B/Seat", "row": 2}, {}],
          "sound": "bell", "picture": "star", "spawn": "Pupil", "mask": [0, 8, 31]}]},
        {"name": "B", "components": [{"type": "Probe"}], "children": [{"name": "Seat"}]}
      ]})");

    // A refers to B and B/Seat, which the file lists after it, so these references can be filled
    // in only once the later objects exist.
    const Probe& a = *At("A").GetComponent<Probe>();
    GameObject& b = At("B");
    GameObject& seat = At("B/Seat");
    EXPECT_EQ(a.count, -3);
    EXPECT_EQ(a.speed, 2.0f);
    EXPECT_TRUE(a.loud);
    EXPECT_EQ(a.label, "hello");
    EXPECT_EQ(a.offset, engine::Vec2(1.0f, 2.0f));
    EXPECT_EQ(a.target, Vec3(1.0f, 2.0f, 3.0f));
    // Two hexadecimal digits per channel: FF is 255 and gives 1, 80 is 128, 00 is 0, and the last
    // pair 40 is 64 and sets the alpha.
    EXPECT_EQ(a.tint, engine::Color(1.0f, 128.0f / 255.0f, 0.0f, 64.0f / 255.0f));
    // A list of three numbers leaves out the alpha, which then becomes 1.
    EXPECT_EQ(a.shade, engine::Color(0.5f, 0.25f, 0.0f, 1.0f));
    EXPECT_EQ(a.mood, Probe::Mood::Cross);
    // The same kind of path text serves three fields: `other` takes the object itself, `anchor`
    // its transform and `partner` the Probe found on it.
    EXPECT_EQ(a.other.Get(), &b);
    EXPECT_EQ(a.anchor.Get(), &seat.transform());
    EXPECT_EQ(a.partner.Get(), b.GetComponent<Probe>());
    ASSERT_EQ(a.group.size(), 2u);
    EXPECT_EQ(a.group[1].Get(), &seat);
    // A single number in place of a vector fills all three components, so 4 is read as (4, 4, 4).
    EXPECT_EQ(a.points, (std::vector<Vec3>{{0.0f, 0.0f, 1.0f}, Vec3(4.0f)}));
    ASSERT_EQ(a.seats.size(), 2u);
    EXPECT_EQ(a.seats[0].place.Get(), &seat.transform());
    EXPECT_EQ(a.seats[0].row, 2);
    // The empty record in the file still makes an element, with its defaults and an empty
    // reference.
    EXPECT_FALSE(a.seats[1].place);
    EXPECT_EQ(a.sound, bell);
    EXPECT_EQ(a.picture, "star");
    EXPECT_EQ(a.spawn, templates.Find("Pupil"));
    // Layers 0, 8 and 31 set the bits of the same numbers. Layer 31 uses the top bit, hence the
    // unsigned constants.
    EXPECT_EQ(a.mask, 1u | 1u << 8 | 1u << 31);
}

// Written in a room's frame, a path moves with the room; a plain list is in world terms.
TEST_F(ContentLoaderTest, PointsInAnObjectsFrameBecomeWorldPointsOfWhereItStands) {
    // A comes before the room it names, so its points cannot be converted until the later objects
    // have been placed.
    Load(R"({"objects": [
        {"name": "A", "components": [
            {"type": "Probe", "path": {"in": "School/Room", "points": [[1, 0, 0], [0, 2, 3]]}},
            {"type": "Probe", "path": [[1, 0, 0]]}]},
        {"name": "School", "position": [0, -6, 0], "children": [
            {"name": "Room", "position": [10, 0, 5], "rotation": [0, 90, 0]}]}]})");
    const auto probes = At("A").GetComponents<Probe>();
    ASSERT_EQ(probes.size(), 2u);
    ASSERT_EQ(probes[0]->path.size(), 2u);
    // The room stands at (10, -6, 5) in the world, and its quarter turn takes local +x to -z and
    // local +z to +x. So (1, 0, 0) lands at z 5 - 1 = 4, while (0, 2, 3) lands at x 10 + 3 = 13
    // and y -6 + 2 = -4.
    test::ExpectNear(probes[0]->path[0], Vec3(10.0f, -6.0f, 4.0f), 1e-4f);
    test::ExpectNear(probes[0]->path[1], Vec3(13.0f, -4.0f, 5.0f), 1e-4f);
    EXPECT_EQ(probes[1]->path, std::vector<Vec3>{Vec3(1.0f, 0.0f, 0.0f)});
}

TEST_F(ContentLoaderTest, AbsentFieldsKeepTheClassDefaults) {
    // Sets one field, which shows that the component was read while the others were left alone.
    Load(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "speed": 9}]}]})");
    const Probe& a = *At("A").GetComponent<Probe>();
    EXPECT_EQ(a.speed, 9.0f);
    EXPECT_EQ(a.count, 7);
    EXPECT_EQ(a.label, "unset");
    EXPECT_FALSE(a.other);
    EXPECT_TRUE(a.group.empty());
}

TEST_F(ContentLoaderTest, ReferencesReachObjectsDefinedBeforeAndAfter) {
    // The references cross in both directions, so no order of the two objects would let a loader
    // fill them in while it builds.
    Load(R"({"objects": [
      {"name": "First", "components": [{"type": "Probe", "partner": "Last/Inner"}]},
      {"name": "Last", "children": [
        {"name": "Inner", "components": [{"type": "Probe", "partner": "First"}]}]}]})");
    Probe* first = At("First").GetComponent<Probe>();
    Probe* inner = At("Last/Inner").GetComponent<Probe>();
    EXPECT_EQ(first->partner.Get(), inner);
    EXPECT_EQ(inner->partner.Get(), first);
}

// Files loaded together name each other's objects; one alone may name only earlier files'.
TEST_F(ContentLoaderTest, FilesLoadedTogetherReachObjectsOfLaterFiles) {
    test::TempDir folder;
    const auto write = [&folder](const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the path is handed to the loader.
        std::ofstream(folder.path() / name) << text;
        return folder.path() / name;
    };
    const auto first = write("first.json", R"({"objects": [
      {"name": "First", "components": [{"type": "Probe", "partner": "Second"}]}]})");
    const auto second = write("second.json", R"({"objects": [
      {"name": "Second", "components": [{"type": "Probe", "partner": "First"}]},
      {"name": "Inside", "parent": "First"}]})");
    // The first file names an object of the second, and the second names one of the first as
    // partner and as parent. References must therefore wait until both files have been built.
    scene.Load([&](engine::Scene& s) { loader.LoadAll(s, {first, second}); });
    Probe* firstProbe = At("First").GetComponent<Probe>();
    Probe* secondProbe = At("Second").GetComponent<Probe>();
    EXPECT_EQ(firstProbe->partner.Get(), secondProbe);
    EXPECT_EQ(secondProbe->partner.Get(), firstProbe);
    EXPECT_EQ(At("First/Inside").transform().parent(), &At("First").transform());

    // A fresh scene, because `scene` already holds an object called "Second" and the reference
    // would be found there.
    engine::Scene alone;
    try {
        loader.Load(alone, first);
        // Without this line a load that wrongly succeeds would pass unnoticed, since the check of
        // the message sits in the handler.
        ADD_FAILURE() << "a file alone reached a later one";
    } catch (const game::ContentError& error) {
        // Errors read from the outside in: file, object, component, field and then the reason.
        EXPECT_EQ(std::string(error.what()),
                  first.string() + ": object \"First\": component \"Probe\": field "
                                   "\"partner\": no object \"Second\"");
    }
}

TEST_F(ContentLoaderTest, ARootBuiltInsideAnEarlierObjectIsReachedByItsFullPath) {
    // Panel is listed at the top level of the file but is built below the canvas. Nested therefore
    // has to name it as "Hud/Canvas/Panel", the place where it stands rather than the place where
    // it is written.
    Load(R"({"objects": [
      {"name": "Hud", "children": [{"name": "Canvas"}]},
      {"name": "Panel", "parent": "Hud/Canvas", "children": [{"name": "Button"}]},
      {"name": "Nested", "parent": "Hud/Canvas/Panel"}]})");
    GameObject& panel = At("Hud/Canvas/Panel");
    EXPECT_EQ(panel.transform().parent(), &At("Hud/Canvas").transform());
    EXPECT_EQ(At("Hud/Canvas/Panel/Nested").transform().parent(), &panel.transform());
}

TEST_F(ContentLoaderTest, TemplateClonesAreIndependentTreesReferringWithinThemselves) {
    // Paths inside a template begin with the template's own name. The text has no "objects", so
    // the load fills the library and leaves the scene empty until the clones are made.
    Load(R"({"templates": {"Student": {"tag": "Pupil", "children": [
      {"name": "Head", "components": [{"type": "Probe", "anchor": "Student/Hand", "count": 1}]},
      {"name": "Hand"}]}}})");
    const engine::Template* student = templates.Find("Student");
    ASSERT_NE(student, nullptr);

    // The quaternion takes w first, so (1, 0, 0, 0) means no rotation.
    GameObject& one = scene.Instantiate(*student, Vec3(1.0f, 0.0f, 0.0f), engine::Quat(1, 0, 0, 0));
    GameObject& two = scene.Instantiate(*student, Vec3(5.0f, 0.0f, 0.0f), engine::Quat(1, 0, 0, 0));
    Probe* headOne = one.transform().Find("Head")->gameObject().GetComponent<Probe>();
    Probe* headTwo = two.transform().Find("Head")->gameObject().GetComponent<Probe>();
    ASSERT_NE(headOne, headTwo);
    EXPECT_EQ(one.name, "Student");
    EXPECT_EQ(two.tag, "Pupil");
    // The path "Student/Hand" is resolved within the clone being made. Otherwise both heads would
    // point at one hand.
    EXPECT_EQ(headOne->anchor.Get(), one.transform().Find("Hand"));
    EXPECT_EQ(headTwo->anchor.Get(), two.transform().Find("Hand"));
    // Changing the first clone after both exist shows that they do not share a component.
    headOne->count = 5;
    EXPECT_EQ(headTwo->count, 1);
    test::ExpectNear(two.transform().position(), Vec3(5.0f, 0.0f, 0.0f));
}

TEST_F(ContentLoaderTest, AButtonCallsARegisteredServiceWithItsArgument) {
    // The Scorer is listed after the button that calls it, so the operation cannot depend on the
    // service being there when the button is read.
    Load(R"({"objects": [
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Add", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                 "position": [10, 20], "size": [200, 96]},
         "components": [{"type": "Image", "sprite": "star"},
                        {"type": "Button", "onClick": ["Scorer.AddPoints", 3]}]}]},
      {"name": "Score", "components": [{"type": "Scorer"}]}]})");
    auto* rect = At("Canvas/Add").GetComponent<engine::RectTransform>();
    // The anchors coincide, so the offset from them equals the full size of the rectangle.
    EXPECT_EQ(rect->sizeDelta, engine::Vec2(200.0f, 96.0f));
    EXPECT_EQ(rect->anchoredPosition(), engine::Vec2(10.0f, 20.0f));

    // Invoked twice, so the record shows that the argument from the file is passed again on the
    // second call and not used up by the first.
    At("Canvas/Add").GetComponent<engine::Button>()->onClick.Invoke();
    At("Canvas/Add").GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(At("Score").GetComponent<Scorer>()->added, (std::vector<int>{3, 3}));
}

TEST_F(ContentLoaderTest, EachErrorStopsLoadingWithOneLineNamingFileAndPlace) {
    const std::string file = "content/bad.json: ";
    // The common start of most expected lines. The remaining cases spell the place out, because
    // the error lies in the file itself or in another object.
    const std::string a = file + "object \"A\": ";
    // One row is one bad file with the complete line it must produce. Children are named by their
    // path, as in "A/B", and list entries by their index. The lines for malformed JSON include the
    // parser's own wording, so they depend on it too. In the row with the stray comma, the
    // offending brace is the 27th character, which is the byte the message gives.
    const struct {
        const char* content;
        std::string line;
    } cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "speeed": 1}]}]})",
         a + "component \"Probe\": unknown field \"speeed\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Robot"}]}]})",
         a + "unknown component type \"Robot\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 1.5}]}]})",
         a + "component \"Probe\": field \"count\": expected an int, not 1.5"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "tint": "#12"}]}]})",
         a + "component \"Probe\": field \"tint\": expected \"#RRGGBB\", \"#RRGGBBAA\" or "
             "[r, g, b, a], not \"#12\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "mood": "Glad"}]}]})",
         a + "component \"Probe\": field \"mood\": unknown value \"Glad\" (one of Calm, Cross)"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components":
            [{"type": "Probe", "group": ["A", "A/C"]}]}]}]})",
         file + "object \"A/B\": component \"Probe\": field \"group[1]\": no object \"A/C\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "partner": "A"}]},
                         {"name": "B"}, {"name": "C", "components": [{"type": "Probe",
                          "partner": "B"}]}]})",
         file + "object \"C\": component \"Probe\": field \"partner\": object \"B\" has no Probe"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe",
            "seats": [{"row": "x"}]}]}]})",
         a + "component \"Probe\": field \"seats[0].row\": expected an int, not \"x\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe",
            "seats": [{"rows": 1}]}]}]})",
         a + "component \"Probe\": unknown field \"seats[0].rows\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe",
            "path": {"in": "A", "at": [[0, 0, 0]]}}]}]})",
         a + "component \"Probe\": field \"path.at\": unknown key \"at\" (points have \"in\" "
             "and \"points\")"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe",
            "path": {"in": "Room", "points": [[0, 0, 0]]}}]}]})",
         a + "component \"Probe\": field \"path.in\": no object \"Room\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "sound": "gong"}]}]})",
         a + "component \"Probe\": field \"sound\": unknown audio clip \"gong\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "picture": "moon"}]}]})",
         a + "component \"Probe\": field \"picture\": unknown sprite \"moon\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "spawn": "Ghost"}]}]})",
         a + "component \"Probe\": field \"spawn\": unknown template \"Ghost\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Button",
            "onClick": ["Scorer.Subtract", 1]}]}]})",
         a + "unknown operation \"Scorer.Subtract\""},
        {R"({"objects": [{"name": "A", "colour": "red"}]})", a + "unknown key \"colour\""},
        {R"({"objects": [{"name": "A", "parent": "Hud"}]})",
         a + "field \"parent\": no object \"Hud\""},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "parent": "A"}]}]})",
         file + "object \"A/B\": unknown key \"parent\""},
        {R"({"objects": [{"tag": "Nameless"}]})",
         file + "an object needs a \"name\": {\"tag\":\"Nameless\"}"},
        {R"({"objects": [{"name": "A", "layer": 40}]})", a + "layer 40 is not 0..31"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "mask": [8, 32]}]}]})",
         a + "component \"Probe\": field \"mask\": layer 32 is not 0..31"},
        {R"({"templates": {"T": {}}, "objects": [], "extra": 1})",
         file + "unknown key \"extra\" (\"templates\" or \"objects\")"},
        {R"({"objects": [{"name": "A",}]})",
         file + "malformed JSON at byte 27: [json.exception.parse_error.101] parse error at "
                "line 1, column 27: syntax error while parsing object key - unexpected '}'; "
                "expected string literal"},
        {R"({"objects": [{"name": "A", "position": [1e999, 0, 0]}]})",
         file + "malformed JSON: [json.exception.out_of_range.406] number overflow parsing "
                "'1e999'"},
        // A double, but past what a float (and so a pose or a path) holds.
        {R"({"objects": [{"name": "A", "position": [0, 1e39, 0]}]})",
         a + "field \"position\": 1e+39 is beyond what a float holds"},
        {R"({"objects": [{"name": "A", "scale": -1e39}]})",
         a + "field \"scale\": -1e+39 is beyond what a float holds"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "speed": 4e38}]}]})",
         a + "component \"Probe\": field \"speed\": 4e+38 is beyond what a float holds"},
    };
    for (const auto& c : cases) {
        // Prints the content of the failing row. The checks below are not fatal, so one run
        // reports the other failing rows too.
        SCOPED_TRACE(c.content);
        const std::string line = ErrorOf(c.content);
        EXPECT_EQ(line, c.line);
        // Values from the file are quoted in the message, and a line break must not get in with
        // them.
        EXPECT_EQ(line.find('\n'), std::string::npos);
    }
}

// A 10 MB value is quoted by its start; the line stays a line a person can read.
TEST_F(ContentLoaderTest, AHugeValueOrNameIsCutInTheErrorLine) {
    // 10 << 20 is 10,485,760 characters.
    const std::string huge(10 << 20, 'x');
    // The long text goes in turn into a colour, a coordinate, an object's name, a component type
    // and an operation name, because these are quoted by different error messages.
    const std::string cases[] = {
        R"({"objects": [{"name": "A", "components": [{"type": "Probe", "tint": ")" + huge +
            R"("}]}]})",
        R"({"objects": [{"name": "A", "position": [")" + huge + R"(", 0, 0]}]})",
        R"({"objects": [{"name": ")" + huge + R"(", "colour": 1}]})",
        R"({"objects": [{"name": "A", "components": [{"type": ")" + huge + R"("}]}]})",
        R"({"objects": [{"name": "A", "components": [{"type": "Button", "onClick": [")" + huge +
            R"("]}]}]})",
    };
    for (const std::string& content : cases) {
        const std::string line = ErrorOf(content);
        // The limit covers the whole line, with file and place. The failure output is itself cut
        // to 300 characters, so a regression does not print megabytes.
        EXPECT_LE(line.size(), 700u) << line.substr(0, 300);
        // The end of the note on the value's size, which shows that the text was shortened on
        // purpose and not merely left out.
        EXPECT_NE(line.find("bytes)"), std::string::npos) << line.substr(0, 300);
    }
}

TEST_F(ContentLoaderTest, NestingTooDeepForTheStackIsAContentError) {
    // The brackets are balanced, so the depth is the fault under test and not a syntax error.
    // 100,000 levels could exhaust the stack of a recursive reader, so the limit of 100 has to act
    // before the nesting is followed down.
    const std::string deep = "{\"objects\": [{\"name\": \"A\", \"position\": " +
                             std::string(100000, '[') + std::string(100000, ']') + "}]}";
    EXPECT_EQ(ErrorOf(deep), "content/bad.json: malformed JSON: nested deeper than 100 levels");
}

TEST_F(ContentLoaderTest, AnUnreadableFileIsNamed) {
    engine::Scene scratch;
    // The inner handler checks the message and throws the error on, so that the outer check still
    // sees its type. A load that throws nothing fails at the outer check.
    EXPECT_THROW(
        {
            try {
                loader.Load(scratch, "content/missing.json");
            } catch (const game::ContentError& error) {
                EXPECT_STREQ(error.what(), "content/missing.json: cannot be read");
                throw;
            }
        },
        game::ContentError);
}

TEST_F(ContentLoaderTest, ACloneLogsAReferenceItCannotResolveAndLeavesItEmpty) {
    Load(R"({"templates": {"Chair": {"components": [{"type": "Probe", "other": "Chair/Leg"}]}}})");
    // Capturing starts after the load, so the error found below comes from making the clone. The
    // load accepts the template, because its references are looked up anew for a clone.
    engine::LogCapture log;
    GameObject& chair = scene.Instantiate(*templates.Find("Chair"));
    // Unlike in a scene file, the failed lookup does not throw: the clone is returned with this
    // field empty.
    EXPECT_FALSE(chair.GetComponent<Probe>()->other);
    EXPECT_TRUE(
        log.Contains("test.json: object \"Chair\": component \"Probe\": field \"other\": "
                     "no object \"Chair/Leg\"",
                     engine::LogLevel::Error));
}

// The game's own registry: the real classes by name, with their fields and operations.
class StandardContentTest : public test::SceneTest {
protected:
    StandardContentTest() { game::ServiceLocator::Clear(); }
    ~StandardContentTest() override { game::ServiceLocator::Clear(); }

    // Declared before the loader, which takes it as an argument while it is being initialised.
    game::TemplateLibrary templates;
    // Has no asset lookups, so the content in these tests names no sprites or audio clips.
    game::ContentLoader loader{game::ComponentTypes::Standard(), {}, templates};
};

TEST_F(StandardContentTest, WiresTheGameClassesAndKeepsTheirTuningDefaults) {
    // The systems come first and refer to a door, a text and a module listed further down, as the
    // text leaves the order of the roots open.
    scene.Load([&](engine::Scene& s) {
        loader.LoadText(s, "school.json", R"({"objects": [
          {"name": "Systems", "components": [
            {"type": "GameManager", "entryPoints": ["School/Door1", "School/Door2"],
             "classRooms": [{"classroomTranform": ["School/Door1"]}],
             "moduleManager": ["School"]},
            {"type": "GameUiManager", "fadeDuration": 2.5, "promptText": "Hud/Prompt",
             "privacyPolicyUrl": "http://localhost/privacy"}]},
          {"name": "Hud", "components": [{"type": "Canvas"}], "children": [
            {"name": "Prompt", "rect": {"size": [800, 120]},
             "components": [{"type": "Text", "text": "Go", "alignment": "MiddleCenter"}]}]},
          {"name": "School", "children": [
            {"name": "Door1", "tag": "Class1", "components": [
              {"type": "BoxCollider", "isTrigger": true, "size": [2, 3, 1]},
              {"type": "EntryPoints", "auraParticle": "School/Door1"},
              {"type": "ParticleSystem", "rateOverTime": 20, "startLifetime": [1, 2]}]},
            {"name": "Door2", "components": [{"type": "EntryPoints"}]}]}]})");
    });

    auto* manager = scene.Find("Systems")->GetComponent<game::GameManager>();
    GameObject& door1 = *scene.Find("Door1");
    ASSERT_EQ(manager->entryPoints.size(), 2u);
    // "School/Door1" is given to several fields, and the type of the field decides what is taken
    // from it: here the EntryPoints component, below the transform and the particle system.
    EXPECT_EQ(manager->entryPoints[0].Get(), door1.GetComponent<game::EntryPoints>());
    EXPECT_EQ(manager->classRooms[0].classroomTranform[0].Get(), &door1.transform());
    EXPECT_EQ(manager->moduleManager[0].Get(), scene.Find("School"));
    EXPECT_EQ(door1.GetComponent<game::EntryPoints>()->auraParticle.Get(),
              door1.GetComponent<engine::ParticleSystem>());
    // Two numbers give the lower and upper end of the range, so 2 is the maximum.
    EXPECT_EQ(door1.GetComponent<engine::ParticleSystem>()->startLifetime.max, 2.0f);

    auto* ui = scene.Find("Systems")->GetComponent<game::GameUiManager>();
    EXPECT_EQ(ui->fadeDuration, 2.5f);
    EXPECT_EQ(ui->promptText.Get(), scene.Find("Prompt")->GetComponent<engine::Text>());
    EXPECT_EQ(ui->privacyPolicyUrl, "http://localhost/privacy");
    // This and the next value are absent from the file. They pin the defaults of the class, so a
    // change of tuning there has to be made here as well.
    EXPECT_EQ(ui->duration, 5.0f);
    EXPECT_EQ(ui->toastStayInterval, 1.0f);
    EXPECT_EQ(scene.Find("Prompt")->GetComponent<engine::Text>()->alignment,
              engine::Text::Alignment::MiddleCenter);
}

TEST_F(StandardContentTest, ABurstCountIsAnInt) {
    // 1e30 is a whole number but far beyond the range of an int. It must be refused, because
    // converting it would have no defined result. The error names the burst by its index, without
    // a further field name.
    EXPECT_THROW(
        {
            try {
                engine::Scene scratch;
                loader.LoadText(scratch, "fx.json", R"({"objects": [{"name": "Dust",
                    "components": [{"type": "ParticleSystem", "bursts": [[0, 1e30]]}]}]})");
            } catch (const game::ContentError& error) {
                EXPECT_STREQ(error.what(), "fx.json: object \"Dust\": component "
                                           "\"ParticleSystem\": field \"bursts[0]\": expected "
                                           "an int, not 1e+30");
                throw;
            }
        },
        game::ContentError);
}

// An activity with no student to make would load and then stand still: the lists it cannot
// run without are refused at load.
TEST_F(StandardContentTest, AnEmptyListAnActivityCannotRunWithoutIsAContentError) {
    // QueueStudentManager appears twice because it has two lists that may not be empty, and a
    // component with both empty would report just one of them.
    const struct {
        const char* type;
        const char* field;
    } cases[] = {{"StudentManager", "studentPrefab"},
                 {"CheatStudentManager", "studentPrefabs"},
                 {"QueueStudentManager", "studentPrefabs"},
                 {"QueueStudentManager", "IdleAnim"}};
    for (const auto& c : cases) {
        // For the first row this gives a component {"type": "StudentManager", "studentPrefab": []}
        // on an object "M".
        const std::string content = std::string(R"({"objects": [{"name": "M", "components": [)") +
                                    R"({"type": ")" + c.type + R"(", ")" + c.field + R"(": []}]}]})";
        // Kept if the load succeeds, so a list that is wrongly accepted fails the comparison
        // below.
        std::string line = "no error";
        try {
            engine::Scene scratch;
            loader.LoadText(scratch, "room.json", content);
        } catch (const game::ContentError& error) {
            line = error.what();
        }
        EXPECT_EQ(line, std::string("room.json: object \"M\": component \"") + c.type +
                            "\": field \"" + c.field + "\": needs at least one entry, not []");
    }
}

TEST_F(StandardContentTest, AControlReachesTheRealServiceByItsClassName) {
    // The argument "Panel" is the name of an object, so the loader has to turn it into the object
    // that ShowPanel expects.
    scene.Load([&](engine::Scene& s) {
        loader.LoadText(s, "hud.json", R"({"objects": [
          {"name": "Ui", "components": [{"type": "GameUiManager"}]},
          {"name": "Panel", "active": false},
          {"name": "Open", "components": [
            {"type": "Button", "onClick": ["GameUiManager.ShowPanel", "Panel"]}]}]})");
    });
    scene.Find("Open")->GetComponent<engine::Button>()->onClick.Invoke();
    // The roots are walked by name, which finds the panel whether or not it is active. If the
    // button had no effect, the test then fails at the flag and not at the search.
    GameObject* panel = nullptr;
    for (auto* root : scene.roots()) {
        if (root->gameObject().name == "Panel") panel = &root->gameObject();
    }
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeSelf());
}

}  // namespace
