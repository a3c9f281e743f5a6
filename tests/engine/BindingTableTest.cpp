/*
 * Checks how a BindingTable turns JSON calls into callables that run C++ member functions.
 * Operations are registered by name with Add; Bind then checks the JSON against them and throws
 * BindingError on a mistake, or returns a function to run later. The component to call is looked
 * up when that function runs, through the resolver or the named target, so a missing instance
 * becomes a log line at that moment. Stall records its calls as text, which lets a test compare
 * operation, argument and order in one go.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/BindingError.h"
#include "engine/ui/BindingTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/UiTest.h"

namespace {

using engine::BindingError;
using engine::BindingTable;
using json = nlohmann::json;

// A class with one operation of each kind, writing what it was called with.
class Stall : public engine::Component {
public:
    std::vector<std::string> calls;

    void Open() { calls.push_back("Open"); }
    void BuyShirt(int index) { calls.push_back("BuyShirt " + std::to_string(index)); }
    // std::to_string prints a float with six decimals, hence the 0.500000 in the expectations.
    void SetVolume(float volume) { calls.push_back("SetVolume " + std::to_string(volume)); }
    void Say(const std::string& words) { calls.push_back("Say " + words); }

    static void Bindings(BindingTable& table) {
        table.Add("Stall.Open", &Stall::Open);
        table.Add("Stall.BuyShirt", &Stall::BuyShirt);
        table.Add("Stall.SetVolume", &Stall::SetVolume);
        table.Add("Stall.Say", &Stall::Say);
    }
};

class BindingTableTest : public test::UiTest {
protected:
    BindingTableTest() {
        Stall::Bindings(table);
        // The resolver captures the fixture and reads service at each lookup, so a test that
        // clears the pointer also affects bindings made earlier.
        table.SetResolver([this](std::string_view name) -> engine::Component* {
            return name == "Stall" ? service : nullptr;
        });
        site.findObject = [this](std::string_view name) { return scene.Find(name); };
    }

    // Binds and runs one binding; the calls it made.
    std::vector<std::string> Run(const json& binding) {
        // Cleared first, so the result holds the calls of this one binding.
        service->calls.clear();
        table.Bind(binding, site)();
        return service->calls;
    }

    BindingTable table;
    // Member initializers run before the constructor body, and the scene belongs to the base
    // class, so the stall exists before the table is set up.
    Stall* service = &scene.CreateObject("Shop").AddComponent<Stall>();
    // The file and object name that open each error message. The empty third part is the object
    // lookup, which the constructor fills in.
    BindingTable::Site site{"content/shop.json", "BuyButton", {}};
};

TEST_F(BindingTableTest, AGoodBindingCallsTheOperationWithItsArgument) {
    using Calls = std::vector<std::string>;
    EXPECT_EQ(Run(json::parse(R"(["Stall.Open"])")), Calls{"Open"});
    EXPECT_EQ(Run(json::parse(R"(["Stall.BuyShirt", 2])")), Calls{"BuyShirt 2"});
    EXPECT_EQ(Run(json::parse(R"(["Stall.SetVolume", 0.5])")), Calls{"SetVolume 0.500000"});
    // A whole number is accepted for a float operation, though the reverse, 2.5 for an int, is an
    // error.
    EXPECT_EQ(Run(json::parse(R"(["Stall.SetVolume", 1])")), Calls{"SetVolume 1.000000"});
    EXPECT_EQ(Run(json::parse(R"(["Stall.Say", "hello"])")), Calls{"Say hello"});
    // An array of calls runs them in order, and the short array form and the object form may be
    // mixed.
    EXPECT_EQ(Run(json::parse(R"([["Stall.Open"], {"call": "Stall.BuyShirt", "arg": 4}])")),
              (Calls{"Open", "BuyShirt 4"}));
}

TEST_F(BindingTableTest, ATargetNamesTheObjectWhoseComponentIsCalled) {
    // Both objects carry a Stall, so the empty list on the shop's shows that the target took the
    // place of the resolver's instance.
    auto& other = scene.CreateObject("SecondStall").AddComponent<Stall>();
    table.Bind(json::parse(R"({"call": "Stall.BuyShirt", "arg": 3, "target": "SecondStall"})"),
               site)();
    EXPECT_EQ(other.calls, std::vector<std::string>{"BuyShirt 3"});
    EXPECT_TRUE(service->calls.empty());
}

TEST_F(BindingTableTest, ABadBindingStopsWithOneLineNamingFileAndObject) {
    struct Case {
        const char* binding;
        const char* problem;
    };
    // Each case is matched against the whole message. For an int, 2.5 and true are refused rather
    // than converted, and so is 3000000000, which is above the largest 32-bit int, 2147483647. In
    // the last case one bad call rejects the list it stands in, although the first call is good.
    const Case cases[] = {
        {R"(["Stall.Shut"])", R"(unknown operation "Stall.Shut")"},
        {R"(["Stal.Open"])", R"(unknown class "Stal" in "Stal.Open")"},
        {R"(["Stall.BuyShirt", "two"])", R"("Stall.BuyShirt" takes an int argument, not "two")"},
        {R"(["Stall.BuyShirt", 2.5])", R"("Stall.BuyShirt" takes an int argument, not 2.5)"},
        {R"(["Stall.BuyShirt", true])", R"("Stall.BuyShirt" takes an int argument, not true)"},
        {R"(["Stall.BuyShirt", 3000000000])",
         R"("Stall.BuyShirt" takes an int argument, not 3000000000)"},
        {R"(["Stall.BuyShirt"])", R"("Stall.BuyShirt" needs an int argument)"},
        {R"(["Stall.Say", 1])", R"("Stall.Say" takes a string argument, not 1)"},
        {R"(["Stall.Open", 1])", R"("Stall.Open" takes no argument, not 1)"},
        {R"(["Stall.BuyShirt", 1, 2])",
         R"(a call is ["Class.Operation"] or ["Class.Operation", argument], not ["Stall.BuyShirt",1,2])"},
        {R"([])", R"(a call is ["Class.Operation"] or ["Class.Operation", argument], not [])"},
        {R"("Stall.Open")",
         R"(a call is ["Class.Operation"] or ["Class.Operation", argument], not "Stall.Open")"},
        {R"({"call": "Stall.Open", "target": "Nowhere"})", R"(target object "Nowhere" not found)"},
        {R"({"cal": "Stall.Open"})",
         R"(a call has a string "call", an "arg" and a string "target", not "cal": "Stall.Open")"},
        {R"([["Stall.Open"], ["Stall.Nope"]])", R"(unknown operation "Stall.Nope")"},
    };
    for (const Case& c : cases) {
        try {
            table.Bind(json::parse(c.binding), site);
            // Reached when Bind returns without throwing. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << c.binding << " was accepted";
        } catch (const BindingError& e) {
            EXPECT_EQ(e.what(),
                      std::string("content/shop.json: object \"BuyButton\": ") + c.problem);
        }
    }
}

TEST_F(BindingTableTest, AMissingInstanceIsLoggedWhenTheControlIsUsed) {
    engine::LogCapture log;
    // Both bindings are made while their instances still exist, so Bind has nothing to complain
    // about and the failure can come from the later calls alone.
    const auto open = table.Bind(json::parse(R"(["Stall.Open"])"), site);
    auto& second = scene.CreateObject("SecondStall").AddComponent<Stall>();
    const auto targeted =
        table.Bind(json::parse(R"({"call": "Stall.Open", "target": "SecondStall"})"), site);
    // The registered service is gone, and so is the target object.
    service = nullptr;
    scene.Destroy(second.gameObject());
    // Carries out the destruction now, without running a frame, so the target is gone before its
    // binding runs.
    scene.FlushDestroyed();
    open();
    targeted();
    const std::string line =
        R"(content/shop.json: object "BuyButton": no Stall to call Stall.Open on)";
    // An assertion that stops the test, because the second line is indexed below. Each call logs
    // its own line, with the same text for both.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.Contains(line, engine::LogLevel::Error));
    EXPECT_EQ(log.lines()[1].text, line);
}

TEST_F(BindingTableTest, ABoundButtonCallsTheOperationWhenTapped) {
    auto& button = Make<engine::Image>("BuyButton").gameObject().AddComponent<engine::Button>();
    button.onClick.AddListener(button, table.Bind(json::parse(R"(["Stall.BuyShirt", 2])"), site));
    engine::ScriptedInput script;
    script.Tap({960, 540});
    RunFrames(2);
    // A single entry, so one tap over two frames fires the operation once.
    EXPECT_EQ(service->calls, std::vector<std::string>{"BuyShirt 2"});
}

// Uses a table of its own: the fixture's already holds Stall.Open, and the first valid Add here
// would throw.
TEST(BindingTableRegistration, NamesMustBeClassDotOperationAndUnique) {
    BindingTable table;
    EXPECT_THROW(table.Add("Open", &Stall::Open), std::invalid_argument);
    EXPECT_THROW(table.Add("Stall.Open.Now", &Stall::Open), std::invalid_argument);
    table.Add("Stall.Open", &Stall::Open);
    // Even the same name with the same function is refused.
    EXPECT_THROW(table.Add("Stall.Open", &Stall::Open), std::invalid_argument);
}

}  // namespace
