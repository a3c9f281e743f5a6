/*
 * Draws the interface's pictures in code, on squares of 128 pixels with y pointing up. A table
 * pairs each sprite name with a painting function; Make() runs the whole table, Paint() runs the
 * one row whose name matches, and both get their texture from Picture::Paint. Within a painting,
 * shapes are laid back to front, so the order of calls decides what stays visible. Register() is a
 * separate step that adds textures to engine::Sprites; making or painting a sprite does not
 * register it.
 */
#include "game/art/InterfaceSprites.h"

#include <array>
#include <cmath>
#include <functional>
#include <numbers>

#include "engine/ui/Sprites.h"
#include "game/art/Palette.h"
#include "game/art/Picture.h"
#include "game/art/SpriteNames.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;

constexpr Vec2 Middle{InterfaceSprites::size * 0.5f, InterfaceSprites::size * 0.5f};
constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};

// Replaces the alpha instead of scaling it, so a colour that was already translucent loses its old
// value.
Color Faded(Color color, float alpha) {
    color.a = alpha;
    return color;
}

// Takes a share off each colour channel and keeps the alpha: 0.25 leaves 75 percent of the
// brightness.
Color Darker(const Color& color, float by) {
    return {color.r * (1.0f - by), color.g * (1.0f - by), color.b * (1.0f - by), color.a};
}

// Ten corners, 36 degrees apart, alternate between the outer and inner radius. The first is at 90
// degrees, so one tip points straight up.
std::vector<Vec2> Star(const Vec2& centre, float outer, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float angle = std::numbers::pi_v<float> * (0.5f + 0.2f * static_cast<float>(i));
        const float radius = i % 2 == 0 ? outer : inner;
        points.push_back(centre + radius * Vec2{std::cos(angle), std::sin(angle)});
    }
    return points;
}

// The centre is 4 pixels low because a star reaches further up than down: the edge's tip is at 122
// and its lower points are near 10.
void StarPicture(Picture& picture, const Color& fill, const Color& edge) {
    picture.FillPolygon(Star(Middle - Vec2{0, 4}, 62, 26), edge);
    picture.FillPolygon(Star(Middle - Vec2{0, 4}, 50, 21), fill);
}

// A thick mark with a darker edge around it.
void Mark(Picture& picture, std::span<const std::vector<Vec2>> strokes, const Color& color) {
    // All the dark strokes go down before the first bright one; otherwise the second stroke's edge
    // would cut across the first where a cross meets. The widths 24 and 16 leave a rim of 4 on
    // each side.
    for (const auto& stroke : strokes) picture.Polyline(stroke, 24, Darker(color, 0.25f));
    for (const auto& stroke : strokes) picture.Polyline(stroke, 16, color);
}

void Pencil(Picture& picture) {
    // Drawn along the diagonal, tip at the bottom left.
    const Vec2 along = glm::normalize(Vec2{1, 1});
    const Vec2 across{-along.y, along.x};
    const Vec2 origin{8, 8};
    // Pencil coordinates: a runs from the tip towards the rubber, b sideways from the centre line.
    // at(14, 0), the tip, lands near (18, 18).
    auto at = [&](float a, float b) { return origin + along * a + across * b; };
    auto band = [&](float from, float to, float half, const Color& color) {
        const std::array<Vec2, 4> corners{at(from, -half), at(to, -half), at(to, half),
                                          at(from, half)};
        picture.FillPolygon(corners, color);
    };
    const std::array<Vec2, 3> wood{at(14, 0), at(40, -13), at(40, 13)};
    picture.FillPolygon(wood, HexColor(0xE8C39E));
    // Widens at the same rate as the wood, 4.5 over 9 against 13 over 26, so the sides of both
    // line up.
    const std::array<Vec2, 3> lead{at(14, 0), at(23, -4.5f), at(23, 4.5f)};
    picture.FillPolygon(lead, Palette::ink);
    band(40, 110, 13, Palette::gold);
    band(40, 110, 4, Darker(Palette::gold, 0.12f));
    band(110, 122, 13.5f, Palette::metal);
    // The rounded end takes no angle and stays square to the picture, so the slanted band after it
    // joins it to the metal.
    picture.FillRoundedRect(at(130, 0), Vec2{9, 9}, 6, HexColor(0xF2A0A8));
    band(122, 130, 13, HexColor(0xF2A0A8));
}

