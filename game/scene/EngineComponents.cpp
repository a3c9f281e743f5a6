/*
 * Makes the engine's own component classes available to content, by pairing each class's name with
 * a function that lists the fields content may set. AddTo hands these pairs to ComponentTypes,
 * where ContentLoader finds them by the "type" of a component. The specializations at the top
 * teach the field tables to read the enums, particle ranges and bursts these classes use. Most
 * fields are a plain member or a setter method; the custom ones parse their value at load and
 * return a setter, which may put its work off until every object of the build exists. A new class
 * needs a fields function and a line in AddTo.
 */
#include "game/scene/EngineComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/CullZone.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/BindingError.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {

using engine::Image;
using engine::ParticleSystem;
using engine::Text;

// These specializations must stand above the field functions: C++ requires an explicit
// specialization to be declared before the first use that would instantiate the template.
template <>
struct EnumNames<Image::Type> {
    // The pairs deduce to a const char* and the enum, so names of different lengths still share
    // one element type, which the array's own deduction needs.
    static constexpr std::array values{std::pair{"Simple", Image::Type::Simple},
                                       std::pair{"Filled", Image::Type::Filled}};
};

template <>
struct EnumNames<Image::FillMethod> {
    // The strings are what content writes, so renaming one breaks files that use it, while
    // renaming the enumerator alone does not.
    static constexpr std::array values{std::pair{"Horizontal", Image::FillMethod::Horizontal},
                                       std::pair{"Vertical", Image::FillMethod::Vertical},
                                       std::pair{"Radial360", Image::FillMethod::Radial360}};
};

template <>
struct EnumNames<Image::FillOrigin> {
    static constexpr std::array values{
        std::pair{"Left", Image::FillOrigin::Left}, std::pair{"Right", Image::FillOrigin::Right},
        std::pair{"Bottom", Image::FillOrigin::Bottom}, std::pair{"Top", Image::FillOrigin::Top}};
};

template <>
struct EnumNames<Text::Alignment> {
    using A = Text::Alignment;
    // Three heights by three sides, with the height first in the name: "LowerRight" is accepted,
    // "RightLower" is not in the table.
    static constexpr std::array values{
        std::pair{"UpperLeft", A::UpperLeft},       std::pair{"UpperCenter", A::UpperCenter},
        std::pair{"UpperRight", A::UpperRight},     std::pair{"MiddleLeft", A::MiddleLeft},
        std::pair{"MiddleCenter", A::MiddleCenter}, std::pair{"MiddleRight", A::MiddleRight},
        std::pair{"LowerLeft", A::LowerLeft},       std::pair{"LowerCenter", A::LowerCenter},
        std::pair{"LowerRight", A::LowerRight}};
};

// A particle range: one number (min = max) or [min, max].
template <>
struct FieldCodec<ParticleSystem::Range> : PlainCodec<ParticleSystem::Range> {
    // A single 0.5 gives {0.5, 0.5}, and [1, 3] gives {1, 3}. Anything that is not a number must
    // be a list of exactly two.
    static ParticleSystem::Range Parse(const json& value, ParseContext& context) {
        if (value.is_number()) return {value.get<float>(), value.get<float>()};
        const auto n = ParseNumbers(value, context, 2, 2, "a number or [min, max]");
        return {n[0], n[1]};
    }
};

template <>
struct FieldCodec<ParticleSystem::Burst> : PlainCodec<ParticleSystem::Burst> {
    // ParseNumbers runs first, so value[1] is known to exist. The count is then read again through
    // the int codec instead of being converted from the float n[1]: [0.5, 20] gives time 0.5 and
    // count 20.
    static ParticleSystem::Burst Parse(const json& value, ParseContext& context) {
        const auto n = ParseNumbers(value, context, 2, 2, "[time, count]");
        return {n[0], FieldCodec<int>::Parse(value[1], context)};
    }
};

