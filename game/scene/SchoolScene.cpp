#include "game/scene/SchoolScene.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Sprites.h"
#include "game/art/ArtKit.h"
#include "game/art/Palette.h"
#include "game/art/SignPictures.h"
#include "game/scene/ComponentTypes.h"
#include "game/scene/ContentLoader.h"
#include "game/scene/SolidScenery.h"
#include "game/scene/TemplateLibrary.h"

namespace game {
namespace {

using engine::Material;
using MaterialMap = std::map<std::string, std::shared_ptr<Material>, std::less<>>;
using ClipMap = std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>>;

// The floor gives back a warm light; the ceiling takes out that warmth, channel by channel.
constexpr engine::Vec3 CeilingGain{2.4f, 2.66f, 2.79f};
constexpr engine::Vec3 LampGain{3.14f, 3.49f, 3.75f};
constexpr engine::Vec3 WindowGain{1.09f, 1.09f, 1.09f};

engine::Color Lit(const engine::Color& color, const engine::Vec3& gain) {
    return {color.r * gain.x, color.g * gain.y, color.b * gain.z, color.a};
}

// The rooms' trims and props, by the names the content paints them with.
const std::pair<const char*, engine::Color> Decor[] = {
    {"windowFrame", Palette::windowFrame}, {"wallCreamLow", Palette::wallCreamLow},
    {"wallPeachLow", Palette::wallPeachLow}, {"wallSageLow", Palette::wallSageLow},
    {"wallSkyLow", Palette::wallSkyLow},     {"sunlight", Palette::sunlight},
    {"terracotta", Palette::terracotta},     {"locker", Palette::locker},
    {"lockerDark", Palette::lockerDark},     {"cork", Palette::cork},
    {"mapSea", Palette::mapSea},             {"posterRed", Palette::posterRed},
    {"posterBlue", Palette::posterBlue},     {"posterGold", Palette::posterGold},
    {"flaskGreen", Palette::flaskGreen},
    {"flaskBlue", Palette::flaskBlue},       {"flaskRed", Palette::flaskRed},
    {"gold", Palette::gold},                 {"ink", Palette::ink}};

// One shared material per colour, so everything painted alike is drawn together.
const MaterialMap& Materials(const ArtKit& kit) {
    static const MaterialMap materials = [&kit] {
        MaterialMap made;
        const auto paint = [&made](const std::string& name, const engine::Color& color) {
            made.emplace(name, std::make_shared<Material>(name, color));
        };
        paint("wallCream", Palette::wallCream);
        paint("wallPeach", Palette::wallPeach);
        paint("wallSage", Palette::wallSage);
        paint("wallSky", Palette::wallSky);
        paint("skirting", Palette::skirting);
        // For meshes whose colours are their own (the floors).
        paint("painted", engine::Color{1.0f});
        // Faces turned down get only the light the floor gives back: the ceiling is painted
        // up to read pale, and the lamps up to read lit, whatever the sun does.
        // The corridor's long floor stays plain: a patterned one cost its view a tenth.
        paint("floorCorridor", Palette::floorCorridor);
        paint("ceiling", Lit(Palette::ceiling, CeilingGain));
        paint("lamp", Lit(Palette::lamp, LampGain));
        paint("window", Lit(Palette::window, WindowGain));
        for (const auto& [name, color] : Decor) paint(name, color);
        paint("doorWood", Palette::doorWood);
        paint("woodLight", Palette::woodLight);
        paint("woodDark", Palette::woodDark);
        paint("metal", Palette::metal);
        paint("chalkboard", Palette::chalkboard);
        paint("chalk", Palette::chalk);
        paint("marker", Palette::marker);
        paint("paper", Palette::paper);
        paint("plant", Palette::plant);
        paint("glow", Palette::glow);
        paint("ink", Palette::ink);
        paint("bagTrim", Palette::bagTrim);
        for (size_t i = 0; i < Palette::bagColors.size(); ++i) {
            paint("bag" + std::to_string(i + 1), Palette::bagColors[i]);
        }
        for (const auto& face : kit.faces().all()) made.emplace(face->name, face);
        for (const auto& sign : SignPictures::Materials()) made.emplace(sign->name, sign);
        for (const auto& clothing : kit.clothes()) made.emplace(clothing->name, clothing);
        // Wiped chalk shows the plain board behind.
        for (const int teacher : {ArtKit::femaleTeacherIndex, ArtKit::maleTeacherIndex}) {
            for (const auto& board : kit.blackboards(teacher)) {
                board->transparent = true;
                made.emplace(board->name, board);
            }
        }
        // The board before a teacher is chosen: each board erases its own copy of the picture.
        made.emplace("boardDefault", kit.blackboards(ArtKit::femaleTeacherIndex).front());
        return made;
    }();
    return materials;
}

const ClipMap& Clips(const SoundSet& sounds) {
    static const ClipMap clips = [&sounds] {
        ClipMap made{{"buttonSound", sounds.buttonSound},
                     {"characterSelectionSound", sounds.characterSelectionSound},
                     {"purchaseSound", sounds.purchaseSound},
                     {"noCashSound", sounds.noCashSound},
                     {"levelCompleteSound", sounds.levelCompleteSound},
                     {"cashAddSound", sounds.cashAddSound},
                     {"checkingSound", sounds.checkingSound},
                     {"correctMarkSound", sounds.correctMarkSound},
                     {"badMarkingSound", sounds.badMarkingSound},
                     {"stunedGunSfx", sounds.stunedGunSfx},
                     {"walkingSound", sounds.walkingSound},
                     {"pointOutSound", sounds.pointOutSound},
                     {"boardEraseSfx", sounds.boardEraseSfx},
                     {"bellSound", sounds.bellSound},
                     {"mainmenuBGMusic", sounds.mainmenuBGMusic}};
        for (size_t i = 0; i < sounds.activityMusicList.size(); ++i) {
            made.emplace("activityMusic" + std::to_string(i + 1), sounds.activityMusicList[i]);
        }
        return made;
    }();
    return clips;
}

template <typename Map>
typename Map::mapped_type Lookup(const Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : found->second;
}

// The teachers' rigs by name ("femaleTeacher", "maleTeacher") and the students' ("student"),
// one per bone prefix, made on first use and then shared.
std::shared_ptr<const engine::Rig> RigNamed(const ArtKit& kit, std::string_view name,
                                            std::string_view bonePrefix) {
    if (name == "student") return bonePrefix.empty() ? kit.studentRig() : nullptr;
    int teacher = -1;
    if (name == "femaleTeacher") teacher = ArtKit::femaleTeacherIndex;
    if (name == "maleTeacher") teacher = ArtKit::maleTeacherIndex;
    if (teacher < 0) return nullptr;
    if (bonePrefix.empty()) return kit.teacherRig(teacher);
    static std::map<std::pair<int, std::string>, std::shared_ptr<const engine::Rig>> made;
    auto& rig = made[{teacher, std::string(bonePrefix)}];
    if (!rig) rig = kit.MakeTeacherRig(teacher, bonePrefix);
    return rig;
}

// The templates of the scene in play; emptied only when the next school is built.
TemplateLibrary& Templates() {
    static TemplateLibrary templates;
    return templates;
}

}  // namespace

ContentAssets SchoolScene::Assets() {
    const ArtKit& kit = ArtKit::Get();
    const MeshSet& m = kit.meshes();
    using Mesh = std::shared_ptr<engine::Mesh>;
    const std::map<std::string, Mesh, std::less<>> meshes{
        {"box", m.box},           {"roundedBox", m.roundedBox}, {"cylinder", m.cylinder},
        {"sphere", m.sphere},     {"capsule", m.capsule},       {"quad", m.quad},
        {"chair", m.chair},       {"desk", m.desk},             {"teacherDesk", m.teacherDesk},
        {"schoolBag", m.schoolBag}, {"handBubble", m.handBubble},
        {"floorPlanks", m.floorPlanks}, {"floorTiles", m.floorTiles}, {"floorLino", m.floorLino}};
    ContentAssets assets;
    assets.mesh = [meshes](std::string_view name) { return Lookup(meshes, name); };
    assets.material = [&kit](std::string_view name) { return Lookup(Materials(kit), name); };
    assets.audioClip = [&kit](std::string_view name) { return Lookup(Clips(kit.sounds()), name); };
    assets.sprite = [](std::string_view name) { return engine::Sprites::Contains(name); };
    assets.rig = [&kit](std::string_view name, std::string_view bonePrefix) {
        return RigNamed(kit, name, bonePrefix);
    };
    return assets;
}

std::filesystem::path SchoolScene::ContentFolder() {
    const std::filesystem::path working("content");
    std::error_code error;
    return std::filesystem::is_regular_file(working / "school.json", error)
               ? working
               : std::filesystem::path(QM_CONTENT_DIR);
}

std::filesystem::path SchoolScene::Find(std::string_view name) { return ContentFolder() / name; }

void SchoolScene::Build(engine::Scene& scene) {
    ArtKit::Get().RegisterSprites();
    Templates().Clear();
    ContentLoader loader(ComponentTypes::Standard(), Assets(), Templates());
    // In this order: a file may build inside the objects of the files before it.
    static constexpr std::string_view files[] = {
        "school.json", "hud.json",  "avatar.json",    "teacher.json", "shop.json",
        "exam.json",   "classroom.json", "hallway.json", "worksheet.json"};
    const std::filesystem::path folder = ContentFolder();
    engine::Log::Info("Content from " + folder.string());
    std::vector<std::filesystem::path> found;
    for (const std::string_view name : files) found.push_back(folder / name);
    // The avatar names the classroom's boards, which name the avatar's camera.
    loader.LoadAll(scene, found);
    for (engine::Transform* root : scene.roots()) {
        if (root->gameObject().name == "School") SolidScenery::Add(root->gameObject());
    }
}

}  // namespace game
