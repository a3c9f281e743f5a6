/*
 * Turns content JSON into scene objects in two stages: the JSON is first parsed into ObjectSpec
 * recipes, with its keys, types and values checked, and only then are the recipes built into
 * GameObjects. Load and LoadText both go through Parse to LoadDocument, which registers the
 * templates, parses the objects and then runs Build and Fill on them. A ParseContext carries the
 * file, object, component and field for messages while parsing; a BuildContext carries the work
 * that setters put off until its Finish. LoadAll collects those BuildContexts through pending_, so
 * no Finish runs before the last file is built. Templates are kept as closures that run the same
 * Fill on a clone's root.
 */
#include "game/scene/ContentLoader.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/math/Rotation.h"
#include "game/scene/BuildContext.h"
#include "game/scene/ContentError.h"

namespace game {
namespace {

using engine::GameObject;

// Far deeper than any content file nests (the deepest, 17 levels), far shallower than the stack
// a recursive walk of a value may use.
constexpr int MaxNesting = 100;

// True when the lists and objects of `text` nest more than `limit` deep: one pass over the
// brackets outside strings (malformed text is the parser's to report).
bool NestsDeeperThan(std::string_view text, int limit) {
    // The count is checked right after each opening bracket, so with a limit of 100 the 101st
    // unclosed bracket returns true and the rest of the text is not scanned.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so the quote in \" does not end the string and
                // brackets after it are still taken as text.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            // An unmatched closer can take the depth below zero. The parser stops with an error at
            // that same closer, so the lower count does not matter for the brackets after it.
            --depth;
        }
    }
    return false;
}

// Sets everything but the name on an object made for `recipe`, then builds its children.
void Fill(const ObjectSpec& recipe, GameObject& object, BuildContext& build);

// Build and Fill call each other down the tree: an object exists, with its components, before any
// of its children is made. A null parent is passed for a root that names none.
GameObject& Build(const ObjectSpec& recipe, engine::Scene& scene, engine::Transform* parent,
                  BuildContext& build) {
    GameObject& object = scene.CreateObject(recipe.name, parent);
    Fill(recipe, object, build);
    return object;
}

// Takes an object that already exists, which lets a template clone, whose root is made elsewhere,
// share this code with Build.
void Fill(const ObjectSpec& recipe, GameObject& object, BuildContext& build) {
    object.tag = recipe.tag;
    object.layer = recipe.layer;
    auto& transform = object.transform();
    transform.localPosition = recipe.position;
    transform.localRotation = engine::math::Euler(recipe.rotation);
    transform.localScale = recipe.scale;
    for (const auto& component : recipe.components) {
        engine::Component& made = component.type->add(object);
        // Setters run while later components, the children and later objects do not exist yet. One
        // that needs another object must therefore put that work off with build.Defer.
        for (const auto& setter : component.fields) setter(made, build);
        if (!component.enabled) made.SetEnabled(false);
    }
    for (const auto& child : recipe.children) Build(child, object.scene(), &transform, build);
    // Comes last, so the components and the whole subtree are built before the object is switched
    // off.
    if (!recipe.active) object.SetActive(false);
}

// The scope lasts only for the parse, so a failure inside the codec is reported against this key,
// while checks the caller makes afterwards are outside it.
template <typename V>
V ParseKey(const json& value, ParseContext& context, const std::string& key) {
    ParseContext::FieldScope scope(context, key);
    return FieldCodec<V>::Parse(value, context);
}

}  // namespace

// Types and templates are held by reference and must outlive the loader. The closures made in
// AddTemplates refer to the types as well, so the types must also outlive any later cloning.
ContentLoader::ContentLoader(const ComponentTypes& types, ContentAssets assets,
                             TemplateLibrary& templates)
    : types_(types), assets_(std::move(assets)), templates_(templates) {}

std::vector<GameObject*> ContentLoader::Load(engine::Scene& scene,
                                             const std::filesystem::path& file) {
    return LoadDocument(scene, file.string(), Read(file));
}

std::vector<GameObject*> ContentLoader::LoadText(engine::Scene& scene, const std::string& fileName,
                                                 std::string_view text) {
    return LoadDocument(scene, fileName, Parse(fileName, text));
}

json ContentLoader::Read(const std::filesystem::path& file) {
    // Binary mode hands the parser the file's bytes unchanged, so the byte position in a parse
    // error matches the file on disk.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(file.string(), text.str());
}

json ContentLoader::Parse(const std::string& fileName, std::string_view text) {
    ParseContext context;
    context.file = fileName;
    // Messages and copies walk a value recursively: nesting deeper than any content needs is
    // refused before parsing, before it can exhaust the stack. (A check in the parser's
    // callback costs time in the square of an object's siblings.)
    if (NestsDeeperThan(text, MaxNesting)) {
        context.Fail("malformed JSON: nested deeper than " + std::to_string(MaxNesting) + " levels");
    }
    json document;
    try {
        // A key repeated within one JSON object raises no error here: the parser keeps the last
        // value, and the code below sees the key once.
        document = json::parse(text);
    } catch (const json::parse_error& e) {
        context.Fail("malformed JSON at byte " + std::to_string(e.byte) + ": " + e.what());
    } catch (const json::out_of_range& e) {
        // A number too large for a double.
        context.Fail(std::string("malformed JSON: ") + e.what());
    }
    return document;
}

