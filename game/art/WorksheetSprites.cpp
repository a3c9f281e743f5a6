/*
 * Paints the worksheet pictures in code and returns them as named sprites. Drawings, Pictures and
 * Marks return lists that pair a name with a function drawing on a Picture; Make joins the lists
 * and hands each function to Picture::PaintOnFirstUse. Pencil lines go through Sketch, which gives
 * them a wobble, while the coloured pictures are mostly stacked from rimmed shapes by Blob, Box
 * and Shape. Coordinates have y pointing up, and the order of calls matters, since a later shape
 * covers an earlier one.
 */
#include "game/art/WorksheetSprites.h"

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <span>
#include <string>
#include <utility>

#include "game/art/Palette.h"
#include "game/art/Picture.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;
using Points = std::vector<Vec2>;

constexpr float Pi = std::numbers::pi_v<float>;
// The shapes below mix Centre with literal positions laid out around 128, so the two line up when
// size is 256; another size would need the literals scaled too.
constexpr float Mid = WorksheetSprites::size * 0.5f;
constexpr Vec2 Centre{Mid, Mid};
constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color Graphite = HexColor(0x46465A);
constexpr float PencilWidth = 7.0f;

Color Darker(const Color& color, float by) {
    return {color.r * (1.0f - by), color.g * (1.0f - by), color.b * (1.0f - by), color.a};
}

Vec2 OnCircle(const Vec2& centre, float radius, float degrees) {
    const float a = degrees * Pi / 180.0f;
    return centre + radius * Vec2{std::cos(a), std::sin(a)};
}

// Samples steps + 1 points, both ends included. Angles run counter-clockwise from +x, and a start
// greater than the end walks the arc backwards, which the moons use to come back along their inner
// edge.
Points Arc(const Vec2& centre, Vec2 radii, float fromDegrees, float toDegrees, int steps = 40) {
    Points points;
    for (int i = 0; i <= steps; ++i) {
        const float a = (fromDegrees + (toDegrees - fromDegrees) * i / steps) * Pi / 180.0f;
        points.push_back(centre + radii * Vec2{std::cos(a), std::sin(a)});
    }
    return points;
}

Points Circle(const Vec2& centre, float radius) {
    // A child's circle starts where it ends and overshoots a little.
    return Arc(centre, Vec2{radius}, 100.0f, 470.0f, 48);
}

// Needs at least one point, as front() of an empty vector is undefined.
Points Closed(Points points) {
    points.push_back(points.front());
    return points;
}

// Ten points 36 degrees apart, alternating outer and inner radius from the top tip round; the
// first is repeated at the end so that a line closes the star.
Points Star(const Vec2& centre, float outer, float inner) {
    Points points;
    for (int i = 0; i < 10; ++i) {
        points.push_back(OnCircle(centre, i % 2 == 0 ? outer : inner, 90.0f + 36.0f * i));
    }
    return Closed(points);
}

// The well-known parametric heart, with x from -16 to 16 and the bottom tip at y -17. At scale 6
// it is 192 wide and the tip lies 102 below the centre, so DrawnHeart, centred at y 142, reaches
// down to 40.
Points Heart(const Vec2& centre, float scale) {
    Points points;
    for (int i = 0; i <= 48; ++i) {
        const float t = 2.0f * Pi * i / 48;
        const float x = 16.0f * std::pow(std::sin(t), 3.0f);
        const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) -
                        std::cos(4 * t);
        points.push_back(centre + scale * Vec2{x, y});
    }
    return points;
}

