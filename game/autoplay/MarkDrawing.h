#pragma once
// MarkDrawing: ticks and crosses as a player's finger draws them, never twice the same: each
// mark has its own size, proportions, slant, bend and wobble, and its own speed (the spacing
// of its points, one point a frame). The variety stays inside what the marking surface reads:
// a tick is one stroke down to a single sharp corner and up a longer arm; a cross is two
// strokes whose end-to-end lines meet near their middles at a wide angle.
//
// Points are in the drawing area's units (y up) around the centre of the box, and every point
// lies within a square of side `size` around it, so a mark a little smaller than its box
// stays on it.
#include <vector>

#include "game/worksheet/ShapeGeometry.h"

namespace game {

class PlayTurn;

class MarkDrawing {
public:
    // The strokes of one tick, in drawing order (one stroke).
    static std::vector<Stroke> Tick(PlayTurn& turn, float size);
    // The strokes of one cross, in drawing order (two strokes).
    static std::vector<Stroke> Cross(PlayTurn& turn, float size);
};

}  // namespace game
