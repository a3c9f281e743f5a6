#pragma once
// Marks in drawing-area units around a box's centre, as a finger draws them: a tick, the two
// strokes of a cross, and a flat line that is neither.
#include "game/worksheet/ShapeGeometry.h"

namespace test::marks {

inline const game::Stroke tick{{-40, 10}, {-30, 0}, {-20, -10}, {-10, -20}, {0, -30},
                               {10, -15}, {20, 0},  {30, 15},   {40, 30},   {50, 45}};
inline const game::Stroke fall{{-50, 50}, {-25, 25}, {0, 0}, {25, -25}, {50, -50}};
inline const game::Stroke rise{{-50, -50}, {-25, -25}, {0, 0}, {25, 25}, {50, 50}};
inline const game::Stroke flat{{-50, 0}, {-25, 0}, {0, 0}, {25, 0}, {50, 0}};

}  // namespace test::marks
