#pragma once
// FieldCodec<V>: how a content value becomes a field of type V. Parse checks and converts the
// JSON while the file is read (a wrong value stops loading there); Apply sets the field when
// the object is built, and defers what needs other objects to exist.
//
//   int, float, bool, std::string      JSON numbers (an int must be whole), true/false, strings
//   Vec2, Vec3                         [x, y] and [x, y, z]; a Vec3 may also be one number s
//   Color                              "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] in 0..1
//   enums                              the enumerator's name, from the enum's EnumNames table
//   Ref<GameObject>, Ref<Transform>,   an object path ("School/Corridor/Door1"), resolved once
//   Ref<component class>               every object of the build exists; null leaves it empty
//   shared_ptr<Mesh/Material/AudioClip> an asset name, through ContentAssets
//   shared_ptr<const Rig>              a rig name, or {"rig": name, "bonePrefix": "Model/"}
//   const engine::Template*            a template name from the TemplateLibrary
//   std::vector<V>                     a JSON array of V
//   points (FieldTable::AddPoints)     [[x, y, z], ...] in world terms, or {"in": "School/Room",
//                                      "points": [...]} in that object's frame, so that moving
//                                      the room moves them; world points once the build is done
//   a struct with static Fields(FieldTable<S>&)  a JSON object of its fields
#include <array>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Math.h"
#include "game/scene/BuildContext.h"
#include "game/scene/ParseContext.h"

namespace game {

using json = nlohmann::json;

template <typename V>
struct FieldCodec;

// An enum lists its names once: `static constexpr std::array values{std::pair{"Simple",
// Image::Type::Simple}, ...};` in a specialization of EnumNames.
template <typename E>
struct EnumNames;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::values;
};

// A value that needs nothing but itself: parsed once, copied into the field.
template <typename V>
struct PlainCodec {
    using Parsed = V;
    static void Apply(V& field, const V& parsed, BuildContext&) { field = parsed; }
};

template <>
struct FieldCodec<int> : PlainCodec<int> {
    static int Parse(const json& value, ParseContext& context) {
        const bool fits = value.is_number_integer() &&
                          value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                          value.get<int64_t>() <= std::numeric_limits<int>::max() &&
                          !(value.is_number_unsigned() &&
                            value.get<uint64_t>() > uint64_t{std::numeric_limits<int>::max()});
        if (!fits) context.Fail("expected an int, not " + ParseContext::Shown(value));
        return value.get<int>();
    }
};

template <>
struct FieldCodec<float> : PlainCodec<float> {
    static float Parse(const json& value, ParseContext& context) {
        return context.Float(value, "a number");
    }
};

template <>
struct FieldCodec<bool> : PlainCodec<bool> {
    static bool Parse(const json& value, ParseContext& context) {
        context.Expect(value, json::value_t::boolean, "true or false");
        return value.get<bool>();
    }
};

template <>
struct FieldCodec<std::string> : PlainCodec<std::string> {
    static std::string Parse(const json& value, ParseContext& context) {
        context.Expect(value, json::value_t::string, "a string");
        return value.get<std::string>();
    }
};

// [a, b, ...] of exactly N numbers (or from `least` to N), for vectors and colours.
std::array<float, 4> ParseNumbers(const json& value, ParseContext& context, size_t least,
                                  size_t most, const char* kind);

template <>
struct FieldCodec<engine::Vec2> : PlainCodec<engine::Vec2> {
    static engine::Vec2 Parse(const json& value, ParseContext& context) {
        const auto n = ParseNumbers(value, context, 2, 2, "[x, y]");
        return {n[0], n[1]};
    }
};

template <>
struct FieldCodec<engine::Vec3> : PlainCodec<engine::Vec3> {
    static engine::Vec3 Parse(const json& value, ParseContext& context) {
        if (value.is_number()) return engine::Vec3{context.Float(value, "a number")};
        const auto n = ParseNumbers(value, context, 3, 3, "[x, y, z] or a number");
        return {n[0], n[1], n[2]};
    }
};

engine::Color ParseColor(const json& value, ParseContext& context);

template <>
struct FieldCodec<engine::Color> : PlainCodec<engine::Color> {
    static engine::Color Parse(const json& value, ParseContext& context) {
        return ParseColor(value, context);
    }
};