// Turns counter-clockwise about the picture's centre, not the shape's own. The points are a copy,
// so the caller's stay as they were.
Points Turned(Points points, float degrees) {
    const float a = degrees * Pi / 180.0f;
    for (Vec2& p : points) {
        const Vec2 d = p - Centre;
        p = Centre + Vec2{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
    }
    return points;
}

// ---- the students' pencil drawings ----

// A pencil line as a hand draws it: it wavers a little along the way.
void Sketch(Picture& picture, const Points& path, float seed = 0.0f) {
    Points wavering;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec2 a = path[i];
        const Vec2 b = path[i + 1];
        const float length = glm::length(b - a);
        // Pieces of about 6 units: an edge of 144 becomes 24. A very short or zero-length edge
        // still gets one piece, so its start isn't lost.
        const int steps = std::max(1, static_cast<int>(length / 6.0f));
        // Unit vector at right angles to the edge. Repeated points have no direction, and the zero
        // vector avoids dividing by their length.
        const Vec2 across = length > 0.0f ? Vec2{a.y - b.y, b.x - a.x} / length : Vec2{0.0f};
        for (int s = 0; s < steps; ++s) {
            const Vec2 p = a + (b - a) * (static_cast<float>(s) / steps);
            // The wobble is a sine of the position, at most 1.8 units either way, so the same path
            // and seed give the same line. Another seed shifts the wave, which keeps neighbouring
            // strokes from wavering alike.
            wavering.push_back(p + across * 1.8f * std::sin(0.09f * (p.x + p.y) + seed));
        }
    }
    // The loop adds the start of each piece, so the path's end has to be added here; the path must
    // not be empty.
    wavering.push_back(path.back());
    picture.Polyline(wavering, PencilWidth, Graphite);
}

void Dot(Picture& picture, const Vec2& at) { picture.FillCircle(at, 7.0f, Graphite); }

void Face(Picture& picture, bool happy) {
    Sketch(picture, Circle(Centre, 92.0f));
    Dot(picture, {96, 150});
    Dot(picture, {160, 150});
    // The smile is the lower part of an ellipse, with its lowest point at y 78; the frown is the
    // upper part of one placed lower, peaking at y 96.
    Sketch(picture, happy ? Arc({128, 118}, {48, 40}, 200, 340) : Arc({128, 62}, {44, 34}, 30, 150));
}

void Arrow(Picture& picture, float degrees) {
    Sketch(picture, Turned({{128, 36}, {128, 214}}, degrees));
    Sketch(picture, Turned({{78, 164}, {128, 216}, {178, 164}}, degrees), 1.0f);
}

using Painting = std::function<void(Picture&)>;

std::vector<std::pair<std::string_view, Painting>> Drawings() {
    return {
        {"DrawnTriangle", [](Picture& p) { Sketch(p, Closed({{128, 214}, {34, 52}, {222, 52}})); }},
        {"DrawnSquare",
         [](Picture& p) { Sketch(p, Closed({{56, 56}, {200, 56}, {200, 200}, {56, 200}})); }},
        {"DrawnRectangle",
         [](Picture& p) { Sketch(p, Closed({{24, 82}, {232, 82}, {232, 174}, {24, 174}})); }},
        {"DrawnCircle", [](Picture& p) { Sketch(p, Circle(Centre, 88.0f)); }},
        {"DrawnStar", [](Picture& p) { Sketch(p, Star(Centre - Vec2{0, 8}, 104.0f, 42.0f)); }},
        {"DrawnHeart", [](Picture& p) { Sketch(p, Heart(Centre + Vec2{0, 14}, 6.0f)); }},
        {"DrawnHouse",
         [](Picture& p) {
             Sketch(p, Closed({{56, 32}, {200, 32}, {200, 140}, {56, 140}}));
             Sketch(p, {{40, 136}, {128, 224}, {216, 136}}, 2.0f);
             Sketch(p, {{108, 32}, {108, 96}, {148, 96}, {148, 32}}, 3.0f);
         }},
        {"DrawnTree",
         [](Picture& p) {
             Sketch(p, {{110, 24}, {112, 108}});
             Sketch(p, {{146, 24}, {144, 108}}, 1.0f);
             Sketch(p, Circle({128, 164}, 66.0f), 2.0f);
         }},
        {"DrawnSun",
         [](Picture& p) {
             Sketch(p, Circle(Centre, 50.0f));
             for (int i = 0; i < 8; ++i) {
                 Sketch(p, {OnCircle(Centre, 66, 45.0f * i), OnCircle(Centre, 108, 45.0f * i)},
                        static_cast<float>(i));
             }
         }},
        {"DrawnMoon",
         [](Picture& p) {
             Points moon = Arc(Centre, Vec2{92}, 60, 300);
             // Runs from 240 down to 120 degrees, opposite to the outer arc, so the joined path
             // turns at the lower tip and comes back up.
             const Points inner = Arc(Centre + Vec2{46, 0}, Vec2{72}, 240, 120);
             moon.insert(moon.end(), inner.begin(), inner.end());
             Sketch(p, moon);
         }},
        {"DrawnFish",
         [](Picture& p) {
             Sketch(p, Closed(Arc({108, 128}, {76, 46}, 0, 360)));
             Sketch(p, Closed({{182, 128}, {234, 176}, {234, 80}}), 1.0f);
             Dot(p, {70, 140});
         }},
        {"DrawnFlower",
         [](Picture& p) {
             Sketch(p, {{128, 128}, {128, 16}});
             for (int i = 0; i < 6; ++i) {
                 // Neighbouring petal centres are 48 apart, less than two radii of 26, so the
                 // petals overlap a little; the middle circle's radius of 20 fits inside the 22
                 // they leave free.
                 Sketch(p, Circle(OnCircle({128, 160}, 48, 60.0f * i + 90.0f), 26.0f),
                        static_cast<float>(i));
             }
             Sketch(p, Circle({128, 160}, 20.0f), 7.0f);
             Sketch(p, Closed(Arc({160, 62}, {30, 12}, 0, 360)), 3.0f);
         }},
        {"DrawnHappyFace", [](Picture& p) { Face(p, true); }},
        {"DrawnSadFace", [](Picture& p) { Face(p, false); }},
        {"DrawnArrowUp", [](Picture& p) { Arrow(p, 0.0f); }},
        {"DrawnArrowDown", [](Picture& p) { Arrow(p, 180.0f); }},
        {"DrawnArrowRight", [](Picture& p) { Arrow(p, -90.0f); }},
    };
}

