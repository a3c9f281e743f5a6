/*
 * Builds one material for each face in use: happy and sad for both teachers, and all five
 * expressions for the student. Make fills the fields through FaceOf, creating new materials on
 * each call.
 */
#include "game/art/FaceSet.h"

namespace game {
namespace {

FaceSet::Face FaceOf(FaceOwner owner, FaceExpression expression) {
    auto face = std::make_shared<engine::Material>(FacePictures::Name(owner, expression),
                                                   engine::Color{1.0f},
                                                   FacePictures::Make(owner, expression));
    // Lets the picture's unpainted background show what lies behind it.
    face->transparent = true;
    return face;
}

}  // namespace

FaceSet FaceSet::Make() {
    using O = FaceOwner;
    using E = FaceExpression;
    FaceSet set;
    set.femaleHappy = FaceOf(O::FemaleTeacher, E::Happy);
    set.femaleSad = FaceOf(O::FemaleTeacher, E::Sad);
    set.maleHappy = FaceOf(O::MaleTeacher, E::Happy);
    set.maleSad = FaceOf(O::MaleTeacher, E::Sad);
    set.studentHappy = FaceOf(O::Student, E::Happy);
    set.studentSad = FaceOf(O::Student, E::Sad);
    set.studentCheating = FaceOf(O::Student, E::Cheating);
    set.studentStunned = FaceOf(O::Student, E::Stunned);
    set.studentCaught = FaceOf(O::Student, E::Caught);
    return set;
}

// The list shares the materials with the fields, so a change to one shows in both. A new face must
// be added here as well as in Make.
std::vector<FaceSet::Face> FaceSet::all() const {
    return {femaleHappy, femaleSad,       maleHappy,      maleSad,      studentHappy,
            studentSad,  studentCheating, studentStunned, studentCaught};
}

}  // namespace game
