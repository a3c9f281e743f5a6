/*
 * Builds a standing figure out of simple solids, each given one bone and one material slot, and
 * the separate square for its face. Make runs a BodyBuilder once: its methods read joints and
 * sizes from the proportions, choose pieces and slots from the look, and pass everything through
 * Add into one MeshAssembly. Positions are in the figure's own space, with the soles at y = 0 and
 * the front towards +z. The face's size and height also set how low the hair may hang in front, so
 * the two stay matched.
 */
#include "game/art/HumanoidBody.h"

#include <algorithm>
#include <array>

#include "engine/math/Rotation.h"
#include "game/art/FacePictures.h"
#include "game/art/Shapes.h"

namespace game {
namespace {

using B = HumanoidBone;
using S = HumanoidSlot;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;
namespace math = engine::math;

// Where the face square's centre sits, as a fraction of the head's height.
constexpr float FaceHeight = 0.45f;
// Between the fringe and the brows' highest reach.
constexpr float FringeClearance = 0.006f;

float FaceSize(const HumanoidProportions& p) {
    // Wider than the head: the picture's clear margin may overhang, its features come larger.
    return p.headSize.x * 1.2f;
}

float FaceCentreY(const HumanoidProportions& p) {
    return p.Joint(B::Head).y + p.headSize.y * FaceHeight;
}

// How far down the hair may come in front: just above the face's highest feature.
float FringeY(const HumanoidProportions& p) {
    // featuresTop is a fraction of the picture's height, so 0.5 is taken off to measure from the
    // centre: 0.7 on a face 0.2 wide would give 0.04 above the centre, plus the clearance.
    return FaceCentreY(p) + (FacePictures::featuresTop - 0.5f) * FaceSize(p) + FringeClearance;
}

// Gathers the pieces of one figure. It keeps references to the proportions and the look, so both
// must outlive it, and Build moves the finished body out, so a builder serves for one figure.
class BodyBuilder {
public:
    BodyBuilder(const HumanoidProportions& proportions, const HumanoidLook& look)
        : p_(proportions), look_(look) {}

    MeshAssembly Build() {
        Legs();
        Torso();
        Arms();
        Head();
        Hair();
        if (look_.neckwear == Neckwear::Tie) {
            Tie();
        } else {
            Collar();
        }
        return std::move(body_);
    }

private:
    // The scale acts before the turn, so its axes are those the shape was made in, not the
    // figure's.
    void Add(const Geometry& shape, const Vec3& at, B bone, S slot,
             const Quat& rotation = math::Identity, const Vec3& scale = Vec3{1.0f}) {
        body_.Add(shape, Geometry::Pose(at, rotation, scale), static_cast<int>(slot),
                  HumanoidSkeleton::Index(bone));
    }
    // A capsule whose round ends are centred on the two joints, so bent joints stay closed.
    void Limb(B bone, B next, float radius, S slot) {
        // No turn is passed, so the two joints must lie one straight above the other. Joints 0.4
        // apart with a radius of 0.05 take a capsule 0.5 long, its middle halfway between them.
        const Vec3 from = p_.Joint(bone), to = p_.Joint(next);
        const float length = glm::distance(from, to);
        Add(Shapes::Capsule(radius, length + 2.0f * radius, 6, 2), (from + to) * 0.5f, bone, slot);
    }

    void Legs() {
        const bool skirt = look_.bottom == Bottom::Skirt;
        const std::array<std::array<B, 3>, 2> sides{
            {{B::RightUpperLeg, B::RightLowerLeg, B::RightFoot},
             {B::LeftUpperLeg, B::LeftLowerLeg, B::LeftFoot}}};
        for (const auto& [upper, lower, foot] : sides) {
            Limb(upper, lower, p_.legRadius, S::Bottom);
            Limb(lower, foot, p_.legRadius * 0.85f, skirt ? S::Skin : S::Bottom);
            Shoe(foot);
        }
        if (skirt) Skirt();
    }

