#pragma once
// BlackboardPicture: a chalk-written board, the picture a classroom's board starts the lesson
// with. Opaque board green with a haze of old chalk, a lesson written in chalk (the school's
// own font, grained like chalk) and a few chalk drawings; always the same.
#include <memory>

#include "engine/render/Texture2D.h"

namespace game {

struct BlackboardPicture {
    static constexpr int width = 1024;
    static constexpr int height = 512;

    static std::shared_ptr<engine::Texture2D> Make();
};

}  // namespace game
