#pragma once
// FacePictures: the face pictures put on a figure's face square: eyes, brows and mouth drawn on
// a transparent background, so one picture suits every skin tone. Each is `size` pixels square.
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

namespace game {

enum class FaceExpression { Happy, Sad, Cheating, Stunned, Caught };
enum class FaceOwner { FemaleTeacher, MaleTeacher, Student };

class FacePictures {
public:
    static constexpr int size = 128;
    // Every feature (the highest brow included) stays below this fraction of the picture's
    // height, so hair down to it never covers a face.
    static constexpr float featuresTop = 0.76f;

    static std::shared_ptr<engine::Texture2D> Make(FaceOwner owner, FaceExpression expression);
    // "Female Teacher Happy Face" and so on.
    static std::string Name(FaceOwner owner, FaceExpression expression);
};

}  // namespace game
