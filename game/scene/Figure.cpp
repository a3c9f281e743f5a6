/*
 * Finds a humanoid model by its content name and builds it onto the component's own object.
 * Content drives this through two fields: "model" is looked up during parsing and built when its
 * setter runs, while "face" goes through SetFace. The two may arrive in either order, because the
 * face is remembered until a figure exists and swapped on the renderer afterwards.
 */
#include "game/scene/Figure.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/art/ArtKit.h"
#include "game/scene/FieldTable.h"

namespace game {

const HumanoidModel* Figure::FindModel(std::string_view name) {
    const ArtKit& kit = ArtKit::Get();
    if (name == "femaleTeacher") return &kit.teacher(ArtKit::femaleTeacherIndex);
    if (name == "maleTeacher") return &kit.teacher(ArtKit::maleTeacherIndex);
    constexpr std::string_view student = "student";
    if (!name.starts_with(student)) return nullptr;
    const std::string_view number = name.substr(student.size());
    int variant = -1;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), variant);
    // The digits must fill the rest of the name: "student3" gives 3, while "student3b" and plain
    // "student" yield nullptr. "student-1" parses as -1 and falls to the range check.
    const bool whole = error == std::errc{} && end == number.data() + number.size();
    if (!whole || variant < 0 || variant >= ArtKit::studentVariants) return nullptr;
    return &kit.student(variant);
}

void Figure::Build(const HumanoidModel& model) {
    if (built()) {
        engine::Log::Warning("Figure '" + gameObject().name + "' is already built");
        return;
    }
    figure_ = HumanoidFigure::Build(gameObject(), model, face_);
}

void Figure::SetFace(std::shared_ptr<engine::Material> face) {
    face_ = std::move(face);
    if (built()) figure_.face->SetSharedMaterial(face_);
}

void Figure::Fields(FieldTable<Figure>& table) {
    // Built at once, before the build's references are resolved, so they may name its parts.
    table.AddCustom("model", [](const json& value, ParseContext& context) {
        const std::string name = FieldCodec<std::string>::Parse(value, context);
        const HumanoidModel* model = FindModel(name);
        if (!model) context.Fail("unknown figure model \"" + name + "\"");
        // Keeps a pointer into the art kit, not a copy, so the kit's models must outlive this
        // setter.
        return [model](Figure& self, BuildContext&) { self.Build(*model); };
    });
    table.AddSetter("face", &Figure::SetFace);
}

}  // namespace game
