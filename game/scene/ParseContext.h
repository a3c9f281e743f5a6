#pragma once
// ParseContext: where the loader is reading (file, object, component, field), for the one
// line of a ContentError, and what turning values into fields needs (assets, templates).
#include <nlohmann/json.hpp>
#include <string>

#include "game/scene/ContentAssets.h"
#include "game/scene/TemplateLibrary.h"

namespace game {

class ParseContext {
public:
    std::string file;
    // The object's path from its root ("School/Corridor/Door1"); empty outside objects.
    std::string object;
    std::string component;
    // The field, with list positions and nested fields ("classRooms[0].classroomTranform").
    std::string field;
    const ContentAssets* assets = nullptr;
    const TemplateLibrary* templates = nullptr;

    // "content/school.json: object \"School/Door1\": component \"EntryPoints\": field \"x\"",
    // as far as it is known.
    std::string Where() const;
    [[noreturn]] void Fail(const std::string& problem) const;
    // A content value as an error quotes it: its JSON, cut to a readable length.
    static std::string Shown(const nlohmann::json& value);
    // Fails unless `value` is of the JSON type `kind` names ("a string", "an object", ...).
    void Expect(const nlohmann::json& value, nlohmann::json::value_t type, const char* kind) const;
    // The number as a float; fails unless it is a number a float holds (not inf, not NaN).
    float Float(const nlohmann::json& value, const char* kind) const;

    // Appends to `field` (".name" or "[3]") while alive.
    class FieldScope {
    public:
        FieldScope(ParseContext& context, const std::string& suffix);
        // A list's element: "[index]".
        FieldScope(ParseContext& context, size_t index);
        ~FieldScope();
        FieldScope(const FieldScope&) = delete;
        FieldScope& operator=(const FieldScope&) = delete;

    private:
        ParseContext& context_;
        std::string saved_;
    };
};

}  // namespace game
