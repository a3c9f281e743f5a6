#pragma once
// ShapeType: what the strokes on one answer box were read as.
namespace game {

enum class ShapeType : int {
    None = 0,     // nothing drawn yet, or cleared
    Invalid = 1,  // strokes that are neither a tick nor a cross
    CheckMark = 2,
    Cross = 3,
};

}  // namespace game