void FaceIcon(Picture& picture, bool happy) {
    const Color yellow = HexColor(0xFFD45C);
    picture.FillCircle(Middle, 60, Darker(yellow, 0.15f));
    picture.FillCircle(Middle, 55, yellow);
    for (const float x : {46.0f, 82.0f}) picture.FillEllipse({x, 76}, {6, 9}, Palette::ink);
    if (happy) {
        // Angles are in degrees, anticlockwise from +x: 205 to 335 passes through the bottom of
        // the circle and smiles, while 35 to 145 below passes through the top and frowns.
        picture.Arc({64, 62}, 30, 7, 205, 335, Palette::ink);
    } else {
        picture.Arc({64, 28}, 22, 7, 35, 145, Palette::ink);
        // The brows rise towards the middle of the face, from 94 to 100.
        picture.Line({34, 94}, {52, 100}, 5, Palette::ink);
        picture.Line({76, 100}, {94, 94}, 5, Palette::ink);
    }
}

void Coin(Picture& picture) {
    picture.FillCircle(Middle, 60, Palette::goldDark);
    // Raised by 2 pixels, which leaves the dark rim 9 thick at the bottom and 5 at the top.
    picture.FillCircle(Middle + Vec2{0, 2}, 53, Palette::gold);
    picture.Ring(Middle + Vec2{0, 2}, 40, 5, Palette::goldDark);
    picture.FillPolygon(Star(Middle + Vec2{0, 1}, 24, 10), Palette::goldDark);
    // The glint lies at the upper left, between the ring at radius 40 and the gold's edge at 53.
    picture.Arc(Middle + Vec2{0, 2}, 47, 5, 110, 160, Faded(White, 0.6f));
}

void Padlock(Picture& picture) {
    // The shackle comes first so that the body, whose top is at 76, hides the ends of its legs.
    // The legs stand at 64 - 26 and 64 + 26, where the half circle ends.
    picture.Arc({64, 70}, 26, 14, 0, 180, Palette::metal);
    picture.Line({38, 70}, {38, 58}, 14, Palette::metal);
    picture.Line({90, 70}, {90, 58}, 14, Palette::metal);
    picture.FillRoundedRect({64, 42}, {44, 34}, 12, Palette::goldDark);
    picture.FillRoundedRect({64, 44}, {40, 30}, 10, Palette::gold);
    picture.FillCircle({64, 50}, 8, Palette::ink);
    // Only the first corner spells out Vec2: a bare brace there would be read as the array's own
    // inner braces and the rest would not compile. The other corner lists follow the same rule.
    const std::array<Vec2, 3> slot{Vec2{64, 52}, Vec2{70, 28}, Vec2{58, 28}};
    picture.FillPolygon(slot, Palette::ink);
}

void Duster(Picture& picture) {
    // The board in its frame, chalk on the right, wiped clean where the duster has passed.
    picture.FillRoundedRect(Middle, Vec2{62, 46}, 8, Palette::woodDark);
    picture.FillRoundedRect(Middle, Vec2{54, 38}, 4, Palette::chalkboard);
    // The two upper chalk lines run to 104 and the two lower ones to 96, so the writing ends
    // unevenly.
    for (const float y : {86.0f, 72.0f, 58.0f, 44.0f}) {
        picture.Line({64, y}, {y > 60.0f ? 104.0f : 96.0f, y}, 5, Faded(Palette::chalk, 0.85f));
    }
    picture.Line({24, 44}, {52, 76}, 20, HexColor(0x3A6B53));
    // The duster at the end of its stroke: a wooden back on a grey felt.
    picture.FillRoundedRect({58, 84}, Vec2{26, 9}, 4, HexColor(0x9A9EA3));
    picture.FillRoundedRect({58, 96}, Vec2{24, 8}, 5, Palette::woodLight);
}

void Arrow(Picture& picture) {
    const std::array<Vec2, 7> arrow{Vec2{64, 120}, Vec2{116, 62}, Vec2{84, 62}, Vec2{84, 10},
                                    Vec2{44, 10},  Vec2{44, 62},  Vec2{12, 62}};
    picture.FillPolygon(arrow, White);
}

// A hand pointing up with its index finger, the tip at the top middle: the touch of a
// tutorial's picture. An ink rim first, then the skin inside it.
void Hand(Picture& picture) {
    const Color skin = Palette::skinTones[0];
    // The whole silhouette is painted in ink, grown by 5, before any skin, so no ink shows where
    // finger, palm and thumb join. Rectangles take half sizes and grow once; the thumb's line
    // takes its full width and grows twice.
    for (const auto& [color, grow] : {std::pair{Palette::ink, 5.0f}, std::pair{skin, 0.0f}}) {
        picture.FillRoundedRect({64, 106 - 22}, {9 + grow, 30 + grow}, 9 + grow, color);
        picture.FillRoundedRect({70, 36}, {30 + grow, 30 + grow}, 14 + grow, color);
        picture.Line({44, 50}, {26, 72}, 18 + 2 * grow, color);
    }
    for (const float x : {76.0f, 92.0f}) picture.Line({x, 58}, {x, 50}, 3, Darker(skin, 0.25f));
}