template <NamedEnum E>
struct FieldCodec<E> : PlainCodec<E> {
    static E Parse(const json& value, ParseContext& context) {
        context.Expect(value, json::value_t::string, "a name");
        const auto name = value.get<std::string>();
        std::string known;
        for (const auto& [candidate, enumerator] : EnumNames<E>::values) {
            if (name == candidate) return enumerator;
            known += (known.empty() ? "" : ", ") + std::string(candidate);
        }
        context.Fail("unknown value \"" + name + "\" (one of " + known + ")");
    }
};

// A reference is kept as its path until every object of the build exists.
struct ObjectPath {
    std::string path;
    std::string where;
};

template <typename T>
struct FieldCodec<engine::Ref<T>> {
    using Parsed = ObjectPath;
    static ObjectPath Parse(const json& value, ParseContext& context) {
        if (value.is_null()) return {};
        context.Expect(value, json::value_t::string, "an object path");
        return {value.get<std::string>(), context.Where()};
    }
    static void Apply(engine::Ref<T>& field, const ObjectPath& parsed, BuildContext& build) {
        if (parsed.path.empty()) return;
        build.Defer([&field, parsed](BuildContext& later) {
            field = later.Resolve<T>(parsed.path, parsed.where);
        });
    }
};

// The asset kinds: their word in messages and their look-up.
template <typename A>
struct AssetKind;
template <>
struct AssetKind<engine::Mesh> {
    static constexpr const char* word = "mesh";
    static constexpr auto lookUp = &ContentAssets::mesh;
};
template <>
struct AssetKind<engine::Material> {
    static constexpr const char* word = "material";
    static constexpr auto lookUp = &ContentAssets::material;
};
template <>
struct AssetKind<engine::AudioClip> {
    static constexpr const char* word = "audio clip";
    static constexpr auto lookUp = &ContentAssets::audioClip;
};

template <typename A>
struct FieldCodec<std::shared_ptr<A>> : PlainCodec<std::shared_ptr<A>> {
    static std::shared_ptr<A> Parse(const json& value, ParseContext& context) {
        context.Expect(value, json::value_t::string, "an asset name");
        const auto name = value.get<std::string>();
        const auto& lookUp = context.assets->*AssetKind<A>::lookUp;
        std::shared_ptr<A> asset = lookUp ? lookUp(name) : nullptr;
        if (!asset)
            context.Fail(std::string("unknown ") + AssetKind<A>::word + " \"" + name + "\"");
        return asset;
    }
};

template <>
struct FieldCodec<std::shared_ptr<const engine::Rig>>
    : PlainCodec<std::shared_ptr<const engine::Rig>> {
    static std::shared_ptr<const engine::Rig> Parse(const json& value, ParseContext& context);
};

template <>
struct FieldCodec<const engine::Template*> : PlainCodec<const engine::Template*> {
    static const engine::Template* Parse(const json& value, ParseContext& context) {
        context.Expect(value, json::value_t::string, "a template name");
        const auto name = value.get<std::string>();
        const engine::Template* found = context.templates->Find(name);
        if (!found) context.Fail("unknown template \"" + name + "\"");
        return found;
    }
};

// Points in the frame of an object (none: the world's).
struct FramedPoints {
    ObjectPath frame;
    std::vector<engine::Vec3> points;
};
FramedPoints ParseFramedPoints(const json& value, ParseContext& context);
void ApplyFramedPoints(std::vector<engine::Vec3>& field, const FramedPoints& parsed,
                       BuildContext& build);

template <typename V>
struct FieldCodec<std::vector<V>> {
    using Element = FieldCodec<V>;
    using Parsed = std::vector<typename Element::Parsed>;
    static Parsed Parse(const json& value, ParseContext& context) {
        context.Expect(value, json::value_t::array, "a list");
        Parsed parsed;
        for (size_t i = 0; i < value.size(); ++i) {
            ParseContext::FieldScope scope(context, i);
            parsed.push_back(Element::Parse(value[i], context));
        }
        return parsed;
    }
    // Sized first, so the elements stay where deferred references will write.
    static void Apply(std::vector<V>& field, const Parsed& parsed, BuildContext& build) {
        field.clear();
        field.resize(parsed.size());
        for (size_t i = 0; i < parsed.size(); ++i) Element::Apply(field[i], parsed[i], build);
    }
};

}  // namespace game
