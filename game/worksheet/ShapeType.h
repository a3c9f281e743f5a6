#pragma once
// ShapeType: what the strokes on one answer box have been read as.
namespace game {

enum class ShapeType {
    None = 0,       // nothing drawn yet, or cleared
    Invalid = 1,    // strokes present, but no tick or cross
    CheckMark = 2,  // a tick
    Cross = 3,
};

}  // namespace game