// A card: a rim and a lighter face inside it.
void Card(Picture& picture, const Color& rim, float rimWidth, const Color& face) {
    // Size and corner radius shrink by the same amount, which keeps the rim even round the
    // corners: a rim of 9 gives a face of 54 with radius 15.
    picture.FillRoundedRect(Middle, Vec2{63}, 24, rim);
    picture.FillRoundedRect(Middle, Vec2{63 - rimWidth}, 24 - rimWidth, face);
}

void Cap(Picture& picture) {
    std::vector<Vec2> dome;
    // Seventeen points from 0 to 180 degrees; closing the polygon draws the flat underside at y =
    // 50, which the peak then overlaps.
    for (int i = 0; i <= 16; ++i) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / 16.0f;
        dome.push_back(Vec2{56, 50} + 42.0f * Vec2{std::cos(angle), std::sin(angle)});
    }
    picture.FillPolygon(dome, White);
    picture.FillRoundedRect({70, 46}, {50, 9}, 9, White);
}

// A scalloped seal, the habit panel's badge, with a white mark on it.
void HabitSeal(Picture& picture, const Color& color, std::span<const std::vector<Vec2>> strokes) {
    constexpr int scallops = 16;
    // Bumps of radius 10 sit on a circle of radius 52, about 20 pixels apart, so neighbours barely
    // touch. The disc of 54 after them fills the gaps and leaves 8 pixels of each bump outside.
    for (int i = 0; i < scallops; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / scallops;
        picture.FillCircle(Middle + 52.0f * Vec2{std::cos(angle), std::sin(angle)}, 10,
                           Darker(color, 0.2f));
    }
    picture.FillCircle(Middle, 54, Darker(color, 0.2f));
    picture.FillCircle(Middle, 47, color);
    picture.Ring(Middle, 41, 3, Faded(White, 0.55f));
    for (const auto& stroke : strokes) picture.Polyline(stroke, 15, White);
}

void Overlay(Picture& picture, const Color& color) {
    // The wash is mostly transparent so that what lies under the sprite still shows, with a solid
    // frame on top.
    picture.FillRoundedRect(Middle, Vec2{60}, 24, Faded(color, 0.35f));
    picture.StrokeRoundedRect(Middle, Vec2{58}, 22, 7, color);
}

using Painting = std::function<void(Picture&)>;