// Templates are registered and all recipes parsed before the first object is created, so a mistake
// in the JSON's form stops the load with nothing from this document in the scene. Templates added
// before the failure stay in the library.
std::vector<GameObject*> ContentLoader::LoadDocument(engine::Scene& scene,
                                                     const std::string& fileName,
                                                     const json& document) {
    ParseContext context;
    context.file = fileName;
    context.assets = &assets_;
    context.templates = &templates_;
    context.Expect(document, json::value_t::object, "an object of \"templates\" and \"objects\"");

    const json* objects = nullptr;
    // The JSON object is walked in sorted key order, so "objects" comes before "templates"
    // wherever they stand in the file. The objects are only remembered here and parsed after the
    // loop, when this file's templates are known.
    for (const auto& [key, value] : document.items()) {
        if (key == "templates") {
            AddTemplates(value, context);
        } else if (key == "objects") {
            context.Expect(value, json::value_t::array, "a list of \"objects\"");
            objects = &value;
        } else {
            context.Fail("unknown key \"" + key + "\" (\"templates\" or \"objects\")");
        }
    }

    // Every object is checked before any is built.
    std::vector<ObjectSpec> recipes;
    if (objects) {
        for (const json& object : *objects)
            recipes.push_back(ParseObject(object, context, "", nullptr));
    }
    // Lives on the heap because under LoadAll it outlasts this call, and the deferred work still
    // needs it.
    auto build = std::make_unique<BuildContext>(fileName, scene, types_.bindings());
    std::vector<GameObject*> roots;
    for (const auto& recipe : recipes) {
        engine::Transform* parent = nullptr;
        // The parent is looked up at once, not deferred, because CreateObject needs it. With roots
        // A and then B, B may say "parent": "A"; in the other order A does not exist yet when B is
        // built.
        if (!recipe.parent.empty()) {
            parent = build->Resolve<engine::Transform>(
                recipe.parent, fileName + ": object \"" + recipe.name + "\": field \"parent\"");
        }
        roots.push_back(&Build(recipe, scene, parent, *build));
    }
    if (pending_) {
        pending_->push_back(std::move(build));
    } else {
        build->Finish();
    }
    return roots;
}

std::vector<GameObject*> ContentLoader::LoadAll(engine::Scene& scene,
                                                const std::vector<std::filesystem::path>& files) {
    std::vector<std::unique_ptr<BuildContext>> pending;
    pending_ = &pending;
    // A file that fails to load leaves the loader as it found it.
    struct Done {
        // If a file throws, this clears pending_ during unwinding. Otherwise it would keep
        // pointing at the destroyed local vector, and the next Load would push into it.
        ContentLoader& loader;
        ~Done() { loader.pending_ = nullptr; }
    } done{*this};
    std::vector<GameObject*> roots;
    for (const auto& file : files) {
        const auto made = Load(scene, file);
        roots.insert(roots.end(), made.begin(), made.end());
    }
    // Cleared before the loop, so a Load started from within a Finish would finish by itself
    // instead of growing the vector being walked.
    pending_ = nullptr;
    for (const auto& build : pending) build->Finish();
    return roots;
}

void ContentLoader::AddTemplates(const json& templates, ParseContext& context) {
    context.Expect(templates, json::value_t::object, "an object of templates by name");
    // Names first, so templates may name each other in either order.
    std::vector<std::pair<engine::Template*, const json*>> added;
    for (const auto& [name, recipe] : templates.items()) {
        engine::Template* entry = templates_.Add(name);
        // Keys are already unique within one file, so a clash here is with a template the library
        // held before this call.
        if (!entry) context.Fail("template \"" + name + "\" is defined twice");
        added.emplace_back(entry, &recipe);
    }
    for (const auto& [entry, recipe] : added) {
        // Parsing now makes a faulty template fail the load rather than its first clone. The
        // shared pointer lets copies of the closure use one recipe.
        auto parsed =
            std::make_shared<const ObjectSpec>(ParseObject(*recipe, context, "", &entry->name));
        // The file name is captured by value because the context is gone when a clone is made. The
        // loader itself is not captured, so clones do not depend on it.
        entry->build = [parsed, file = context.file, &types = types_](GameObject& root) {
            // Each clone gets its own BuildContext based at its root, so the same path in two
            // clones leads to each clone's own object.
            BuildContext build(file, root, types.bindings());
            Fill(*parsed, root, build);
            build.Finish();
        };
    }
}

