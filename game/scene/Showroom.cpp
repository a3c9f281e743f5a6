#include "game/scene/Showroom.h"

#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

using namespace engine;

void Showroom::Build(Scene& scene) {
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<Camera>();
    camera.transform().localPosition = {0.0f, 3.0f, -8.0f};
    camera.transform().localRotation = math::Euler(15.0f, 0.0f, 0.0f);

    GameObject& sun = scene.CreateObject("Sun");
    sun.AddComponent<Light>();
    sun.transform().localRotation = math::Euler(50.0f, -30.0f, 0.0f);

    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& panel = scene.CreateObject("Welcome", &canvas.transform());
    auto& rect = panel.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1.0f};
    rect.sizeDelta = {900.0f, 180.0f};
    rect.SetAnchoredPosition({0.0f, -40.0f});
    auto& background = panel.AddComponent<Image>();
    background.color = {0.16f, 0.22f, 0.36f, 0.92f};
    background.cornerRadius = 32.0f;
    GameObject& label = scene.CreateObject("Title", &panel.transform());
    auto& labelRect = label.AddComponent<RectTransform>();
    labelRect.anchorMin = {0.0f, 0.0f};
    labelRect.anchorMax = {1.0f, 1.0f};
    auto& text = label.AddComponent<Text>();
    text.text = "Welcome to <color=#5BD27A><u>Quillmoor</u></color>";
    text.fontSize = 64.0f;
    text.alignment = Text::Alignment::MiddleCenter;
}

}  // namespace game
