#include "game/scene/LoadingScreen.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/ui/Sprites.h"
#include "game/art/InterfaceSprites.h"
#include "game/scene/ComponentTypes.h"
#include "game/scene/ContentError.h"
#include "game/scene/ContentLoader.h"
#include "game/scene/SchoolScene.h"

namespace game {
namespace {

using nlohmann::json;

constexpr std::string_view HudFile = "hud.json";
constexpr std::string_view HudName = "HUD";
constexpr std::string_view PanelName = "Loading";

bool Says(const json& object, const char* key, std::string_view value) {
    if (!object.is_object()) return false;
    const auto found = object.find(key);
    return found != object.end() && found->is_string() &&
           found->get_ref<const std::string&>() == value;
}

// The items of `object[key]` that `keep` accepts.
template <typename Keep>
json Kept(const json& object, const char* key, Keep keep) {
    json kept = json::array();
    const auto found = object.find(key);
    if (found == object.end() || !found->is_array()) return kept;
    for (const json& item : *found) {
        if (keep(item)) kept.push_back(item);
    }
    return kept;
}

// The file's JSON with the loader's checks; null when it fails them (the school's own build
// reports the fault).
json Read(const std::filesystem::path& file) {
    try {
        return ContentLoader::Read(file);
    } catch (const ContentError&) {
        return nullptr;
    }
}

// The HUD root with only its canvas and the loading panel, shown; nothing when the file does
// not hold them.
std::optional<json> HudLoadingPanel(const std::filesystem::path& file) {
    const json document = Read(file);
    if (!document.is_object()) return std::nullopt;
    const auto isHud = [](const json& object) { return Says(object, "name", HudName); };
    const auto isPanel = [](const json& object) { return Says(object, "name", PanelName); };
    const auto isCanvas = [](const json& component) { return Says(component, "type", "Canvas"); };
    for (const json& root : Kept(document, "objects", isHud)) {
        json panels = Kept(root, "children", isPanel);
        if (panels.size() != 1) return std::nullopt;
        panels[0]["active"] = true;
        json hud{{"name", HudName},
                 {"components", Kept(root, "components", isCanvas)},
                 {"children", std::move(panels)}};
        return json{{"objects", json::array({std::move(hud)})}};
    }
    return std::nullopt;
}

// Sprites are painted as the panel names them; the art kit registers its own set later.
ContentAssets PaintedSprites() {
    ContentAssets assets;
    std::set<std::string, std::less<>> painted;
    assets.sprite = [painted](std::string_view name) mutable {
        if (painted.contains(name)) return true;
        auto texture = InterfaceSprites::Paint(name);
        if (!texture) return false;
        engine::Sprites::Add(std::string(name), std::move(texture));
        painted.emplace(name);
        return true;
    };
    return assets;
}

}  // namespace

void LoadingScreen::Build(engine::Scene& scene) {
    const std::filesystem::path file = SchoolScene::Find(HudFile);
    const std::optional<json> panel = HudLoadingPanel(file);
    if (!panel) return;
    TemplateLibrary templates;
    ContentLoader loader(ComponentTypes::Standard(), PaintedSprites(), templates);
    try {
        loader.LoadDocument(scene, file.string(), *panel);
    } catch (const ContentError&) {
        // Every object is checked before any is built, so nothing of the panel was made.
    }
}

}  // namespace game