    // A shoe seen from the side, heel to rounded toe, as deep as the foot is wide: the profile
    // is what reads as a shoe, at a fifth of a rounded box's vertices.
    void Shoe(B foot) {
        // A unit profile, x from heel to toe and y up from the sole, which the scale below
        // stretches to the foot's length and height; the extrusion's depth of 1 becomes the width.
        static constexpr std::array<Vec2, 8> profile{{{-0.5f, 0.0f},
                                                      {0.5f, 0.0f},
                                                      {0.5f, 0.4f},
                                                      {0.4f, 0.72f},
                                                      {0.15f, 0.92f},
                                                      {-0.1f, 1.0f},
                                                      {-0.45f, 1.0f},
                                                      {-0.5f, 0.88f}}};
        // The shoe's centre lies a quarter of its length in front of z = 0, so one 0.24 long runs
        // from -0.06 to 0.18.
        const float height = p_.ankleHeight + 0.035f;
        // A quarter turn puts the profile's length along the foot, toe forward.
        Add(Shapes::ExtrudedOutline(profile, 1.0f),
            {p_.Joint(foot).x, 0.0f, p_.footLength * 0.25f}, foot, S::Shoes,
            math::Euler(0, -90, 0), {p_.footLength, height, p_.footWidth});
    }

    void Skirt() {
        const Vec3 hips = p_.Joint(B::Hips);
        // The top is 0.07 above the hips joint and the hem 0.9 of upperLeg below it. The whole
        // skirt belongs to the hips bone, so it does not follow a bending leg.
        const float length = p_.upperLeg * 0.9f + 0.07f;
        const float waist = p_.hipsWidth * 0.5f + 0.01f;
        // The z scale squashes the round skirt towards the body's depth: hips 0.3 wide and a torso
        // 0.2 deep give 0.77, so the waist radius of 0.16 becomes about 0.12, just outside the
        // torso's 0.1.
        Add(Shapes::Cylinder(waist + 0.07f, length, 12, waist),
            {hips.x, hips.y + 0.07f - length * 0.5f, hips.z}, B::Hips, S::Bottom, math::Identity,
            {1.0f, 1.0f, p_.torsoDepth / p_.hipsWidth + 0.1f});
    }

    void Torso() {
        const Vec3 hips = p_.Joint(B::Hips), spine = p_.Joint(B::Spine), chest = p_.Joint(B::Chest);
        Add(Shapes::RoundedBox({p_.hipsWidth, 0.17f, p_.torsoDepth}, 0.05f, 1),
            hips + Vec3{0, 0.02f, 0}, B::Hips, S::Bottom);
        // Reaches 0.04 past the chest length at both ends so the boxes overlap where the spine
        // bends; being a little less deep, its front does not coincide with its neighbours'.
        Add(Shapes::RoundedBox({p_.waistWidth, p_.chest + 0.08f, p_.torsoDepth * 0.95f}, 0.05f, 1),
            spine + Vec3{0, p_.chest * 0.5f, 0}, B::Spine, S::Shirt);
        Add(Shapes::RoundedBox({p_.chestWidth, p_.neckBase + 0.02f, p_.torsoDepth}, 0.06f, 1),
            chest + Vec3{0, p_.neckBase * 0.5f - 0.01f, 0}, B::Chest, S::Shirt);
        const Vec3 neck = p_.Joint(B::Neck);
        Add(Shapes::Cylinder(p_.neckRadius, p_.neck + 0.06f, 8), neck + Vec3{0, p_.neck * 0.5f, 0},
            B::Neck, S::Skin);
    }

    void Arms() {
        const S forearm = look_.longSleeves ? S::Shirt : S::Skin;
        const std::array<std::array<B, 3>, 2> sides{
            {{B::RightUpperArm, B::RightLowerArm, B::RightHand},
             {B::LeftUpperArm, B::LeftLowerArm, B::LeftHand}}};
        for (const auto& [upper, lower, hand] : sides) {
            Add(Shapes::Sphere(p_.armRadius * 1.15f, 6, 3), p_.Joint(upper), upper, S::Shirt);
            Limb(upper, lower, p_.armRadius, S::Shirt);
            Limb(lower, hand, p_.armRadius * 0.88f, forearm);
            Mitt(hand);
        }
    }

    // A rounded hand with its fingers together and the thumb apart, towards the front.
    void Mitt(B hand) {
        const Vec3 wrist = p_.Joint(hand);
        // The sign of the wrist's x tells the hands apart, so each thumb is shifted towards the
        // body.
        const float side = wrist.x > 0.0f ? 1.0f : -1.0f;
        const Vec3 palm{p_.armRadius * 1.35f, p_.hand * 1.3f, p_.armRadius * 2.3f};
        // A ball of diameter 1, so the scale is the palm's size. At 1.3 hand lengths high and
        // centred half a length below the wrist, it rises 0.15 of a length into the forearm.
        Add(Shapes::Sphere(0.5f, 6, 3), wrist - Vec3{0, p_.hand * 0.5f, 0}, hand, S::Skin,
            math::Identity, palm);
        const float thumb = p_.armRadius * 0.38f;
        Add(Shapes::Cylinder(thumb, p_.hand * 0.75f, 4, thumb * 0.7f),
            wrist + Vec3{-side * palm.x * 0.1f, -p_.hand * 0.35f, palm.z * 0.45f}, hand, S::Skin,
            math::Euler(35, 0, 0));
    }

