#pragma once
// ShapeGeometry: the pure tests that read one or two strokes as a tick or a cross.
//
// A stroke is the points a finger left, in the drawing area's local units (y up), in the
// order they were drawn. Every threshold is in those units and reads marks about 80 to 100
// units across best, so the surface scales a box's strokes together to one reference size
// (ScaledTogether) before it judges them: a small tick and a large one read alike.
#include <vector>

#include "engine/math/Math.h"
#include "game/worksheet/ShapeType.h"

namespace game {

using Stroke = std::vector<engine::Vec2>;

// One stroke down to a single lowest vertex and up again, ending well to the right of where it
// began, with one to three sharp turns and little up-and-down wobble.
bool IsSingleStrokeCheckMark(const Stroke& s);
// Two segments of the stroke that are not neighbours cross or touch.
bool IsSelfIntersecting(const Stroke& points);
// A going down, then B going up from (nearly) where A ended.
bool IsTwoStrokeCheckMark(const Stroke& a, const Stroke& b);
// The end-to-end chords of the two strokes cross in the middle half of each, at 50 degrees or
// more.
bool IsCross(const Stroke& lineA, const Stroke& lineB);
// Segments p1-p2 and q1-q2 cross or touch; (nearly) parallel ones never do.
bool LinesIntersect(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 q1, engine::Vec2 q2);
// Where the lines through p1-p2 and q1-q2 meet; (0, 0) for parallel lines.
engine::Vec2 GetIntersectionPoint(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 q1,
                                  engine::Vec2 q2);

// The strokes scaled together about the corner of their bounding box, its larger side to
// `size`. Strokes with no extent are returned as they are.
std::vector<Stroke> ScaledTogether(const std::vector<Stroke>& strokes, float size);
// The points of `path` a pointer records: the first, then each more than `minDistance` from
// the last one kept.
Stroke Thinned(const Stroke& path, float minDistance);

// The strokes of one answer box read together: one stroke may be a tick; two strokes a tick
// (tried first) or a cross; any other number of strokes, or nothing recognised, is Invalid.
ShapeType ClassifyStrokes(const std::vector<Stroke>& strokes);

}  // namespace game