// ---- the side-image pictures ----

// A filled shape with a darker rim around it.
void Blob(Picture& p, const Vec2& centre, Vec2 radii, const Color& color) {
    // The larger, darker ellipse goes first; the one on top leaves 5 units of it showing as the
    // rim.
    p.FillEllipse(centre, radii + Vec2{5}, Darker(color, 0.3f));
    p.FillEllipse(centre, radii, color);
}

void Box(Picture& p, const Vec2& centre, Vec2 half, float corner, const Color& color) {
    // The corner grows with the box, so the rim keeps its width round the bends. The half size is
    // measured from the centre: {84, 64} fills 168 by 128.
    p.FillRoundedRect(centre, half + Vec2{5}, corner + 5, Darker(color, 0.3f));
    p.FillRoundedRect(centre, half, corner, color);
}

void Shape(Picture& p, const Points& points, const Color& color) {
    // The fill hides the part of the outline inside the shape and leaves the outer part as the
    // rim. Closed adds the last edge, so the points may come in open.
    p.Polyline(Closed(points), 10, Darker(color, 0.3f));
    p.FillPolygon(points, color);
}

void Shine(Picture& p, const Vec2& at, float radius) {
    p.FillCircle(at, radius, Color{1.0f, 1.0f, 1.0f, 0.55f});
}

const Color Red = HexColor(0xE04A3F);
const Color Green = HexColor(0x5DAE4B);
const Color Brown = HexColor(0x8C5A36);
const Color Yellow = HexColor(0xF6C445);
const Color Blue = HexColor(0x4E8FD6);
const Color Orange = HexColor(0xF08A3C);
const Color Cream = HexColor(0xFFF1D6);
const Color Grey = HexColor(0x8F9499);
const Color Pink = HexColor(0xF29BB5);
const Color Ink = Palette::ink;