// Building the table paints nothing; a row's function runs when it is handed to Picture::Paint.
// Make() returns its sprites in row order, so a new row belongs at its name's place in
// SpriteNames::all.
std::vector<std::pair<std::string_view, Painting>> Paintings() {
    using N = SpriteNames;
    return {
        {N::Circle, [](Picture& p) { p.FillCircle(Middle, 62, White); }},
        {N::Ring, [](Picture& p) { p.Ring(Middle, 54, 16, White); }},
        {N::Panel, [](Picture& p) { p.FillRoundedRect(Middle, Vec2{63}, 28, White); }},
        {N::StarOn, [](Picture& p) { StarPicture(p, Palette::gold, Palette::goldDark); }},
        {N::StarOff, [](Picture& p) { StarPicture(p, HexColor(0xD8D0C4), HexColor(0xA39888)); }},
        {N::Check,
         [](Picture& p) {
             // The braces open the array, its inner storage, one stroke and that stroke's first
             // point, in that order.
             const std::array<std::vector<Vec2>, 1> tick{{{{26, 66}, {52, 38}, {104, 94}}}};
             Mark(p, tick, Palette::right);
         }},
        {N::Cross,
         [](Picture& p) {
             const std::array<std::vector<Vec2>, 2> cross{
                 {{{34, 34}, {94, 94}}, {{34, 94}, {94, 34}}}};
             Mark(p, cross, Palette::wrong);
         }},
        {N::Pencil, Pencil},
        {N::BellWave,
         [](Picture& p) {
             p.Arc({64, 24}, 56, 12, 35, 145, White);
         }},
        {N::JoystickBase,
         [](Picture& p) {
             p.FillCircle(Middle, 60, Faded(White, 0.25f));
             p.Ring(Middle, 57, 6, Faded(White, 0.85f));
         }},
        {N::JoystickKnob,
         [](Picture& p) {
             p.FillCircle(Middle, 60, Faded(White, 0.95f));
             p.Ring(Middle, 50, 4, HexColor(0xE2DCD2));
         }},
        {N::AnswerRight, [](Picture& p) { Overlay(p, Palette::right); }},
        {N::AnswerWrong, [](Picture& p) { Overlay(p, Palette::wrong); }},
        {N::Coin, Coin},
        {N::FaceHappy, [](Picture& p) { FaceIcon(p, true); }},
        {N::FaceSad, [](Picture& p) { FaceIcon(p, false); }},
        {N::Padlock, Padlock},
        {N::Duster, Duster},
        {N::Arrow, Arrow},
        {N::Hand, Hand},
        {N::ItemCard, [](Picture& p) { Card(p, HexColor(0xD8C3A5), 4, Palette::paper); }},
        {N::ItemCardWorn, [](Picture& p) { Card(p, Palette::accent, 9, HexColor(0xFFF0D6)); }},
        {N::TabOff, [](Picture& p) { p.FillRoundedRect(Middle, Vec2{63}, 28, HexColor(0xEAD9BE)); }},
        {N::TabOn, [](Picture& p) { p.FillRoundedRect(Middle, Vec2{63}, 28, Palette::accent); }},
        {N::Shirt,
         [](Picture& p) {
             const std::array<Vec2, 13> shirt{Vec2{34, 14}, {94, 14},  {94, 74}, {106, 62}, {120, 76},
                                              {102, 98},    {80, 106}, {64, 94}, {48, 106}, {26, 98},
                                              {8, 76},      {22, 62},  {34, 74}};
             p.FillPolygon(shirt, White);
         }},
        {N::Trousers,
         [](Picture& p) {
             // The corner at (64, 78) is the notch that parts the two legs.
             const std::array<Vec2, 7> legs{Vec2{36, 112}, {92, 112}, {98, 14}, {72, 14},
                                            {64, 78},      {56, 14},  {30, 14}};
             p.FillPolygon(legs, White);
         }},
        {N::Skirt,
         [](Picture& p) {
             p.FillRoundedRect({64, 102}, {26, 8}, 4, White);
             const std::array<Vec2, 4> flare{Vec2{38, 96}, {90, 96}, {110, 22}, {18, 22}};
             p.FillPolygon(flare, White);
         }},
        {N::Tie,
         [](Picture& p) {
             const std::array<Vec2, 4> knot{Vec2{52, 114}, {76, 114}, {71, 96}, {57, 96}};
             // Starts 4 pixels below the knot, a gap that keeps the two apart although both are
             // white.
             const std::array<Vec2, 5> blade{Vec2{57, 92}, {71, 92}, {82, 34}, {64, 12}, {46, 34}};
             p.FillPolygon(knot, White);
             p.FillPolygon(blade, White);
         }},
        {N::Collar,
         [](Picture& p) {
             // An open collar from the front: the band round the neck and two pointed wings.
             p.Arc({64, 70}, 38, 12, 20, 160, White);
             const std::array<Vec2, 3> left{Vec2{24, 86}, {62, 58}, {30, 30}};
             // The left wing mirrored about x = 64: 24 becomes 104, 62 becomes 66 and 30 becomes
             // 98.
             const std::array<Vec2, 3> right{Vec2{104, 86}, {66, 58}, {98, 30}};
             p.FillPolygon(left, White);
             p.FillPolygon(right, White);
         }},
        {N::Hat, Cap},
        {N::Hair,
         [](Picture& p) {
             // Long hair framing the face, open where the face would be.
             p.Arc({64, 70}, 34, 26, -30, 210, White);
             p.Line({36, 56}, {30, 16}, 22, White);
             p.Line({92, 56}, {98, 16}, 22, White);
         }},
        {N::Shoe,
         [](Picture& p) {
             const std::array<Vec2, 7> shoe{Vec2{12, 24}, {12, 76}, {46, 76}, {58, 56},
                                            {104, 48},    {118, 36}, {118, 24}};
             p.FillPolygon(shoe, White);
         }},
        {N::GoodHabit,
         [](Picture& p) {
             const std::array<std::vector<Vec2>, 1> tick{{{{42, 66}, {58, 48}, {88, 82}}}};
             HabitSeal(p, Palette::right, tick);
         }},
        {N::BadHabit,
         [](Picture& p) {
             const std::array<std::vector<Vec2>, 2> cross{
                 {{{48, 48}, {80, 80}}, {{48, 80}, {80, 48}}}};
             HabitSeal(p, Palette::wrong, cross);
         }},
    };
}

std::shared_ptr<engine::Texture2D> Painted(std::string_view name, const Painting& paint) {
    return Picture::Paint(InterfaceSprites::size, InterfaceSprites::size, paint, std::string(name));
}

}  // namespace

std::vector<InterfaceSprites::Sprite> InterfaceSprites::Make() {
    std::vector<Sprite> sprites;
    for (const auto& [name, paint] : Paintings()) sprites.emplace_back(name, Painted(name, paint));
    return sprites;
}

std::shared_ptr<engine::Texture2D> InterfaceSprites::Paint(std::string_view name) {
    // Goes through the names and paints only the match, so asking for one sprite does not cost the
    // others.
    for (const auto& [painted, paint] : Paintings()) {
        if (painted == name) return Painted(painted, paint);
    }
    return nullptr;
}

void InterfaceSprites::Register(const std::vector<Sprite>& sprites) {
    for (const auto& [name, texture] : sprites) engine::Sprites::Add(std::string(name), texture);
}

}  // namespace game