// Calls itself for children. An empty parentPath marks a root, and a non-null templateName marks a
// template's root, which takes that name and may not give one.
ObjectSpec ContentLoader::ParseObject(const json& object, ParseContext& context,
                                      const std::string& parentPath,
                                      const std::string* templateName) {
    context.Expect(object, json::value_t::object, "an object");
    ObjectSpec recipe;
    const auto name = object.find("name");
    if (templateName) {
        if (name != object.end()) context.Fail("a template's root takes the template's name");
        recipe.name = *templateName;
    } else {
        if (name == object.end()) context.Fail("an object needs a \"name\": " + ParseContext::Shown(object));
        recipe.name = ParseKey<std::string>(*name, context, "name");
    }
    const std::string saved = context.object;
    // The path used in messages and bindings: a child "Door1" parsed under "School/Corridor"
    // becomes "School/Corridor/Door1". The saved value is put back at the end, so the next sibling
    // starts from the parent's path again.
    context.object = parentPath.empty() ? recipe.name : parentPath + "/" + recipe.name;
    const json* rect = nullptr;
    const json* components = nullptr;
    const json* children = nullptr;
    for (const auto& [key, value] : object.items()) {
        if (key == "name") continue;
        // In a child or a template's root this test fails, and "parent" falls through to the
        // unknown key error.
        if (key == "parent" && parentPath.empty() && !templateName) {
            recipe.parent = ParseKey<std::string>(value, context, key);
        } else if (key == "tag") {
            recipe.tag = ParseKey<std::string>(value, context, key);
        } else if (key == "layer") {
            recipe.layer = ParseKey<int>(value, context, key);
            if (recipe.layer < 0 || recipe.layer > 31)
                context.Fail("layer " + ParseContext::Shown(value) + " is not 0..31");
        } else if (key == "active") {
            recipe.active = ParseKey<bool>(value, context, key);
        } else if (key == "position") {
            recipe.position = ParseKey<engine::Vec3>(value, context, key);
        } else if (key == "rotation") {
            recipe.rotation = ParseKey<engine::Vec3>(value, context, key);
        } else if (key == "scale") {
            recipe.scale = ParseKey<engine::Vec3>(value, context, key);
        } else if (key == "rect") {
            rect = &value;
        } else if (key == "components") {
            context.Expect(value, json::value_t::array, "a list of \"components\"");
            components = &value;
        } else if (key == "children") {
            context.Expect(value, json::value_t::array, "a list of \"children\"");
            children = &value;
        } else {
            context.Fail("unknown key \"" + key + "\"");
        }
    }
    // Rect, components and children were only noted in the loop, so their order here is fixed
    // whatever the key order: RectTransform first, then the listed components, then the children.
    if (rect) recipe.components.push_back(ParseRect(*rect, context));
    if (components) {
        for (const json& component : *components)
            recipe.components.push_back(ParseComponent(component, context));
    }
    if (children) {
        for (const json& child : *children) {
            // Passes context.object by reference, so inside the call parentPath changes along with
            // it once the child's path is set. After that point parentPath may only be tested for
            // being empty.
            recipe.children.push_back(ParseObject(child, context, context.object, nullptr));
        }
    }
    context.object = saved;
    return recipe;
}

ObjectSpec::ComponentSpec ContentLoader::ParseComponent(const json& component,
                                                        ParseContext& context) {
    context.Expect(component, json::value_t::object, "a component {\"type\": ...}");
    const auto type = component.find("type");
    if (type == component.end() || !type->is_string()) {
        context.Fail("a component needs a string \"type\": " + ParseContext::Shown(component));
    }
    const std::string typeName = type->get<std::string>();
    ObjectSpec::ComponentSpec recipe;
    recipe.type = types_.Find(typeName);
    if (!recipe.type) context.Fail("unknown component type \"" + typeName + "\"");
    // Set only once the type is known, so the unknown type error above names the object but no
    // component.
    context.component = typeName;
    for (const auto& [key, value] : component.items()) {
        if (key == "type") continue;
        if (key == "enabled") {
            recipe.enabled = ParseKey<bool>(value, context, key);
            continue;
        }
        ParseContext::FieldScope scope(context, key);
        auto setter = recipe.type->compileField(key, value, context);
        if (!setter) {
            // The message quotes the key itself, so the field is cleared to keep it from being
            // named twice.
            context.field.clear();
            context.Fail("unknown field \"" + key + "\"");
        }
        // Fill later runs the setters in this order, which is the sorted order of the keys and not
        // the order written in the file.
        recipe.fields.push_back(std::move(*setter));
    }
    context.component.clear();
    return recipe;
}

// Works on a copy with the type added: {"size": [100, 40]} is parsed as {"size": [100, 40],
// "type": "RectTransform"}. A "type" written inside the rect is overwritten, and errors name
// RectTransform as the component.
ObjectSpec::ComponentSpec ContentLoader::ParseRect(const json& rect, ParseContext& context) {
    context.Expect(rect, json::value_t::object, "a \"rect\" object");
    json component = rect;
    component["type"] = "RectTransform";
    return ParseComponent(component, context);
}

}  // namespace game
