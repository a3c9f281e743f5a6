#pragma once
// FaceSet: the face materials, one per face picture, ready for a figure's face renderer or a
// manager's list of expressions. They are see-through (the head's skin shows around the
// features), named like their pictures ("Student Cheating Face").
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "game/art/FacePictures.h"

namespace game {

struct FaceSet {
    using Face = std::shared_ptr<engine::Material>;

    Face femaleHappy, femaleSad;
    Face maleHappy, maleSad;
    Face studentHappy, studentSad, studentCheating, studentStunned, studentCaught;

    static FaceSet Make();
    std::vector<Face> all() const;
};

}  // namespace game