std::vector<std::pair<std::string_view, Painting>> Pictures() {
    return {
        {"PictureApple",
         [](Picture& p) {
             Blob(p, {128, 112}, {84, 80}, Red);
             p.Line({128, 180}, {138, 226}, 12, Brown);
             Blob(p, {168, 206}, {30, 14}, Green);
             Shine(p, {92, 140}, 16);
         }},
        {"PictureFish",
         [](Picture& p) {
             // Tail first: its point at x 178 goes under the body, which reaches 202.
             Shape(p, {{178, 128}, {238, 184}, {238, 72}}, Orange);
             Blob(p, {112, 128}, {90, 56}, Orange);
             p.FillCircle({62, 140}, 11, Ink);
             p.Arc({140, 128}, 40, 6, 120, 240, Darker(Orange, 0.3f));
         }},
        {"PictureHouse",
         [](Picture& p) {
             Box(p, {128, 90}, {84, 64}, 4, Cream);
             Shape(p, {{28, 150}, {128, 236}, {228, 150}}, Red);
             Box(p, {128, 60}, {20, 34}, 4, Brown);
             Box(p, {72, 100}, {20, 18}, 3, HexColor(0xA9D4E8));
             Box(p, {184, 100}, {20, 18}, 3, HexColor(0xA9D4E8));
         }},
        {"PictureSun",
         [](Picture& p) {
             for (int i = 0; i < 12; ++i) {
                 p.Line(OnCircle(Centre, 78, 30.0f * i), OnCircle(Centre, 116, 30.0f * i), 14,
                        Orange);
             }
             Blob(p, Centre, {64, 64}, Yellow);
         }},
        {"PictureTree",
         [](Picture& p) {
             Box(p, {128, 52}, {18, 44}, 4, Brown);
             // The crown reaches down to y 84 and hides the trunk's top at 96.
             Blob(p, {128, 160}, {88, 76}, Green);
             Shine(p, {96, 190}, 14);
         }},
        {"PictureBall",
         [](Picture& p) {
             Blob(p, Centre, {96, 96}, Blue);
             // The seams are arcs of large circles centred outside the ball: 128 - 150 + 170 puts
             // this one at x 148, and the other mirrors it at 108. At 32 degrees they end about 90
             // from the centre, within the ball's radius of 96.
             p.Arc(Centre + Vec2{-150, 0}, 170, 12, -32, 32, Yellow);
             p.Arc(Centre + Vec2{150, 0}, 170, 12, 148, 212, Yellow);
             Shine(p, {92, 170}, 16);
         }},
        {"PictureCar",
         [](Picture& p) {
             Box(p, {128, 150}, {58, 40}, 18, Red);
             // Covers the lower part of the cabin. The window comes after both because it reaches
             // below the body's top edge.
             Box(p, {128, 108}, {108, 34}, 16, Red);
             Box(p, {128, 156}, {44, 24}, 8, HexColor(0xA9D4E8));
             Blob(p, {70, 72}, {26, 26}, Ink);
             Blob(p, {186, 72}, {26, 26}, Ink);
             p.FillCircle({70, 72}, 9, Grey);
             p.FillCircle({186, 72}, 9, Grey);
         }},
        {"PictureStar", [](Picture& p) { Shape(p, Star(Centre - Vec2{0, 8}, 110, 46), Yellow); }},
        {"PictureMoon",
         [](Picture& p) {
             Points crescent = Arc(Centre, Vec2{92}, 70, 330);
             // Walked backwards from about (206, 83), close to where the outer arc stops at (208,
             // 82), so the crescent's lower tip comes out sharp.
             const Points inner = Arc(Centre + Vec2{52, 26}, Vec2{76}, 290, 120);
             crescent.insert(crescent.end(), inner.begin(), inner.end());
             Shape(p, crescent, Yellow);
         }},
        {"PictureCup",
         [](Picture& p) {
             // The handle is a whole ring; the cup painted next hides its left side.
             p.Ring({190, 132}, 34, 16, Darker(Blue, 0.2f));
             Shape(p, {{58, 200}, {178, 200}, {162, 48}, {74, 48}}, Blue);
             p.Line({72, 170}, {164, 170}, 8, White);
         }},
        {"PictureHat",
         [](Picture& p) {
             Blob(p, {128, 70}, {112, 26}, Ink);
             Box(p, {128, 130}, {64, 66}, 10, Ink);
             Box(p, {128, 92}, {64, 12}, 2, Red);
         }},
        {"PictureKey",
         [](Picture& p) {
             p.Ring({76, 128}, 40, 20, Yellow);
             p.Line({110, 128}, {226, 128}, 22, Yellow);
             p.Line({196, 128}, {196, 88}, 18, Yellow);
             p.Line({224, 128}, {224, 94}, 18, Yellow);
         }},
        {"PictureBell",
         [](Picture& p) {
             Shape(p, {{40, 70}, {216, 70}, {184, 112}, {176, 190}, {128, 220}, {80, 190},
                       {72, 112}},
                   Yellow);
             Blob(p, {128, 52}, {18, 18}, Orange);
         }},
        {"PictureKite",
         [](Picture& p) {
             p.Polyline(Points{{128, 46}, {100, 24}, {150, 10}, {118, 2}}, 5, Ink);
             Shape(p, {{128, 240}, {200, 150}, {128, 46}, {56, 150}}, Pink);
             p.Line({128, 240}, {128, 46}, 6, Darker(Pink, 0.35f));
             p.Line({56, 150}, {200, 150}, 6, Darker(Pink, 0.35f));
         }},
        {"PictureBoat",
         [](Picture& p) {
             Shape(p, {{24, 96}, {232, 96}, {196, 40}, {60, 40}}, Brown);
             p.Line({128, 96}, {128, 230}, 10, Ink);
             Shape(p, {{136, 226}, {136, 110}, {212, 110}}, White);
             p.Line({16, 34}, {240, 34}, 10, Blue);
         }},
        {"PictureFlower",
         [](Picture& p) {
             p.Line({128, 120}, {128, 14}, 12, Green);
             Blob(p, {164, 56}, {30, 14}, Green);
             for (int i = 0; i < 6; ++i) {
                 Blob(p, OnCircle({128, 160}, 52, 60.0f * i), {30, 30}, Pink);
             }
             // The petals reach in to 52 - 30 = 22 from the middle, so this disc of 26 covers
             // their inner ends.
             Blob(p, {128, 160}, {26, 26}, Yellow);
         }},
        {"PictureLeaf",
         [](Picture& p) {
             Shape(p, Closed(Turned(Arc(Centre, {100, 56}, 0, 360, 48), 40)), Green);
             p.Line({56, 56}, {196, 196}, 8, Darker(Green, 0.35f));
         }},
        {"PictureEgg",
         [](Picture& p) {
             Blob(p, {128, 118}, {72, 96}, Cream);
             Shine(p, {100, 160}, 14);
         }},
        {"PictureClock",
         [](Picture& p) {
             Blob(p, Centre, {100, 100}, White);
             for (int i = 0; i < 12; ++i) {
                 p.Line(OnCircle(Centre, 80, 30.0f * i), OnCircle(Centre, 90, 30.0f * i), 6, Ink);
             }
             p.Line(Centre, Centre + Vec2{0, 64}, 10, Ink);
             // Points about 27 degrees below level, close to the 30 of the four on a dial, so the
             // clock shows roughly four.
             p.Line(Centre, Centre + Vec2{44, -22}, 10, Ink);
             p.FillCircle(Centre, 9, Red);
         }},
        {"PictureCake",
         [](Picture& p) {
             Box(p, {128, 84}, {96, 48}, 10, Pink);
             Box(p, {128, 132}, {96, 10}, 6, Cream);
             p.Line({128, 150}, {128, 196}, 12, Blue);
             Blob(p, {128, 212}, {8, 14}, Orange);
         }},
        {"PictureBook",
         [](Picture& p) {
             Box(p, {128, 128}, {86, 100}, 8, Blue);
             Box(p, {138, 128}, {64, 84}, 4, Cream);
             for (float y : {170.0f, 140.0f, 110.0f, 80.0f}) p.Line({100, y}, {176, y}, 6, Grey);
         }},
    };
}

