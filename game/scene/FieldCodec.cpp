/*
 * Turns JSON values from content into numbers, colours, point lists and rigs, and reports anything
 * malformed through the ParseContext. Parsing happens while content is read, so bad input fails
 * before a field is touched. Plain values are finished at that stage. Points given in an object's
 * frame take a second step: they are stored as written, then converted by a deferred call once
 * that object can be resolved.
 */
#include "game/scene/FieldCodec.h"

#include <cstdlib>

#include "engine/core/Transform.h"

namespace game {

// The result has four slots, so `most` must not exceed 4. Slots the input leaves out keep their
// defaults, and the last default is 1: a colour [0.2, 0.4, 0.6] comes back with alpha 1.
std::array<float, 4> ParseNumbers(const json& value, ParseContext& context, size_t least,
                                  size_t most, const char* kind) {
    const bool shaped = value.is_array() && value.size() >= least && value.size() <= most;
    // Fail does not return, which keeps the loop below from writing past the array on an oversized
    // list.
    if (!shaped) context.Fail(std::string("expected ") + kind + ", not " + ParseContext::Shown(value));
    std::array<float, 4> numbers{0.0f, 0.0f, 0.0f, 1.0f};
    for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) {
            context.Fail(std::string("expected ") + kind + ", not " + ParseContext::Shown(value));
        }
        numbers[i] = context.Float(value[i], kind);
    }
    return numbers;
}

namespace {

// "#RRGGBB" or "#RRGGBBAA" as 0..1 channels, or false when the text is not that.
bool ParseHexColor(const std::string& text, engine::Color& color) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    for (size_t i = 1; i < text.size(); ++i) {
        // strtol stops quietly at the first bad character and accepts signs and spaces, so every
        // digit is checked beforehand.
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    color.a = 1.0f;
    // Seven characters give channels 0 to 2 and leave alpha at 1; nine also give channel 3. In
    // "#FF8000" the second pair, "80", is 128, stored as 128/255, about 0.502.
    for (size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
        const std::string pair = text.substr(1 + channel * 2, 2);
        color[static_cast<int>(channel)] =
            static_cast<float>(std::strtol(pair.c_str(), nullptr, 16)) / 255.0f;
    }
    return true;
}

}  // namespace

engine::Color ParseColor(const json& value, ParseContext& context) {
    const char* kind = "\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]";
    engine::Color color{1.0f};
    if (value.is_string()) {
        if (!ParseHexColor(value.get<std::string>(), color)) {
            context.Fail(std::string("expected ") + kind + ", not " + ParseContext::Shown(value));
        }
        return color;
    }
    const auto n = ParseNumbers(value, context, 3, 4, kind);
    return {n[0], n[1], n[2], n[3]};
}

FramedPoints ParseFramedPoints(const json& value, ParseContext& context) {
    // A bare list has an empty frame path, which ApplyFramedPoints takes as world points.
    if (!value.is_object()) return {{}, FieldCodec<std::vector<engine::Vec3>>::Parse(value, context)};
    FramedPoints parsed;
    bool hasPoints = false;
    for (const auto& [key, part] : value.items()) {
        ParseContext::FieldScope scope(context, "." + key);
        if (key == "in") {
            parsed.frame = FieldCodec<engine::Ref<engine::Transform>>::Parse(part, context);
        } else if (key == "points") {
            parsed.points = FieldCodec<std::vector<engine::Vec3>>::Parse(part, context);
            // Tracked apart from the list itself, so an empty "points" list is accepted while a
            // missing key fails.
            hasPoints = true;
        } else {
            context.Fail("unknown key \"" + key + "\" (points have \"in\" and \"points\")");
        }
    }
    if (!hasPoints) context.Fail("expected \"points\"");
    return parsed;
}

void ApplyFramedPoints(std::vector<engine::Vec3>& field, const FramedPoints& parsed,
                       BuildContext& build) {
    field = parsed.points;
    if (parsed.frame.path.empty()) return;
    // Captures `field` by reference, so its owner must stay in place until the deferred call runs;
    // `parsed` is copied and may go sooner. The points are converted in place, so this must run
    // once per assignment. With an unresolved frame they stay as written.
    build.Defer([&field, parsed](BuildContext& later) {
        const auto* frame = later.Resolve<engine::Transform>(parsed.frame.path, parsed.frame.where);
        if (!frame) return;
        for (engine::Vec3& point : field) point = frame->TransformPoint(point);
    });
}

std::shared_ptr<const engine::Rig> FieldCodec<std::shared_ptr<const engine::Rig>>::Parse(
    const json& value, ParseContext& context) {
    std::string name;
    std::string bonePrefix;
    if (value.is_object()) {
        for (const auto& [key, part] : value.items()) {
            if (key == "rig") {
                name = FieldCodec<std::string>::Parse(part, context);
            } else if (key == "bonePrefix") {
                bonePrefix = FieldCodec<std::string>::Parse(part, context);
            } else {
                context.Fail("unknown key \"" + key + "\" (a rig has \"rig\" and \"bonePrefix\")");
            }
        }
    } else {
        context.Expect(value, json::value_t::string, "a rig name or {\"rig\", \"bonePrefix\"}");
        name = value.get<std::string>();
    }
    const auto& lookUp = context.assets->rig;
    // An unset look-up is treated like an unknown name, since calling an empty std::function would
    // throw.
    std::shared_ptr<const engine::Rig> rig = lookUp ? lookUp(name, bonePrefix) : nullptr;
    if (!rig) context.Fail("unknown rig \"" + name + "\"");
    return rig;
}

}  // namespace game
