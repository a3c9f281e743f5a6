/*
 * Builds a fixed scene in code, without content files: camera and sun first, then the room, the
 * teacher with the glow, the panel and the music. Build fetches the art kit once and hands its
 * meshes, rig and faces to the helpers. Room pieces go through Piece, which places one mesh with
 * one material.
 */
#include "game/scene/Showroom.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Rotation.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/ArtKit.h"
#include "game/art/HumanoidFigure.h"
#include "game/art/Palette.h"

namespace game {
namespace {

using namespace engine;

// Makes a new material at each call, so a colour shared by several pieces must be painted once and
// passed around, as BuildRoom does.
std::shared_ptr<Material> Paint(const char* name, const Color& color) {
    return std::make_shared<Material>(name, color);
}

// The object is placed at the scene's root, so position is in world space; yaw is in degrees.
GameObject& Piece(Scene& scene, const char* name, const std::shared_ptr<Mesh>& mesh,
                  const std::shared_ptr<Material>& material, const Vec3& position,
                  const Vec3& scale = Vec3(1.0f), float yaw = 0.0f) {
    GameObject& object = scene.CreateObject(name);
    object.AddComponent<MeshRenderer>(mesh, std::vector{material});
    object.transform().localPosition = position;
    object.transform().localRotation = math::Euler(0.0f, yaw, 0.0f);
    object.transform().localScale = scale;
    return object;
}

// A classroom corner: floor, two walls, a chalkboard, desks with chairs.
void BuildRoom(Scene& scene, const MeshSet& meshes) {
    const auto floor = Paint("Floor", Palette::floorWood);
    const auto wall = Paint("Wall", Palette::wallCream);
    const auto sideWall = Paint("Side wall", Palette::wallSage);
    const auto board = Paint("Chalkboard", Palette::chalkboard);
    const auto wood = Paint("Wood", Palette::woodLight);
    const auto frame = Paint("Frame", Palette::woodDark);
    // Centred at -0.1 and 0.2 thick, a unit box has its top at y = 0, where desks, chairs and
    // teacher stand.
    Piece(scene, "Floor", meshes.box, floor, {0, -0.1f, 4}, {14, 0.2f, 14});
    Piece(scene, "Back wall", meshes.box, wall, {0, 2, 10}, {14, 4, 0.2f});
    Piece(scene, "Left wall", meshes.box, sideWall, {-7, 2, 4}, {0.2f, 4, 14});
    // Depths are staggered so that no faces coincide: with unit boxes the wall's front is at z =
    // 9.9, the frame's at 9.83 and the board's at 9.795. The frame is 0.2 larger each way, which
    // leaves a border of 0.1 around the board.
    Piece(scene, "Board frame", meshes.box, frame, {0, 2.0f, 9.86f}, {5.2f, 2.2f, 0.06f});
    Piece(scene, "Board", meshes.box, board, {0, 2.0f, 9.82f}, {5.0f, 2.0f, 0.05f});
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Columns fall at x = -3, 0 and 3, rows at z = 5.5 and 3.0. Each chair sits 0.7 nearer
            // the camera than its desk, so the first row's chairs are at z = 4.8.
            const Vec3 at{-3.0f + 3.0f * column, 0.0f, 5.5f - 2.5f * row};
            Piece(scene, "Desk", meshes.desk, wood, at);
            Piece(scene, "Chair", meshes.chair, wood, at + Vec3(0, 0, -0.7f), Vec3(1.0f), 180.0f);
        }
    }
}

// The female teacher walking on the spot in front of the desks, and a burst of glow.
void BuildTeacherAndGlow(Scene& scene, const ArtKit& kit) {
    GameObject& teacher = scene.CreateObject("Teacher");
    teacher.transform().localPosition = {1.2f, 0.0f, 1.0f};
    teacher.transform().localRotation = math::Euler(0.0f, 200.0f, 0.0f);
    // The body is built before the Animator that plays the walk. Nothing here moves the teacher's
    // own transform, so she stays in place.
    HumanoidFigure::Build(teacher, kit.teacher(ArtKit::femaleTeacherIndex), kit.faces().femaleHappy);
    teacher.AddComponent<Animator>(kit.teacherRig(ArtKit::femaleTeacherIndex)).Play("Walk");

    GameObject& glow = scene.CreateObject("Glow");
    glow.transform().localPosition = {-2.0f, 0.1f, 1.5f};
    auto& effect = glow.AddComponent<ParticleSystem>();
    effect.rateOverTime = 25.0f;
    // Forty particles at time zero make the glow full from the start. The steady 25 a second,
    // living 0.8 to 1.6 seconds, keeps roughly 20 to 40 alive afterwards.
    effect.bursts = {{0.0f, 40}};
    effect.startLifetime = {0.8f, 1.6f};
    effect.startSpeed = {0.6f, 1.4f};
    effect.startSize = 0.22f;
    effect.endSize = 0.05f;
    effect.startColor = Palette::glow;
    // The same colour with zero alpha, so particles fade out without changing hue.
    effect.endColor = Color(Vec3(Palette::glow), 0.0f);
}

void BuildWelcomePanel(Scene& scene) {
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& panel = scene.CreateObject("Welcome", &canvas.transform());
    auto& rect = panel.AddComponent<RectTransform>();
    // Anchors and pivot share the top centre, so sizeDelta is the panel's actual size and the
    // offset of -40 hangs it 40 units below the canvas's top edge at any width.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1.0f};
    rect.sizeDelta = {980.0f, 170.0f};
    rect.SetAnchoredPosition({0.0f, -40.0f});
    auto& background = panel.AddComponent<Image>();
    background.color = Color(0.16f, 0.22f, 0.36f, 0.92f);
    background.cornerRadius = 36.0f;
    GameObject& label = scene.CreateObject("Title", &panel.transform());
    auto& labelRect = label.AddComponent<RectTransform>();
    // Anchors on opposite corners tie the label to the panel's size, so the centred text follows
    // if the panel is resized.
    labelRect.anchorMin = {0.0f, 0.0f};
    labelRect.anchorMax = {1.0f, 1.0f};
    auto& text = label.AddComponent<Text>();
    text.text = "Welcome to <color=#2EE05A><u>Quillmoor</u></color>";
    text.fontSize = 72.0f;
    text.alignment = Text::Alignment::MiddleCenter;
}

}  // namespace

void Showroom::Build(Scene& scene) {
    const ArtKit& kit = ArtKit::Get();
    kit.RegisterSprites();

    GameObject& camera = scene.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<Camera>().fieldOfView = 55.0f;
    camera.transform().localPosition = {0.0f, 2.6f, -4.5f};
    // Pitched 14 degrees down from a height of 2.6, the line of sight meets the floor about 10.4
    // units ahead, near z = 5.9, just behind the far row of desks.
    camera.transform().localRotation = math::Euler(14.0f, 0.0f, 0.0f);

    GameObject& sun = scene.CreateObject("Sun");
    sun.AddComponent<Light>();
    sun.transform().localRotation = math::Euler(48.0f, 35.0f, 0.0f);

    BuildRoom(scene, kit.meshes());
    BuildTeacherAndGlow(scene, kit);
    BuildWelcomePanel(scene);

    GameObject& music = scene.CreateObject("Music");
    auto& source = music.AddComponent<AudioSource>();
    source.clip = kit.sounds().mainmenuBGMusic;
    source.loop = true;
    source.volume = 0.6f;
}

}  // namespace game
