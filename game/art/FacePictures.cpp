/*
 * Draws each face by painting shapes over one another on a 128 pixel square, with y up and the
 * face centred on x 64. StyleOf turns the owner into a few settings, and Draw picks one method per
 * expression, which reads those settings and paints from back to front. Draw then moves the
 * finished Picture out, so a FaceDrawing serves for one call. For that reason the painter that
 * Make gives to Picture::Repaintable builds a new one on each run.
 */
#include "game/art/FacePictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/art/Palette.h"
#include "game/art/Picture.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;

constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color Mouth = HexColor(0x7A2E2A);
constexpr Color Tongue = HexColor(0xE58A8A);
constexpr Color Tear = HexColor(0x7EC8F0);
constexpr Color Lips = HexColor(0xC9485B);

// What differs between the faces of the three kinds of figure.
struct Style {
    // Scales the eyes about their own centres; eye positions, lashes, brows and mouth do not
    // follow it.
    float eyeScale = 1.0f;
    float browThickness = 3.5f;
    // Read only by Dots, so lashes appear on the Happy and Sad faces alone.
    bool lashes = false;
    // Read only by Cheeks, which Happy alone calls.
    bool blush = false;
    Color line = Palette::ink;  // smiles and frowns
};

// The braces fill Style by position, so reordering its fields means reordering these values too.
Style StyleOf(FaceOwner owner) {
    switch (owner) {
        case FaceOwner::FemaleTeacher:
            return {1.0f, 3.0f, true, true, Lips};
        case FaceOwner::MaleTeacher:
            return {0.95f, 5.0f, false, false, Palette::ink};
        case FaceOwner::Student:
            return {1.15f, 3.5f, false, true, Palette::ink};
    }
    // Reached only by a value outside the enumerators, which gets the default style.
    return {};
}

class FaceDrawing {
public:
    explicit FaceDrawing(FaceOwner owner) : style_(StyleOf(owner)) {}

    Picture Draw(FaceExpression expression) {
        switch (expression) {
            case FaceExpression::Happy:
                Happy();
                break;
            case FaceExpression::Sad:
                Sad();
                break;
            case FaceExpression::Cheating:
                Cheating();
                break;
            case FaceExpression::Stunned:
                Stunned();
                break;
            case FaceExpression::Caught:
                Caught();
                break;
        }
        // A member is not moved implicitly on return, so without std::move the whole picture would
        // be copied.
        return std::move(picture_);
    }

private:
    // The eyes, as the viewer sees them: left then right.
    static constexpr std::array<Vec2, 2> eyes{Vec2{44, 70}, Vec2{84, 70}};

    // Paints both eyes as dark ellipses, then a highlight on top. The highlight sits up and to the
    // right in both eyes, not mirrored, as if lit from one side.
    void Dots(float width, float height) {
        const float s = style_.eyeScale;
        for (const Vec2& eye : eyes) {
            picture_.FillEllipse(eye, Vec2{width, height} * s, Palette::ink);
            picture_.FillCircle(eye + Vec2{2.0f, 3.0f} * s, 2.2f * s, White);
        }
        if (!style_.lashes) return;
        for (const Vec2& eye : eyes) {
            const float outward = eye.x < 64.0f ? -1.0f : 1.0f;
            for (int i = 0; i < 2; ++i) {
                // Mirrored by `outward`. The left eye's lashes start at (40, 76.5) and (37.5, 74),
                // and the second is set lower and rises less.
                const Vec2 root = eye + Vec2{outward * (4.0f + 2.5f * i), 6.5f - 2.5f * i};
                picture_.Line(root, root + Vec2{outward * 4.5f, 2.5f - i}, 2.0f, Palette::ink);
            }
        }
    }

    void Cheeks() {
        if (!style_.blush) return;
        for (const float x : {32.0f, 96.0f}) {
            picture_.FillEllipse({x, 54}, {9, 6}, HexColor(0xF08C8C, 0.35f));
        }
    }

    void Happy() {
        Dots(6.5f, 8.5f);
        for (const Vec2& eye : eyes) {
            picture_.Arc(eye + Vec2{0, 3}, 13, style_.browThickness, 60, 120, Palette::ink);
        }
        Cheeks();
        // An open smile: the lower half of an ellipse, with a tongue inside it.
        const Vec2 centre{64, 52};
        const Vec2 radii{16, 13};
        // The larger of two distances is negative only where both shapes overlap. With y up, p.y -
        // centre.y is negative below the centre, which keeps the lower half.
        auto smile = [=](const Vec2& p) {
            return std::max(Picture::EllipseDistance(p, centre, radii), p.y - centre.y);
        };
        picture_.Fill(centre - radii, centre + radii, smile, Mouth);
        picture_.Fill(
            centre - radii, centre + radii,
            [=](const Vec2& p) {
                // Clipped by the smile: the circle reaches down to y 30 but the mouth ends at 39,
                // so only the part from 39 to 46 shows.
                return std::max(smile(p), Picture::CircleDistance(p, {64, 38}, 8));
            },
            Tongue);
        // Drawn last to cover the straight cut along the top of the mouth.
        picture_.Line(centre - Vec2{radii.x, 0}, centre + Vec2{radii.x, 0}, 2.5f, style_.line);
    }