    Vec3 HeadCentre() const { return p_.Joint(B::Head) + Vec3{0, p_.headSize.y * 0.5f, 0}; }

    void Head() {
        const Vec3 size = p_.headSize, centre = HeadCentre();
        const float round = std::min({size.x, size.y, size.z}) * 0.28f;
        Add(Shapes::RoundedBox(size, round, 1), centre, B::Head, S::Skin);
        const float earHeight = p_.Joint(B::Head).y + size.y * FaceHeight;
        for (const float side : {1.0f, -1.0f}) {
            Add(Shapes::Box({0.03f, 0.05f, 0.035f}),
                {side * (size.x * 0.5f + 0.004f), earHeight, -0.01f}, B::Head, S::Skin);
        }
        // The nose stands 0.02 out from the head, so it pokes through the face square, which lies
        // 0.004 out.
        Add(Shapes::Box({0.024f, 0.03f, 0.024f}),
            {0.0f, p_.Joint(B::Head).y + size.y * 0.38f, size.z * 0.5f + 0.008f}, B::Head, S::Skin);
    }

    void Hair() {
        const Vec3 size = p_.headSize, centre = HeadCentre();
        const float top = centre.y + size.y * 0.5f;
        // The cap runs from 0.015 above the head down to the fringe line. It reaches 0.01 past the
        // head's front, further than the face square at 0.004, so the hair covers whatever part of
        // the picture rises above that line.
        const float cap = top + 0.015f - FringeY(p_);
        Add(Shapes::RoundedBox({size.x + 0.024f, cap, size.z + 0.024f}, 0.05f, 1),
            {0.0f, top + 0.015f - cap * 0.5f, -0.002f}, B::Head, S::Hair);
        // The back of the head, down to where a short cut ends.
        const float back = look_.hair == HairStyle::Long  ? size.y * 0.75f + 0.2f
                           : look_.hair == HairStyle::Bob ? size.y * 0.9f
                                                          : size.y * 0.75f;
        // The length counts down from the crown: on a head 0.25 high a short cut is about 0.19
        // long and Long about 0.39, past the head's lower end.
        Add(Shapes::RoundedBox({size.x + 0.024f, back, 0.06f}, 0.025f, 1),
            {0.0f, top - back * 0.5f, -size.z * 0.5f + 0.012f}, B::Head, S::Hair);
        switch (look_.hair) {
            case HairStyle::Short:
                break;
            case HairStyle::Spiky:
                Spikes(top);
                break;
            case HairStyle::Bob:
                Sides(top, size.y * 0.75f);
                break;
            case HairStyle::Long:
                Sides(top, size.y * 0.9f);
                break;
            case HairStyle::Ponytail:
                Add(Shapes::Capsule(0.035f, 0.24f, 6, 2),
                    {0.0f, top - 0.14f, -size.z * 0.5f - 0.05f}, B::Head, S::Hair,
                    math::Euler(-20, 0, 0));
                break;
            case HairStyle::Bun:
                Add(Shapes::Sphere(0.058f, 6, 4), {0.0f, top + 0.01f, -size.z * 0.35f}, B::Head,
                    S::Hair);
                break;
            case HairStyle::SidePart:
                SweptFringe(top);
                break;
        }
    }

    // A fringe combed over from a parting on the left: deep at the parting, thin across.
    void SweptFringe(float top) {
        const Vec3 size = p_.headSize;
        const float fringe = FringeY(p_);
        const float half = size.x * 0.5f + 0.012f;
        // The lower edge starts 0.004 above the fringe line at -x and climbs towards +x, where it
        // hangs only 0.9 x 0.3 = 0.27 of the way down to that line, so the brows stay clear.
        const float deep = (top - fringe) * 0.9f;
        const std::array<Vec2, 4> sweep{{{-half - 0.01f, fringe + 0.004f},
                                         {half * 0.6f, top - deep * 0.3f},
                                         {half * 0.8f, top + 0.04f},
                                         {-half - 0.01f, top + 0.02f}}};
        Add(Shapes::ExtrudedOutline(sweep, 0.03f), {0.0f, 0.0f, size.z * 0.5f}, B::Head, S::Hair);
    }