namespace {

// A control's binding: checked and attached once every object of the build exists, so it may
// target an object defined later. `attach` hands the bound action to the control.
template <typename T>
typename FieldTable<T>::Compiler BindingField(void (*attach)(T&, engine::BindingTable::Action)) {
    // Works in three steps: this compiler runs at parsing and only captures, the setter it returns
    // runs when the component is filled, and the deferred part binds at the end of the build. A
    // wrong binding is therefore reported later than a wrong plain field.
    return [attach](const json& value, ParseContext& context) -> typename FieldTable<T>::Setter {
        // The JSON value and the object's path are copied. The context moves on to the next
        // object, and for a template the document may be long gone when a clone is built.
        return [attach, value, object = context.object](T& control, BuildContext& build) {
            // The control is captured by reference and must stay alive until the build finishes.
            build.Defer([attach, value, object, &control](BuildContext& later) {
                const engine::BindingTable::Site site{
                    later.file(), object,
                    [&later](std::string_view name) { return later.FindObject(name); }};
                try {
                    // Bind runs before attach is entered, so when it throws the control gets no
                    // listener.
                    attach(control, later.bindings().Bind(value, site));
                } catch (const engine::BindingError& error) {
                    // Passing the error to the build leaves the outcome to it: loading a file
                    // stops, while a template clone logs the failure and carries on.
                    later.Report(error.what());
                }
            });
        };
    };
}

void RectTransformFields(FieldTable<engine::RectTransform>& table) {
    using engine::RectTransform;
    table.Add("anchorMin", &RectTransform::anchorMin);
    table.Add("anchorMax", &RectTransform::anchorMax);
    table.Add("pivot", &RectTransform::pivot);
    // Content says "size" for sizeDelta, and "position" below goes through SetAnchoredPosition; it
    // is separate from the object's own "position", which Fill writes to localPosition.
    table.Add("size", &RectTransform::sizeDelta);
    table.AddSetter("position", &RectTransform::SetAnchoredPosition);
}

void CanvasFields(FieldTable<engine::Canvas>& table) {
    using engine::Canvas;
    table.Add("referenceResolution", &Canvas::referenceResolution);
    table.Add("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    table.Add("sortingOrder", &Canvas::sortingOrder);
}

// Registers members of the base class Graphic on the table of G, so G must derive from it. Image
// and Text both start from this list.
template <typename G>
void GraphicFields(FieldTable<G>& table) {
    table.Add("color", &engine::Graphic::color);
    table.Add("raycastTarget", &engine::Graphic::raycastTarget);
}

void ImageFields(FieldTable<Image>& table) {
    GraphicFields(table);
    // Uses AddSprite rather than Add because the member holds a name, not an asset; the name is
    // checked against the known sprites.
    table.AddSprite("sprite", &Image::sprite);
    // A field called "type" could never be set, since ParseComponent skips that key as the class
    // name.
    table.Add("imageType", &Image::type);
    table.Add("fillMethod", &Image::fillMethod);
    table.Add("fillOrigin", &Image::fillOrigin);
    table.Add("fillClockwise", &Image::fillClockwise);
    table.Add("cornerRadius", &Image::cornerRadius);
    table.AddSetter("fillAmount", &Image::SetFillAmount);
}

void TextFields(FieldTable<Text>& table) {
    GraphicFields(table);
    table.Add("text", &Text::text);
    table.Add("font", &Text::font);
    table.Add("fontSize", &Text::fontSize);
    table.Add("alignment", &Text::alignment);
    table.Add("richText", &Text::richText);
}

void ButtonFields(FieldTable<engine::Button>& table) {
    table.AddSetter("interactable", &engine::Selectable::SetInteractable);
    // BindingField takes a plain function pointer, so the lambda must capture nothing, and T has
    // to be written out because it cannot be deduced from a lambda.
    table.AddCustom("onClick", BindingField<engine::Button>(
                                   [](engine::Button& button, engine::BindingTable::Action action) {
                                       button.onClick.AddListener(std::move(action));
                                   }));
}

void ToggleFields(FieldTable<engine::Toggle>& table) {
    using engine::Toggle;
    table.AddSetter("interactable", &engine::Selectable::SetInteractable);
    // This runs while the toggle is being filled, whereas the listener for "onValueChanged" is
    // attached only at the end of the build, so the starting state calls none of the operations
    // content binds.
    table.AddSetter("isOn", &Toggle::SetIsOnWithoutNotify);
    // The check mark: a path to a graphic (an Image or a Text) shown while the toggle is on.
    table.AddCustom("graphic", [](const json& value, ParseContext& context) {
        const ObjectPath path = FieldCodec<engine::Ref<engine::Graphic>>::Parse(value, context);
        return [path](Toggle& toggle, BuildContext& build) {
            // An empty path means no check mark: nothing is deferred and SetGraphic is not called.
            if (path.path.empty()) return;
            // Deferred because the graphic may be a child of the toggle, and Fill adds an object's
            // components before it builds the children.
            build.Defer([path, &toggle](BuildContext& later) {
                toggle.SetGraphic(later.Resolve<engine::Graphic>(path.path, path.where));
            });
        };
    });
    table.AddCustom("onValueChanged",
                    BindingField<Toggle>([](Toggle& toggle, engine::BindingTable::Action action) {
                        // The event passes the new state but a bound action takes no argument, so
                        // the wrapper drops it. The operation runs whenever the event fires,
                        // whether the toggle went on or off.
                        toggle.onValueChanged.AddListener([action](bool) { action(); });
                    }));
}

void MeshRendererFields(FieldTable<engine::MeshRenderer>& table) {
    using engine::MeshRenderer;
    table.Add("mesh", &MeshRenderer::mesh);
    // When content gives both keys, "material" sorts before "materials", so the list is applied
    // last.
    table.AddSetter("material", &MeshRenderer::SetSharedMaterial);
    table.AddSetter("materials", &MeshRenderer::SetSharedMaterials);
    table.Add("castShadows", &MeshRenderer::castShadows);
    table.Add("receiveShadows", &MeshRenderer::receiveShadows);
}

// Shared by all the collider classes here. Each gets isTrigger from the base, plus whichever of
// the four shape members it has.
template <typename C>
void ColliderFields(FieldTable<C>& table) {
    table.Add("isTrigger", &engine::Collider::isTrigger);
    // The requires test works only because C is a template parameter: a missing member makes it
    // false instead of an error. The key is then not registered, and content that uses it gets the
    // unknown field error.
    if constexpr (requires { &C::center; }) table.Add("center", &C::center);
    if constexpr (requires { &C::size; }) table.Add("size", &C::size);
    if constexpr (requires { &C::radius; }) table.Add("radius", &C::radius);
    if constexpr (requires { &C::height; }) table.Add("height", &C::height);
}

void MeshColliderFields(FieldTable<engine::MeshCollider>& table) {
    ColliderFields(table);
    // The collision shape of a named mesh, texture coordinates included.
    table.AddCustom("mesh", [](const json& value, ParseContext& context) {
        // The mesh is looked up once, at parsing, and the closure keeps it alive, so every clone
        // of a template takes its shape from the same mesh.
        auto mesh = FieldCodec<std::shared_ptr<engine::Mesh>>::Parse(value, context);
        return [mesh](engine::MeshCollider& collider, BuildContext&) {
            collider.SetMesh(mesh->vertices(), mesh->indices(), mesh->uv());
        };
    });
}

void CharacterControllerFields(FieldTable<engine::CharacterController>& table) {
    using engine::CharacterController;
    // Brings in the shared collider keys first; the three below exist only on this class.
    ColliderFields(table);
    table.Add("skinWidth", &CharacterController::skinWidth);
    table.Add("slopeLimit", &CharacterController::slopeLimit);
    table.Add("stepOffset", &CharacterController::stepOffset);
}

void CameraFields(FieldTable<engine::Camera>& table) {
    using engine::Camera;
    table.Add("fieldOfView", &Camera::fieldOfView);
    table.Add("nearClipPlane", &Camera::nearClipPlane);
    table.Add("farClipPlane", &Camera::farClipPlane);
    table.Add("backgroundColor", &Camera::backgroundColor);
    table.Add("drawsSky", &Camera::drawsSky);
}

void LightFields(FieldTable<engine::Light>& table) {
    table.Add("color", &engine::Light::color);
    table.Add("intensity", &engine::Light::intensity);
}

void CullZoneFields(FieldTable<engine::CullZone>& table) {
    table.Add("center", &engine::CullZone::center);
    table.Add("size", &engine::CullZone::size);
    table.Add("openingCenter", &engine::CullZone::openingCenter);
    table.Add("openingSize", &engine::CullZone::openingSize);
    table.Add("keep", &engine::CullZone::keep);
    table.Add("hall", &engine::CullZone::hall);
}

// The type of each member picks its codec, so a member of type Range takes a number or a [min,
// max] pair without anything being said here.
void ParticleSystemFields(FieldTable<ParticleSystem>& table) {
    table.Add("duration", &ParticleSystem::duration);
    table.Add("looping", &ParticleSystem::looping);
    table.Add("playOnAwake", &ParticleSystem::playOnAwake);
    table.Add("rateOverTime", &ParticleSystem::rateOverTime);
    table.Add("bursts", &ParticleSystem::bursts);
    table.Add("maxParticles", &ParticleSystem::maxParticles);
    table.Add("startLifetime", &ParticleSystem::startLifetime);
    table.Add("startSpeed", &ParticleSystem::startSpeed);
    table.Add("coneAngle", &ParticleSystem::coneAngle);
    table.Add("radius", &ParticleSystem::radius);
    table.Add("gravityModifier", &ParticleSystem::gravityModifier);
    table.Add("startSize", &ParticleSystem::startSize);
    table.Add("endSize", &ParticleSystem::endSize);
    table.Add("startColor", &ParticleSystem::startColor);
    table.Add("endColor", &ParticleSystem::endColor);
    table.Add("material", &ParticleSystem::material);
}

void AudioSourceFields(FieldTable<engine::AudioSource>& table) {
    using engine::AudioSource;
    // Content gives the clip by name, and it is looked up through ContentAssets::audioClip while
    // parsing, so an unknown name fails before any object is built.
    table.Add("clip", &AudioSource::clip);
    table.Add("loop", &AudioSource::loop);
    table.Add("mute", &AudioSource::mute);
    table.Add("volume", &AudioSource::volume);
    table.Add("playOnAwake", &AudioSource::playOnAwake);
}

void AnimatorFields(FieldTable<engine::Animator>& table) {
    table.Add("speed", &engine::Animator::speed);
    // The bone paths of a rig depend on whether the Animator sits on the figure's root or on its
    // parent, so moving an Animator in the content also changes the prefix its rig needs.
    table.AddSetter("rig", &engine::Animator::SetRig);
}

}  // namespace

// The strings are matched against the "type" in content files, so they must stay as they are even
// if a class is renamed.
void EngineComponents::AddTo(ComponentTypes& types) {
    // ParseRect writes this exact name for an object's "rect", so the two must change together.
    types.Add<engine::RectTransform>("RectTransform", &RectTransformFields);
    types.Add<engine::Canvas>("Canvas", &CanvasFields);
    types.Add<Image>("Image", &ImageFields);
    types.Add<Text>("Text", &TextFields);
    types.Add<engine::Button>("Button", &ButtonFields);
    types.Add<engine::Toggle>("Toggle", &ToggleFields);
    types.Add<engine::MeshRenderer>("MeshRenderer", &MeshRendererFields);
    // These three need nothing beyond the shared list, so they use the template directly;
    // MeshCollider and CharacterController wrap it to add keys of their own.
    types.Add<engine::BoxCollider>("BoxCollider", &ColliderFields<engine::BoxCollider>);
    types.Add<engine::SphereCollider>("SphereCollider", &ColliderFields<engine::SphereCollider>);
    types.Add<engine::CapsuleCollider>("CapsuleCollider", &ColliderFields<engine::CapsuleCollider>);
    types.Add<engine::MeshCollider>("MeshCollider", &MeshColliderFields);
    types.Add<engine::CharacterController>("CharacterController", &CharacterControllerFields);
    types.Add<engine::Camera>("Camera", &CameraFields);
    types.Add<engine::Light>("Light", &LightFields);
    types.Add<engine::CullZone>("CullZone", &CullZoneFields);
    types.Add<ParticleSystem>("ParticleSystem", &ParticleSystemFields);
    types.Add<engine::AudioSource>("AudioSource", &AudioSourceFields);
    types.Add<engine::Animator>("Animator", &AnimatorFields);
}

}  // namespace game