    void Sad() {
        Dots(5.5f, 7.0f);
        // The highest brows of the five faces: 91 plus half of the male teacher's thickness of 5
        // is about 93.5, under the featuresTop limit of 0.76 * 128 = 97.28.
        picture_.Line({33, 84}, {52, 91}, style_.browThickness, Palette::ink);
        picture_.Line({76, 91}, {95, 84}, style_.browThickness, Palette::ink);
        // The top part of a circle, cresting at y 44 with its ends near 38, so the mouth turns
        // down.
        picture_.Arc({64, 30}, 14, 4.5f, 35, 145, style_.line);
        // A tear under the right eye.
        const std::array<Vec2, 3> drop{Vec2{86, 61}, Vec2{90, 52}, Vec2{82, 52}};
        picture_.FillPolygon(drop, Tear);
        // Rounds off the flat base of the triangle into a drop.
        picture_.FillCircle({86, 51}, 4.2f, Tear);
    }

    // Half-shut eyes glancing sideways, one brow up, a smirk.
    void Cheating() {
        const float s = style_.eyeScale;
        for (const Vec2& eye : eyes) {
            const Vec2 radii = Vec2{7.5f, 7.0f} * s;
            // The eye white is cut off just above its middle. The lid line further down repeats
            // this 1.5 and must move with it.
            const float lid = eye.y + 1.5f;
            auto white = [=](const Vec2& p) {
                return std::max(Picture::EllipseDistance(p, eye, radii), p.y - lid);
            };
            picture_.Fill(eye - radii, eye + radii, white, White);
            picture_.Fill(
                eye - radii, eye + radii,
                [=](const Vec2& p) {
                    // The pupil is shifted right in both eyes and clipped by the white. At scale 1
                    // it would reach 3.5 + 4.5 = 8 from the centre, past the radius of 7.5.
                    return std::max(white(p), Picture::CircleDistance(
                                                  p, eye + Vec2{3.5f, -1.5f} * s, 4.5f * s));
                },
                Palette::ink);
            picture_.Line(eye + Vec2{-radii.x - 1.0f, 1.5f}, eye + Vec2{radii.x + 1.0f, 1.5f}, 3.0f,
                          Palette::ink);
        }
        picture_.Arc(eyes[0] + Vec2{0, 2}, 14, style_.browThickness, 50, 130, Palette::ink);
        picture_.Line({74, 84}, {94, 81}, style_.browThickness, Palette::ink);
        const std::array<Vec2, 5> smirk{Vec2{48, 47}, Vec2{57, 44}, Vec2{67, 44.5f}, Vec2{75, 47},
                                        Vec2{80, 53}};
        picture_.Polyline(smirk, 4.0f, style_.line);
    }

    void Stunned() {
        for (const Vec2& eye : eyes) {
            std::vector<Vec2> spiral;
            const float turns = 2.25f;
            // Both ends are included, giving 73 points over 2.25 turns, or 11.25 degrees a step,
            // fine enough to look curved. The radius grows from 1.5 to 11 before scaling.
            for (int i = 0; i <= 72; ++i) {
                const float t = static_cast<float>(i) / 72.0f;
                const float angle = t * turns * 2.0f * std::numbers::pi_v<float>;
                // The two eyes turn opposite ways, which reads as dizzy.
                const float sense = eye.x < 64.0f ? 1.0f : -1.0f;
                spiral.push_back(eye + (1.5f + 9.5f * t) * style_.eyeScale *
                                           Vec2{std::cos(angle), sense * std::sin(angle)});
            }
            picture_.Polyline(spiral, 2.8f, Palette::ink);
        }
        std::vector<Vec2> wobble;
        for (int i = 0; i <= 24; ++i) {
            const float t = static_cast<float>(i) / 24.0f;
            // Three full waves between x 46 and 82, eight steps to a wave, so the samples land on
            // the crests at 47.5 and the troughs at 40.5.
            wobble.push_back(
                {46.0f + 36.0f * t,
                 44.0f + 3.5f * std::sin(t * 3.0f * 2.0f * std::numbers::pi_v<float>)});
        }
        picture_.Polyline(wobble, 4.0f, style_.line);
    }

    // Wide eyes, brows up high, an open "O".
    void Caught() {
        const float s = style_.eyeScale;
        for (const Vec2& eye : eyes) {
            // The order matters: the white disc would hide the outline, pupil and highlight if it
            // came later.
            picture_.FillCircle(eye, 10.0f * s, White);
            picture_.Ring(eye, 10.0f * s, 2.5f, Palette::ink);
            picture_.FillCircle(eye, 3.8f * s, Palette::ink);
            picture_.FillCircle(eye + Vec2{1.2f, 1.5f} * s, 1.3f * s, White);
            picture_.Arc(eye + Vec2{0, 8}, 12, style_.browThickness, 50, 130, Palette::ink);
        }
        picture_.FillEllipse({64, 40}, {8, 10.5f}, Palette::ink);
        // Smaller and one pixel lower than the dark ellipse, which leaves a rim 2.5 wide at the
        // sides and 4 at the top.
        picture_.FillEllipse({64, 39}, {5.5f, 7.5f}, Mouth);
    }

    Style style_;
    Picture picture_{FacePictures::size, FacePictures::size};
};

}  // namespace

std::string FacePictures::Name(FaceOwner owner, FaceExpression expression) {
    // Both arrays are indexed by enumerator value, so they must keep the order and length of the
    // enums.
    static constexpr std::array owners{"Female Teacher", "Male Teacher", "Student"};
    static constexpr std::array expressions{"Happy", "Sad", "Cheating", "Stunned", "Caught"};
    return std::string(owners[static_cast<size_t>(owner)]) + " " +
           expressions[static_cast<size_t>(expression)] + " Face";
}

std::shared_ptr<engine::Texture2D> FacePictures::Make(FaceOwner owner, FaceExpression expression) {
    // The arguments are captured by value, so the painter does not depend on this call's
    // variables.
    return Picture::Repaintable(
        size, size, [owner, expression] { return FaceDrawing(owner).Draw(expression).Pixels(); },
        Name(owner, expression));
}

}  // namespace game
