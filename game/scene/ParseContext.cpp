/*
 * Keeps the reading position as text, from which Where builds the prefix of each error. Expect and
 * Float go through Fail, which throws, so code after them can rely on the value. FieldScope
 * lengthens the position for nested values.
 */
#include "game/scene/ParseContext.h"

#include <cmath>

#include "engine/core/Excerpt.h"
#include "game/scene/ContentError.h"

namespace game {

std::string ParseContext::Where() const {
    std::string where = file;
    if (!object.empty()) where += ": object \"" + engine::Excerpt(object) + "\"";
    if (!component.empty()) where += ": component \"" + engine::Excerpt(component) + "\"";
    if (!field.empty()) where += ": field \"" + engine::Excerpt(field) + "\"";
    return where;
}

void ParseContext::Fail(const std::string& problem) const {
    throw ContentError(Where() + ": " + problem);
}

// The match is exact: the JSON library types numbers as signed, unsigned or floating, so a parsed
// 3 is unsigned and fails against number_integer.
void ParseContext::Expect(const nlohmann::json& value, nlohmann::json::value_t type,
                          const char* kind) const {
    if (value.type() != type) Fail(std::string("expected ") + kind + ", not " + Shown(value));
}

std::string ParseContext::Shown(const nlohmann::json& value) {
    return engine::Excerpt(value.dump());
}

float ParseContext::Float(const nlohmann::json& value, const char* kind) const {
    if (!value.is_number()) Fail(std::string("expected ") + kind + ", not " + Shown(value));
    const float number = value.get<float>();
    // 1e39 is a valid JSON number but turns infinite as a float, so it stops here.
    if (!std::isfinite(number)) Fail(Shown(value) + " is beyond what a float holds");
    return number;
}

ParseContext::FieldScope::FieldScope(ParseContext& context, const std::string& suffix)
    : context_(context), saved_(context.field) {
    context_.field += suffix;
}

ParseContext::FieldScope::FieldScope(ParseContext& context, size_t index)
    : context_(context), saved_(context.field) {
    // Appended piece by piece: GCC 12 warns falsely on "[" + std::string.
    context_.field += '[';
    context_.field += std::to_string(index);
    context_.field += ']';
}

// Puts back the whole saved text, so nested scopes must end in reverse order. When Fail throws,
// its message is already composed before this runs.
ParseContext::FieldScope::~FieldScope() { context_.field = saved_; }

}  // namespace game
