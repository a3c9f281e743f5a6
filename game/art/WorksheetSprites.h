#pragma once
// WorksheetSprites: the worksheets' pictures, added to engine::Sprites with the interface
// sprites and painted when first shown (a run that opens no worksheet paints none): the
// students' pencil drawings ("DrawnTriangle"), the side-image pictures ("PictureApple"), the
// grade stamps ("GradeA", "GradeB", "GradeC", "GradeF"), the answer box and the undo arrow.
// Content names them by these texts.
#include <vector>

#include "game/art/InterfaceSprites.h"

namespace game {

class WorksheetSprites {
public:
    static constexpr int size = 256;

    static std::vector<InterfaceSprites::Sprite> Make();
};

}  // namespace game
