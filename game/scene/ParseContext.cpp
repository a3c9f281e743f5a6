#include "game/scene/ParseContext.h"

#include "game/scene/ContentError.h"

namespace game {

std::string ParseContext::Where() const {
    std::string where = file;
    if (!object.empty()) where += ": object \"" + object + "\"";
    if (!component.empty()) where += ": component \"" + component + "\"";
    if (!field.empty()) where += ": field \"" + field + "\"";
    return where;
}

void ParseContext::Fail(const std::string& problem) const {
    throw ContentError(Where() + ": " + problem);
}

void ParseContext::Expect(const nlohmann::json& value, nlohmann::json::value_t type,
                          const char* kind) const {
    if (value.type() != type) Fail(std::string("expected ") + kind + ", not " + value.dump());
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

ParseContext::FieldScope::~FieldScope() { context_.field = saved_; }

}  // namespace game
