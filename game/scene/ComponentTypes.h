#pragma once
// ComponentTypes: the component classes content may create, by class name ("GameManager",
// "Image"), each with its field table, and the operations controls may call.
//
//     types.Add<GameManager>();                  // Fields and Bindings from the class itself
//     types.Add<engine::Image>("Image", &ImageFields);  // an engine class, fields from outside
//
// Adding a class also adds its `static void Bindings(BindingTable&)`, when it has one, to the
// registry's binding table, and lets a binding reach the class's registered service by the
// class's name (ServiceResolver). Standard() is the registry of every engine and game class the
// content uses.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "engine/ui/BindingTable.h"
#include "game/flow/ServiceLocator.h"
#include "game/scene/FieldTable.h"

namespace game {

class ComponentTypes {
public:
    using Setter = std::function<void(engine::Component&, BuildContext&)>;

    struct Entry {
        std::string name;
        std::function<engine::Component&(engine::GameObject&)> add;
        // The setter for a content field, or nullptr when the class has no field of that name.
        std::function<std::optional<Setter>(const std::string& field, const json& value,
                                            ParseContext& context)>
            compileField;
        // The class's registered service, or nullptr.
        std::function<engine::Component*()> findService;
    };

    ComponentTypes();
    ComponentTypes(const ComponentTypes&) = delete;
    ComponentTypes& operator=(const ComponentTypes&) = delete;

    template <typename T>
    void Add(std::string name, void (*fields)(FieldTable<T>&)) {
        Entry entry;
        entry.name = name;
        entry.add = [](engine::GameObject& object) -> engine::Component& {
            return object.AddComponent<T>();
        };
        const FieldTable<T>* table = &FieldTable<T>::Of(fields);
        entry.compileField = [table](const std::string& field, const json& value,
                                     ParseContext& context) -> std::optional<Setter> {
            const auto* compiler = table->Find(field);
            if (!compiler) return std::nullopt;
            auto setter = (*compiler)(value, context);
            return [setter](engine::Component& component, BuildContext& build) {
                setter(static_cast<T&>(component), build);
            };
        };
        entry.findService = [] {
            T* service = nullptr;
            ServiceLocator::TryGet(service);
            return static_cast<engine::Component*>(service);
        };
        if constexpr (requires(engine::BindingTable & table) { T::Bindings(table); }) {
            T::Bindings(bindings_);
        }
        entries_.insert_or_assign(std::move(name), std::move(entry));
    }

    template <typename T>
    void Add() {
        if constexpr (HasFields<T>) {
            Add<T>(engine::TypeName<T>(), &T::Fields);
        } else {
            Add<T>(engine::TypeName<T>(), nullptr);
        }
    }

    // nullptr for an unknown class name.
    const Entry* Find(std::string_view name) const;
    // The names of every class, for messages.
    std::string Names() const;

    // The operations of every class added; its resolver finds services by class name.
    const engine::BindingTable& bindings() const { return bindings_; }
    engine::BindingTable::Resolver ServiceResolver() const;

    // Every engine and game class the content may create, built once.
    static const ComponentTypes& Standard();

private:
    std::map<std::string, Entry, std::less<>> entries_;
    engine::BindingTable bindings_;
};

}  // namespace game
