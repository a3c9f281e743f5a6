#pragma once
// FieldTable<T>: the fields of a class that content may set, by name. Each class lists them
// once, in `static void Fields(FieldTable<T>&)` next to its declaration (engine classes in
// game/scene/EngineComponents.cpp, since the engine knows nothing of the loader):
//     table.Add("entryPoints", &GameManager::entryPoints);      // a data member
//     table.AddNonEmpty("studentPrefabs", &M::studentPrefabs);  // a list that needs an entry
//     table.AddSprite("starOn", &FeedbackPopup::starOn);        // a string naming a sprite
//     table.AddSprites("tabLooks", &Shop::tabLooks);            // a list of them
//     table.AddSetter("interactable", &Selectable::SetInteractable);  // a property's method
//     table.AddPoints("paths", &QueueQuestionManager::paths);   // points, maybe in a room's frame
// The field's C++ type picks the conversion (FieldCodec.h). Compile turns a content value into
// a Setter, checking it on the spot; the setter fills an instance when the object is built.
// Fields the content leaves out keep the values the class gives them.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/scene/FieldCodec.h"

namespace game {

template <typename T>
class FieldTable {
public:
    using Setter = std::function<void(T&, BuildContext&)>;
    // Checks a value and returns what sets it; throws ContentError for a bad value.
    using Compiler = std::function<Setter(const json& value, ParseContext& context)>;

    template <typename V, typename B>
    requires std::is_base_of_v<B, T>
    void Add(std::string name, V B::*member) {
        Insert(std::move(name), [member](const json& value, ParseContext& context) {
            return Compile(member, value, context);
        });
    }

    // A list the class cannot work without (an activity's student templates): an empty one
    // stops loading instead of leaving the activity with nothing to run.
    template <typename V, typename B>
    requires std::is_base_of_v<B, T>
    void AddNonEmpty(std::string name, std::vector<V> B::*member) {
        Insert(std::move(name), [member](const json& value, ParseContext& context) {
            if (value.is_array() && value.empty()) context.Fail("needs at least one entry, not []");
            return Compile(member, value, context);
        });
    }

    // A plain value set through the class's method, for properties without a public field.
    template <typename V, typename B, typename R>
    requires std::is_base_of_v<B, T>
    void AddSetter(std::string name, R (B::*method)(V)) {
        using Value = std::remove_cvref_t<V>;
        Insert(std::move(name), [method](const json& value, ParseContext& context) -> Setter {
            Value parsed = FieldCodec<Value>::Parse(value, context);
            return [method, parsed](T& self, BuildContext&) { (self.*method)(parsed); };
        });
    }

    template <typename B>
    requires std::is_base_of_v<B, T>
    void AddSprite(std::string name, std::string B::*member) {
        Insert(std::move(name), [member](const json& value, ParseContext& context) -> Setter {
            std::string sprite = ParseSprite(value, context);
            return [member, sprite](T& self, BuildContext&) { self.*member = sprite; };
        });
    }

    template <typename B>
    requires std::is_base_of_v<B, T>
    void AddSprites(std::string name, std::vector<std::string> B::*member) {
        Insert(std::move(name), [member](const json& value, ParseContext& context) -> Setter {
            context.Expect(value, json::value_t::array, "a list");
            std::vector<std::string> sprites;
            for (size_t i = 0; i < value.size(); ++i) {
                ParseContext::FieldScope scope(context, i);
                sprites.push_back(ParseSprite(value[i], context));
            }
            return [member, sprites](T& self, BuildContext&) { self.*member = sprites; };
        });
    }

    // A layer mask, written as the list of its layers: [0, 8].
    template <typename B>
    requires std::is_base_of_v<B, T>
    void AddLayerMask(std::string name, uint32_t B::*member) {
        Insert(std::move(name), [member](const json& value, ParseContext& context) -> Setter {
            context.Expect(value, json::value_t::array, "a list of layers");
            uint32_t mask = 0;
            for (const json& layer : value) {
                const int number = FieldCodec<int>::Parse(layer, context);
                if (number < 0 || number > 31) {
                    context.Fail("layer " + std::to_string(number) + " is not 0..31");
                }
                mask |= 1u << number;
            }
            return [member, mask](T& self, BuildContext&) { self.*member = mask; };
        });
    }

