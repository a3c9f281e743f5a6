/*
 * Turns the calls named in JSON content into closures that run later. Insert fills the operation
 * map; Bind then sends each entry through ParseCall, which settles its name, argument and target,
 * and MakeAction, which captures the result in a lambda. Mistakes in the content throw during
 * Bind, while an instance missing when the action runs is only logged. Operations must be
 * registered before content that names them is bound, since the lookup happens once, in ParseCall.
 */
#include "engine/ui/BindingTable.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "engine/core/Excerpt.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/BindingError.h"

namespace engine {
namespace {

using json = nlohmann::json;

std::string Where(const BindingTable::Site& site) {
    return site.file + ": object \"" + site.object + "\"";
}

// Never returns, so ParseArgument can end on it without a value and ParseCall can use its pointers
// and iterator after a check.
[[noreturn]] void Fail(const BindingTable::Site& site, const std::string& problem) {
    throw BindingError(Where(site) + ": " + problem);
}

// Appended piece by piece: GCC 12 warns falsely on "\"" + std::string.
std::string Quoted(std::string_view text) {
    std::string quoted(1, '"');
    quoted += Excerpt(text);
    quoted += '"';
    return quoted;
}

// A value as an error quotes it, cut to a readable length.
std::string Shown(const nlohmann::json& value) { return Excerpt(value.dump()); }

// The index is the ArgumentKind value, so the order here must follow that enum.
const char* KindName(int kind) {
    static const char* names[] = {"no", "an int", "a float", "a string"};
    return names[kind];
}

bool FitsInt(const json& value) {
    if (!value.is_number_integer()) return false;
    // Unsigned values are compared before any signed conversion: 18446744073709551615 read as
    // int64_t would become -1 and pass the range check below.
    if (value.is_number_unsigned()) {
        return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    }
    const auto v = value.get<int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

}  // namespace

struct BindingTable::Call {
    std::string name;
    const Operation* operation = nullptr;
    Argument argument;
    // Kept apart from the reference, so a target destroyed after binding is not mistaken for a
    // call that named none and sent to the resolver.
    bool hasTarget = false;
    Ref<GameObject> target;
};

void BindingTable::Insert(std::string_view name, Operation operation) {
    // For "Shop.Buy" the dot is at 4 and the class name is "Shop"; "Buy", ".Buy", "Shop." and
    // "Shop.Buy.Now" are refused.
    const size_t dot = name.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size() ||
        name.find('.', dot + 1) != std::string_view::npos) {
        throw std::invalid_argument("Binding name " + Quoted(name) + " is not Class.Operation");
    }
    operation.className = std::string(name.substr(0, dot));
    if (!operations_.emplace(std::string(name), std::move(operation)).second) {
        throw std::invalid_argument("Binding " + Quoted(name) + " is registered twice");
    }
}

// The alternative stored must match the operation's kind, since the wrappers made by Add read it
// with std::get, which throws on any other.
BindingTable::Argument BindingTable::ParseArgument(const std::string& name,
                                                   const Operation& operation, const json* value,
                                                   const Site& site) const {
    const auto kind = static_cast<int>(operation.argument);
    if (operation.argument == ArgumentKind::None) {
        if (value) Fail(site, Quoted(name) + " takes no argument, not " + Shown(*value));
        return std::monostate{};
    }
    if (!value) Fail(site, Quoted(name) + " needs " + KindName(kind) + " argument");
    if (operation.argument == ArgumentKind::Int && FitsInt(*value)) return value->get<int>();
    // is_number also accepts integers, so 3 reaches a float operation as 3.0f, whereas an int
    // operation refuses 3.0.
    if (operation.argument == ArgumentKind::Float && value->is_number()) {
        return value->get<float>();
    }
    if (operation.argument == ArgumentKind::String && value->is_string()) {
        return value->get<std::string>();
    }
    Fail(site, Quoted(name) + " takes " + KindName(kind) + " argument, not " + Shown(*value));
}

BindingTable::Call BindingTable::ParseCall(const json& entry, const Site& site) const {
    const json* name = nullptr;
    const json* argument = nullptr;
    const json* target = nullptr;
    if (entry.is_array() && !entry.empty() && entry.size() <= 2 && entry[0].is_string()) {
        name = &entry[0];
        if (entry.size() == 2) argument = &entry[1];
    } else if (entry.is_object()) {
        for (const auto& [key, value] : entry.items()) {
            if (key == "call" && value.is_string()) {
                name = &value;
            } else if (key == "arg") {
                argument = &value;
            } else if (key == "target" && value.is_string()) {
                target = &value;
            } else {
                Fail(site,
                     "a call has a string \"call\", an \"arg\" and a string \"target\", "
                     "not " +
                         Quoted(key) + ": " + Shown(value));
            }
        }
        if (!name) Fail(site, "a call needs a string \"call\": " + Shown(entry));
    } else {
        Fail(site, "a call is [\"Class.Operation\"] or [\"Class.Operation\", argument], not " +
                       Shown(entry));
    }

    Call call;
    call.name = name->get<std::string>();
    const auto found = operations_.find(call.name);
    if (found == operations_.end()) {
        // Without a dot, find gives npos and substr keeps the whole name, so "Buy" is reported as
        // the unknown class "Buy". The scan below tells a wrong operation of a registered class
        // from a class with no operations at all.
        const std::string className = call.name.substr(0, call.name.find('.'));
        for (const auto& [known, operation] : operations_) {
            if (operation.className == className) {
                Fail(site, "unknown operation " + Quoted(call.name));
            }
        }
        Fail(site, "unknown class " + Quoted(className) + " in " + Quoted(call.name));
    }
    call.operation = &found->second;
    call.argument = ParseArgument(call.name, found->second, argument, site);
    if (target) {
        const std::string targetName = target->get<std::string>();
        GameObject* object = site.findObject ? site.findObject(targetName) : nullptr;
        if (!object) Fail(site, "target object " + Quoted(targetName) + " not found");
        call.hasTarget = true;
        call.target = object;
    }
    return call;
}

BindingTable::Action BindingTable::MakeAction(Call call, const Site& site) const {
    // The operation, place and resolver are captured by value, so running the action reads nothing
    // back from the table or the site.
    return [operation = *call.operation, call, where = Where(site), resolver = resolver_] {
        Component* instance = nullptr;
        if (call.hasTarget) {
            if (GameObject* target = call.target.Get()) instance = operation.findOn(*target);
        } else if (resolver) {
            instance = resolver(operation.className);
        }
        if (!instance) {
            Log::Error(where + ": no " + operation.className + " to call " + call.name + " on");
        } else if (!operation.call(*instance, call.argument)) {
            Log::Error(where + ": " + call.name + " found a component that is not a " +
                       operation.className);
        }
    };
}

BindingTable::Action BindingTable::Bind(const json& binding, const Site& site) const {
    // The first element decides: ["Shop.Buy", 3] starts with a string and is one call,
    // [["Shop.Buy", 3]] is a list of one. An empty array does not count as a list and goes to
    // ParseCall, which rejects it.
    const bool list = binding.is_array() && !binding.empty() && !binding[0].is_string();
    std::vector<Action> actions;
    if (list) {
        // A bad entry throws before an action is returned, so a list is bound whole or not at all.
        for (const json& entry : binding)
            actions.push_back(MakeAction(ParseCall(entry, site), site));
    } else {
        actions.push_back(MakeAction(ParseCall(binding, site), site));
    }
    return [actions = std::move(actions)] {
        for (const Action& action : actions) action();
    };
}

}  // namespace engine