// ---- the grade stamps, the answer box and the undo arrow ----

void Stamp(Picture& p, const Color& color, std::span<const Points> letter) {
    p.Ring(Centre, 112, 14, color);
    p.Ring(Centre, 92, 5, color);
    for (const Points& stroke : letter) p.Polyline(stroke, 24, color);
}

std::vector<std::pair<std::string_view, Painting>> Marks() {
    return {
        {"GradeA",
         [](Picture& p) {
             // The crossbar ends on the legs: at y 112 a leg has risen 48 of its 128, so it is 18
             // in from its foot, at x 98 and 158.
             const std::array<Points, 2> a{{{{80, 64}, {128, 192}, {176, 64}}, {{98, 112}, {158, 112}}}};
             Stamp(p, HexColor(0x2E9E4F), a);
         }},
        {"GradeB",
         [](Picture& p) {
             Points b{{96, 64}, {96, 192}, {140, 192}};
             // One unbroken stroke: up the spine, round the upper bowl from y 192 to 130, back to
             // the spine, then round the lower bowl from 130 to 64 and back to the starting point.
             for (const Points& bowl : {Arc({140, 161}, {28, 31}, 90, -90), Arc({142, 97}, {34, 33}, 90, -90)}) {
                 b.insert(b.end(), bowl.begin(), bowl.end());
                 b.push_back({96, bowl.back().y});
             }
             const std::array<Points, 1> letter{b};
             Stamp(p, HexColor(0x2F6FB5), letter);
         }},
        {"GradeC",
         [](Picture& p) {
             const std::array<Points, 1> c{Arc(Centre, {58, 66}, 50, 310)};
             Stamp(p, HexColor(0xE08A1E), c);
         }},
        {"GradeF",
         [](Picture& p) {
             const std::array<Points, 3> f{
                 {{{98, 64}, {98, 192}}, {{98, 192}, {170, 192}}, {{98, 132}, {156, 132}}}};
             Stamp(p, HexColor(0xD23B32), f);
         }},
        {"AnswerBox",
         [](Picture& p) {
             p.FillRoundedRect(Centre, Vec2{122}, 30, Color{1.0f, 1.0f, 1.0f, 0.3f});
             // A dashed edge, the way a worksheet marks where to write.
             const float dash = 22.0f;
             // Dashes start at 36, 80, 124, 168 and 212, with gaps of 22 between them; the last is
             // cut to 8 by the limit of 220, where the rounded corners take over.
             for (float t = 36.0f; t < 220.0f; t += 2 * dash) {
                 const float end = std::min(t + dash, 220.0f);
                 for (const auto& [from, to] :
                      {std::pair{Vec2{t, 10}, Vec2{end, 10}}, std::pair{Vec2{t, 246}, Vec2{end, 246}},
                       std::pair{Vec2{10, t}, Vec2{10, end}}, std::pair{Vec2{246, t}, Vec2{246, end}}}) {
                     p.Line(from, to, 7, White);
                 }
             }
             for (const Vec2& corner : {Vec2{36, 36}, Vec2{220, 36}, Vec2{220, 220}, Vec2{36, 220}}) {
                 // Starting angle of the quarter that faces outwards: 180 at the lower left gives
                 // an arc from (10, 36) to (36, 10), meeting the lines of both edges.
                 const float from = corner.x < Mid ? (corner.y < Mid ? 180.0f : 90.0f)
                                                   : (corner.y < Mid ? 270.0f : 0.0f);
                 p.Arc(corner, 26, 7, from, from + 90.0f, White);
             }
         }},
        {"Undo",
         [](Picture& p) {
             // Goes counter-clockwise and ends at (58, 118) heading down; the head painted over
             // that end points down to (58, 66).
             p.Arc({128, 118}, 70, 26, -70, 180, White);
             const std::array<Vec2, 3> head{Vec2{18, 134}, Vec2{98, 134}, Vec2{58, 66}};
             p.FillPolygon(head, White);
         }},
    };
}

}  // namespace

std::vector<InterfaceSprites::Sprite> WorksheetSprites::Make() {
    std::vector<InterfaceSprites::Sprite> sprites;
    for (const auto& group : {Drawings(), Pictures(), Marks()}) {
        for (const auto& [name, paint] : group) {
            // The lists are gone once the loop ends, and painting may come later. A stored
            // function stays valid because the lambdas capture nothing, and the names are literals
            // that live as long as the program.
            sprites.emplace_back(name,
                                 Picture::PaintOnFirstUse(size, size, paint, std::string(name)));
        }
    }
    return sprites;
}

}  // namespace game
