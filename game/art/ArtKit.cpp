/*
 * Builds the shared art and sounds in one constructor and then hands them out by const reference.
 * Work that can run apart is started on other threads first, the models, rigs and clothes are made
 * on the calling thread, and the results are collected at the end. Teacher data sits in parallel
 * lists that TeacherSlot indexes, so they must all keep the female teacher first.
 */
#include "game/art/ArtKit.h"

#include <future>
#include <string>

#include "game/art/BlackboardPictures.h"
#include "game/art/HumanoidRig.h"
#include "game/art/WorksheetSprites.h"

namespace game {
namespace {

constexpr std::string_view TeacherNames[] = {"Female Teacher", "Male Teacher"};

// Any index other than 0 gives slot 1, so the teacher lookups stay inside their two-entry lists.
int TeacherSlot(int index) { return index == ArtKit::femaleTeacherIndex ? 0 : 1; }

}  // namespace

ArtKit::ArtKit() {
    // The parts do not depend on each other: pictures and sounds are made on other threads
    // while this one makes the meshes, figures and rigs. The boards are painted one after
    // another on one of them, as each holds a large working painting while it is made.
    auto sounds = std::async(std::launch::async, SoundSet::Make);
    auto faces = std::async(std::launch::async, FaceSet::Make);
    auto sprites = std::async(std::launch::async, InterfaceSprites::Make);
    auto worksheetSprites = std::async(std::launch::async, WorksheetSprites::Make);
    auto boards = std::async(std::launch::async, [] {
        return std::vector{BlackboardPictures::Materials(femaleTeacherIndex),
                           BlackboardPictures::Materials(maleTeacherIndex)};
    });
    meshes_ = MeshSet::Make();
    teachers_.push_back(HumanoidModel::Make(std::string(TeacherNames[0]),
                                            HumanoidProportions::FemaleTeacher(),
                                            HumanoidLook::FemaleTeacher()));
    teachers_.push_back(HumanoidModel::Make(std::string(TeacherNames[1]),
                                            HumanoidProportions::MaleTeacher(),
                                            HumanoidLook::MaleTeacher()));
    for (const HumanoidModel& teacher : teachers_) {
        // Made in the order of teachers_, so one slot finds both a model and its rig.
        teacherRigs_.push_back(HumanoidRig::Make(teacher.name, teacher.proportions));
    }
    for (int variant = 0; variant < studentVariants; ++variant) {
        students_.push_back(HumanoidModel::Make(
            "Student " + std::to_string(variant + 1), HumanoidProportions::Student(),
            HumanoidLook::Student(static_cast<uint32_t>(variant))));
    }
    studentRig_ = HumanoidRig::Make("Student", HumanoidProportions::Student());
    clothes_ = Wardrobe::Make();
    // Each get waits for its thread to finish and rethrows here any exception raised there.
    faces_ = faces.get();
    sprites_ = sprites.get();
    // Must follow the assignment above, which would otherwise replace the worksheet sprites just
    // added.
    for (auto& sprite : worksheetSprites.get()) sprites_.push_back(std::move(sprite));
    sounds_ = sounds.get();
    blackboards_ = boards.get();
}

const ArtKit& ArtKit::Get() {
    // A local static is built once, even if several threads make the first call together; the
    // others wait.
    static const ArtKit kit;
    return kit;
}

const HumanoidModel& ArtKit::teacher(int index) const {
    return teachers_[static_cast<size_t>(TeacherSlot(index))];
}

const HumanoidModel& ArtKit::student(int variant) const {
    // The second remainder handles negatives: -3 gives -3, then 5, then 5, while 11 gives 3.
    const int wrapped = ((variant % studentVariants) + studentVariants) % studentVariants;
    return students_[static_cast<size_t>(wrapped)];
}

const std::vector<std::shared_ptr<engine::Material>>& ArtKit::blackboards(int index) const {
    return blackboards_[static_cast<size_t>(TeacherSlot(index))];
}

const std::shared_ptr<const engine::Rig>& ArtKit::teacherRig(int index) const {
    return teacherRigs_[static_cast<size_t>(TeacherSlot(index))];
}

std::shared_ptr<const engine::Rig> ArtKit::MakeTeacherRig(int index,
                                                          std::string_view bonePrefix) const {
    const HumanoidModel& model = teacher(index);
    // Makes a new rig on each call, unlike teacherRig, which returns the shared one.
    return HumanoidRig::Make(model.name, model.proportions, bonePrefix);
}

}  // namespace game
