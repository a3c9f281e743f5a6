#pragma once
// Figure: builds one of the art kit's figures on its own object while the content is built,
// so the content can point at the parts it makes: the body renderer on this object, the bone
// tree as its first child, the face ("Face", a SkinnedMeshRenderer) as its second.
//
//   {"type": "Figure", "model": "femaleTeacher", "face": "Female Happy Face"}
//
// Models: "femaleTeacher", "maleTeacher", "student0" to "student7". Give the object no children
// of its own before the figure, so those places hold. The figure moves with an Animator above
// it or on it (see ArtKit for its rig).
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "game/art/HumanoidFigure.h"
#include "game/art/HumanoidModel.h"
#include "game/scene/ContentHooks.h"

namespace game {

class Figure : public engine::Component {
public:
    // The model of that name in the art kit, or nullptr.
    static const HumanoidModel* FindModel(std::string_view name);

    // Builds the figure once; a second call is logged and ignored.
    void Build(const HumanoidModel& model);
    // The face material, now or for the figure built later.
    void SetFace(std::shared_ptr<engine::Material> face);

    const HumanoidFigure& figure() const { return figure_; }
    bool built() const { return figure_.body != nullptr; }

    static void Fields(FieldTable<Figure>& table);

private:
    HumanoidFigure figure_;
    std::shared_ptr<engine::Material> face_;
};

}  // namespace game