    // Points that content may write in a room's frame (FieldCodec.h, "points").
    template <typename B>
    requires std::is_base_of_v<B, T>
    void AddPoints(std::string name, std::vector<engine::Vec3> B::*member) {
        Insert(std::move(name), [member](const json& value, ParseContext& context) -> Setter {
            FramedPoints parsed = ParseFramedPoints(value, context);
            return [member, parsed = std::move(parsed)](T& self, BuildContext& build) {
                ApplyFramedPoints(self.*member, parsed, build);
            };
        });
    }

    // Any other conversion: the compiler is given the raw value.
    void AddCustom(std::string name, Compiler compiler) {
        Insert(std::move(name), std::move(compiler));
    }

    // nullptr for a name the class does not list.
    const Compiler* Find(std::string_view name) const {
        const auto found = fields_.find(name);
        return found == fields_.end() ? nullptr : &found->second;
    }

    // A class's table, built once from its Fields.
    static const FieldTable& Of(void (*fields)(FieldTable&)) {
        static const FieldTable table = [fields] {
            FieldTable built;
            if (fields) fields(built);
            return built;
        }();
        return table;
    }

private:
    template <typename V, typename B>
    static Setter Compile(V B::*member, const json& value, ParseContext& context) {
        auto parsed = FieldCodec<V>::Parse(value, context);
        return [member, parsed = std::move(parsed)](T& self, BuildContext& build) {
            FieldCodec<V>::Apply(self.*member, parsed, build);
        };
    }

    static std::string ParseSprite(const json& value, ParseContext& context) {
        std::string sprite = FieldCodec<std::string>::Parse(value, context);
        const auto& known = context.assets->sprite;
        if (!known || !known(sprite)) context.Fail("unknown sprite \"" + sprite + "\"");
        return sprite;
    }

    void Insert(std::string name, Compiler compiler) {
        fields_.insert_or_assign(std::move(name), std::move(compiler));
    }

    std::map<std::string, Compiler, std::less<>> fields_;
};

template <typename S>
concept HasFields = requires(FieldTable<S>& table) {
    S::Fields(table);
};

// Compiles every key of a JSON object against `table`; unknown keys stop loading.
template <typename T>
std::vector<typename FieldTable<T>::Setter> CompileFields(const FieldTable<T>& table,
                                                          const json& object, ParseContext& context,
                                                          const std::string& prefix) {
    std::vector<typename FieldTable<T>::Setter> setters;
    for (const auto& [key, value] : object.items()) {
        const auto* compiler = table.Find(key);
        if (!compiler) context.Fail("unknown field \"" + prefix + key + "\"");
        ParseContext::FieldScope scope(context, prefix + key);
        setters.push_back((*compiler)(value, context));
    }
    return setters;
}

// A struct of fields (a room's seats, say) inside a component's field.
template <HasFields S>
requires(!std::is_base_of_v<engine::Component, S>) struct FieldCodec<S> {
    using Parsed = std::vector<typename FieldTable<S>::Setter>;
    static Parsed Parse(const json& value, ParseContext& context) {
        context.Expect(value, json::value_t::object, "an object");
        const std::string field = context.field;
        // Nested names are reported from the top ("classRooms[0].classroomTranform"): clear
        // the field so CompileFields' scope writes the whole path.
        ParseContext::FieldScope clear(context, "");
        context.field.clear();
        return CompileFields(FieldTable<S>::Of(&S::Fields), value, context, field + ".");
    }
    static void Apply(S& field, const Parsed& parsed, BuildContext& build) {
        for (const auto& setter : parsed) setter(field, build);
    }
};

}  // namespace game
