#pragma once
// BlackboardPictures: the chalk pictures on the classroom boards, a few per teacher: that
// teacher drawn in chalk beside a short line of chalk writing and a doodle, on the board's
// dark green. The pictures fill a board's front face (5 by 1.8), left to right, drawn
// squeezed so they look right stretched over it.
//
//   auto boards = BlackboardPictures::Materials(ArtKit::femaleTeacherIndex);  // "femaleBoard1".."3"
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace game {

class BlackboardPictures {
public:
    static constexpr int width = 1024;
    static constexpr int height = 512;
    static constexpr int perTeacher = 3;

    // Picture `variant` (0 to perTeacher - 1) of teacher 0 (female) or 1 (male).
    static std::shared_ptr<engine::Texture2D> Make(int teacher, int variant);
    // "femaleBoard1" for teacher 0's first picture, "maleBoard3" for teacher 1's last.
    static std::string Name(int teacher, int variant);
    // Every picture of a teacher as a material named after it.
    static std::vector<std::shared_ptr<engine::Material>> Materials(int teacher);
    // The line written on a picture.
    static std::string Writing(int teacher, int variant);
};

}  // namespace game
