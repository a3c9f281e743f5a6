#pragma once
// ContentLoader: builds scene objects and templates from the content's JSON files.
//
// A file is one JSON object with up to two keys:
//     {"templates": {"Student": {object}, ...}, "objects": [{object}, ...]}
// An object:
//     {"name": "Door1", "tag": "Class1", "layer": 0, "active": true,
//      "position": [x, y, z], "rotation": [pitch, yaw, roll], "scale": [x, y, z] or s,
//      "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//               "position": [x, y], "size": [w, h]},
//      "components": [{"type": "EntryPoints", "auraParticle": "School/Door1/Glow"}, ...],
//      "children": [{object}, ...]}
// A root of a file may say "parent": "HUD/Canvas" to be built inside an object made before it
// (by an earlier file or an earlier root), so each activity's content can live in its own file.
// Only "name" is required (a template's root takes the template's name instead); the pose is
// local to the parent. "rect" is short for a RectTransform component listed first. A component
// names its class ("type", see ComponentTypes) and may say "enabled": false; its other keys are
// the class's fields (FieldTable.h, FieldCodec.h for the value forms); the fields left out
// keep the class's own defaults (Image's `type` is "imageType", since "type" names the
// class). A Button's "onClick" and a Toggle's "onValueChanged" name
// the operations they call (engine/ui/BindingTable.h), found as registered services.
//
// Object paths ("School/Corridor/Door1") start at a root of the scene, so a file may refer to
// its own objects, defined before or after, and to those of files loaded earlier; files loaded
// together by LoadAll may also refer to those of the files after them (a "parent" still needs
// an earlier one). Inside a template they start at the template's root, named after the
// template.
//
// Errors. Anything wrong (malformed JSON, an unknown key, class, field, asset or template, a
// wrong value, a path that leads nowhere, a bad binding) stops loading with a ContentError of
// one line naming the file and the object, component and field. A template's references and
// bindings are resolved at each clone, where a failure is logged instead and the field stays
// empty.
//
// Use. Load inside a scene builder, so no creation step runs before every field is set:
//     scene.Load([&](engine::Scene& s) { loader.Load(s, "content/school.json"); });
// Templates go into the library given; it must outlive every object that names one.
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "game/scene/BuildContext.h"
#include "game/scene/ComponentTypes.h"
#include "game/scene/ContentAssets.h"
#include "game/scene/ObjectSpec.h"
#include "game/scene/ParseContext.h"
#include "game/scene/TemplateLibrary.h"

namespace game {

class ContentLoader {
public:
    ContentLoader(const ComponentTypes& types, ContentAssets assets, TemplateLibrary& templates);

    // Reads `file` and builds it; the path as given names the file in messages. Returns the
    // roots made, in file order.
    std::vector<engine::GameObject*> Load(engine::Scene& scene, const std::filesystem::path& file);
    // The same for content already in memory; `fileName` names it in messages.
    std::vector<engine::GameObject*> LoadText(engine::Scene& scene, const std::string& fileName,
                                              std::string_view text);
    // The same for content already parsed (by Read, say, and then cut down).
    std::vector<engine::GameObject*> LoadDocument(engine::Scene& scene, const std::string& fileName,
                                                  const nlohmann::json& document);
    // A content file's JSON, with the loader's own checks: a file that cannot be read, is
    // malformed or nests too deep ends in a ContentError naming it.
    static nlohmann::json Read(const std::filesystem::path& file);
    static nlohmann::json Parse(const std::string& fileName, std::string_view text);
    // Loads `files` in order and resolves their references once all are built, so two files
    // may refer to each other's objects.
    std::vector<engine::GameObject*> LoadAll(engine::Scene& scene,
                                             const std::vector<std::filesystem::path>& files);

private:
    void AddTemplates(const nlohmann::json& templates, ParseContext& context);
    ObjectSpec ParseObject(const nlohmann::json& object, ParseContext& context,
                           const std::string& parentPath, const std::string* templateName);
    ObjectSpec::ComponentSpec ParseComponent(const nlohmann::json& component,
                                             ParseContext& context);
    ObjectSpec::ComponentSpec ParseRect(const nlohmann::json& rect, ParseContext& context);

    const ComponentTypes& types_;
    ContentAssets assets_;
    TemplateLibrary& templates_;
    // While LoadAll runs: the builds whose references wait for the last file.
    std::vector<std::unique_ptr<BuildContext>>* pending_ = nullptr;
};

}  // namespace game
