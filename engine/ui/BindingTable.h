#pragma once
// BindingTable: the operations that controls in the content may call, by name.
//
// Registering. Each class that controls can call lists its operations once, in
// `static void Bindings(BindingTable&)` next to its declaration:
//     table.Add("Shop.Buy", &Shop::Buy);
// An operation is a member function taking nothing or one int, float or string.
//
// Binding. Content names a call as ["Class.Operation"] or ["Class.Operation", argument], or
// as {"call": "Class.Operation", "arg": argument, "target": "ObjectName"} when the instance is
// the component of that class on a named scene object; a list of calls, [[...], {...}], runs
// them in order. Bind() checks the calls against the table and returns the action that runs
// them. An unknown class or operation, a missing, extra or wrongly typed argument, or a target
// that cannot be found throws BindingError with one line:
//     "<file>: object \"<object>\": <what is wrong>"
// The loader lets it stop loading.
//
// Calling. Without a target, the instance is found when the action runs, by the resolver the
// game installs (its service registry, say); with one, on the target if it still exists. An
// instance that cannot be found is logged as an error, naming file, object and operation, and
// the call is skipped. Set the resolver before binding: each action keeps the one it saw.
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

class BindingTable {
public:
    // The live instance of a class, by the class's name, or nullptr.
    using Resolver = std::function<Component*(std::string_view className)>;
    // A scene object by the name the content gives it, or nullptr.
    using ObjectFinder = std::function<GameObject*(std::string_view name)>;
    using Action = std::function<void()>;

    // Where a binding comes from, for messages and for finding named targets.
    struct Site {
        std::string file;
        std::string object;
        ObjectFinder findObject;
    };

    template <typename C, typename R>
    void Add(std::string_view name, R (C::*operation)()) {
        Register<C>(name, ArgumentKind::None,
                    [operation](C& self, const Argument&) { (self.*operation)(); });
    }
    template <typename C, typename R>
    void Add(std::string_view name, R (C::*operation)(int)) {
        Register<C>(name, ArgumentKind::Int, [operation](C& self, const Argument& argument) {
            (self.*operation)(std::get<int>(argument));
        });
    }
    template <typename C, typename R>
    void Add(std::string_view name, R (C::*operation)(float)) {
        Register<C>(name, ArgumentKind::Float, [operation](C& self, const Argument& argument) {
            (self.*operation)(std::get<float>(argument));
        });
    }
    template <typename C, typename R, typename S>
    requires std::is_convertible_v<const std::string&, S>
    void Add(std::string_view name, R (C::*operation)(S)) {
        Register<C>(name, ArgumentKind::String, [operation](C& self, const Argument& argument) {
            (self.*operation)(std::get<std::string>(argument));
        });
    }

    void SetResolver(Resolver resolver) { resolver_ = std::move(resolver); }

    // Throws BindingError; see above.
    Action Bind(const nlohmann::json& binding, const Site& site) const;

private:
    enum class ArgumentKind { None, Int, Float, String };
    using Argument = std::variant<std::monostate, int, float, std::string>;

    struct Operation {
        std::string className;
        ArgumentKind argument = ArgumentKind::None;
        // The class's component on an object, or nullptr.
        std::function<Component*(GameObject&)> findOn;
        // Calls the operation; false when the component is not of the class.
        std::function<bool(Component&, const Argument&)> call;
    };
    struct Call;

    template <typename C, typename F>
    void Register(std::string_view name, ArgumentKind argument, F call) {
        Operation operation;
        operation.argument = argument;
        operation.findOn = [](GameObject& object) -> Component* {
            return object.GetComponent<C>();
        };
        operation.call = [call](Component& component, const Argument& value) {
            C* self = dynamic_cast<C*>(&component);
            if (self) call(*self, value);
            return self != nullptr;
        };
        Insert(name, std::move(operation));
    }
    // Throws std::invalid_argument for a name that is not "Class.Operation" or is taken.
    void Insert(std::string_view name, Operation operation);

    Call ParseCall(const nlohmann::json& entry, const Site& site) const;
    Argument ParseArgument(const std::string& name, const Operation& operation,
                           const nlohmann::json* value, const Site& site) const;
    Action MakeAction(Call call, const Site& site) const;

    std::map<std::string, Operation, std::less<>> operations_;
    Resolver resolver_;
};

}  // namespace engine