    void Sides(float top, float length) {
        const Vec3 size = p_.headSize;
        for (const float side : {1.0f, -1.0f}) {
            // Thin panels: plain boxes, as a rounding would hardly show and costs vertices.
            Add(Shapes::Box({0.035f, length, size.z * 0.8f}),
                {side * (size.x * 0.5f + 0.012f), top - length * 0.5f, -size.z * 0.08f}, B::Head,
                S::Hair);
        }
    }

    void Spikes(float top) {
        const Vec3 size = p_.headSize;
        // Where each tuft stands, as fractions of the head, and how far it leans out sideways.
        struct Tuft {
            float x, z, lean;
        };
        static constexpr std::array<Tuft, 5> tufts{{{0.0f, 0.25f, 0.0f},
                                                    {-0.3f, 0.05f, 20.0f},
                                                    {0.3f, 0.05f, -20.0f},
                                                    {-0.15f, -0.2f, 10.0f},
                                                    {0.15f, -0.2f, -10.0f}}};
        for (const Tuft& tuft : tufts) {
            // A top radius of 0 makes a cone. Its base is centred 0.0025 above the head, inside
            // the hair cap, which is 0.015 high there. The z fraction also sets a tilt: 0.25 in
            // front gives -15 degrees, -0.2 behind gives 12.
            Add(Shapes::Cylinder(0.035f, 0.055f, 5, 0.0f),
                {tuft.x * size.x, top + 0.03f, tuft.z * size.z}, B::Head, S::Hair,
                math::Euler(-tuft.z * 60.0f, 0, tuft.lean));
        }
    }

    void Tie() {
        const Vec3 neck = p_.Joint(B::Neck);
        const float front = p_.torsoDepth * 0.5f + 0.006f;
        static constexpr std::array<Vec2, 5> blade{
            {{-0.018f, 0.0f}, {0.018f, 0.0f}, {0.032f, -0.2f}, {0.0f, -0.235f}, {-0.032f, -0.2f}}};
        // The blade has its drawn size on a chest 0.37 wide, and one factor scales its length,
        // width and thickness together. Its height comes from the neck joint but its bone is the
        // chest, so it stays on the shirt when the neck turns.
        Add(Shapes::ExtrudedOutline(blade, 0.012f), {0.0f, neck.y - 0.045f, front}, B::Chest,
            S::Neckwear, math::Euler(-6, 0, 0), Vec3{p_.chestWidth / 0.37f});
        Add(Shapes::Box({0.04f, 0.035f, 0.025f}), {0.0f, neck.y - 0.035f, front - 0.004f}, B::Chest,
            S::Neckwear);
    }

    void Collar() {
        const Vec3 neck = p_.Joint(B::Neck);
        static constexpr std::array<Vec2, 3> flap{
            {{0.0f, 0.0f}, {0.075f, 0.012f}, {0.018f, -0.06f}}};
        for (const float side : {1.0f, -1.0f}) {
            // The flap is drawn for +x, and a side of -1 mirrors it through a negative scale.
            // Mirroring reverses the winding, the case for which Geometry::Placed swaps two
            // corners.
            Add(Shapes::ExtrudedOutline(flap, 0.012f),
                {side * 0.01f, neck.y - 0.005f, p_.torsoDepth * 0.5f - 0.025f}, B::Chest,
                S::Neckwear, math::Euler(-55, 0, 0), {side, 1.0f, 1.0f});
        }
    }

    const HumanoidProportions& p_;
    const HumanoidLook& look_;
    MeshAssembly body_{HumanoidLook::slotCount};
};

}  // namespace

MeshAssembly HumanoidBody::Make(const HumanoidProportions& proportions, const HumanoidLook& look) {
    return BodyBuilder(proportions, look).Build();
}

Geometry HumanoidBody::Face(const HumanoidProportions& proportions) {
    // The square lies 0.004 in front of the head so the two surfaces do not compete for the same
    // depth.
    const float size = FaceSize(proportions);
    // The quad faces -z as made; half a turn makes it look where the figure looks.
    return Shapes::Quad(size, size)
        .Placed(Geometry::Pose(
            {0.0f, FaceCentreY(proportions), proportions.headSize.z * 0.5f + 0.004f},
            math::Euler(0, 180, 0)));
}

}  // namespace game
