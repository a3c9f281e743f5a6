#pragma once
// ArtKit: everything the school is drawn and heard with, made at start-up in one go, always
// the same: shared meshes, figure models with their rigs, face materials, the blackboards'
// chalk pictures, interface sprites and sounds, all in the style of one palette (Palette.h).
//
//   const ArtKit& kit = ArtKit::Get();               // made on first use, then kept
//   kit.RegisterSprites();                           // after every engine::Sprites::Reset
//   HumanoidFigure::Build(root, kit.student(3), kit.faces().studentHappy);
//   root.AddComponent<engine::Animator>(kit.studentRig());
//   audio.buttonSound = kit.sounds().buttonSound;
//
// The teachers are 0 (female) and 1 (male), as the game counts them. Their rigs are the two
// skeleton definitions the game swaps on the avatar's Animator; an Animator sitting above the
// teacher's figure takes MakeTeacherRig(teacher, "<figure's object name>/"). Nothing here uses
// the game's random generator: students vary by their variant number alone.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Rig.h"
#include "game/art/FaceSet.h"
#include "game/art/HumanoidModel.h"
#include "game/art/InterfaceSprites.h"
#include "game/art/MeshSet.h"
#include "game/art/SoundSet.h"
#include "game/art/Wardrobe.h"

namespace game {

class ArtKit {
public:
    static constexpr int femaleTeacherIndex = 0;
    static constexpr int maleTeacherIndex = 1;
    static constexpr int studentVariants = 8;

    ArtKit();
    // The kit of the process, made on the first call.
    static const ArtKit& Get();

    const MeshSet& meshes() const { return meshes_; }
    // 0 the female teacher, 1 the male teacher; any other index reads as 1.
    const HumanoidModel& teacher(int index) const;
    // Students by variant; the variant wraps around studentVariants.
    const HumanoidModel& student(int variant) const;
    const std::shared_ptr<const engine::Rig>& teacherRig(int index) const;
    const std::shared_ptr<const engine::Rig>& studentRig() const { return studentRig_; }
    // A teacher's rig whose bone paths start with `bonePrefix`.
    std::shared_ptr<const engine::Rig> MakeTeacherRig(int index, std::string_view bonePrefix) const;
    const FaceSet& faces() const { return faces_; }
    // The chalk pictures for a teacher's classroom boards (BlackboardPictures).
    const std::vector<std::shared_ptr<engine::Material>>& blackboards(int index) const;
    const std::vector<InterfaceSprites::Sprite>& sprites() const { return sprites_; }
    void RegisterSprites() const { InterfaceSprites::Register(sprites_); }
    const SoundSet& sounds() const { return sounds_; }
    // The clothing the shop sells (Wardrobe.h).
    const std::vector<std::shared_ptr<engine::Material>>& clothes() const { return clothes_; }

private:
    MeshSet meshes_;
    std::vector<HumanoidModel> teachers_;
    std::vector<HumanoidModel> students_;
    std::vector<std::shared_ptr<const engine::Rig>> teacherRigs_;
    std::shared_ptr<const engine::Rig> studentRig_;
    FaceSet faces_;
    std::vector<std::vector<std::shared_ptr<engine::Material>>> blackboards_;
    std::vector<InterfaceSprites::Sprite> sprites_;
    SoundSet sounds_;
    std::vector<std::shared_ptr<engine::Material>> clothes_;
};

}  // namespace game
