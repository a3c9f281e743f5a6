#pragma once
// SchoolScene: the school, built from content/school.json, then the head-up display's
// content/hud.json, then the teacher avatar and its camera from content/avatar.json (which
// names objects of both), the teachers' content/teacher.json and one file per area. Meshes,
// materials, faces, sounds and sprites come from the art kit under the names content uses:
//     meshes     the MeshSet fields ("box", "desk", "teacherDesk"...)
//     materials  the Palette colours ("wallCream", "floorWood", "chalkboard", "glow"...), one
//                shared material each, the face materials by name ("Student Happy Face") and
//                the blackboard pictures ("femaleBoard1".."3", "maleBoard1".."3"), the
//                school bags' cloths "bag1".."bag6"
//     rigs       "femaleTeacher", "maleTeacher" (with any bone prefix) and "student"
//     audio      the SoundSet fields ("bellSound"...); activity tracks "activityMusic1" on
//     sprites    the interface sprites by name
// Content files are looked up in the working folder's content/ first, then in the source
// tree's. A ContentError reaches the caller: the program prints it and exits with status 2.
//
//     scene.Load(&SchoolScene::Build);
#include <filesystem>
#include <string_view>

#include "engine/core/Scene.h"
#include "game/scene/ContentAssets.h"

namespace game {

class SchoolScene {
public:
    static void Build(engine::Scene& scene);
    // The art kit's assets under their content names.
    static ContentAssets Assets();
    // The one folder all content comes from: the working folder's content/ when it holds the
    // school, else the source tree's. Files are never mixed from the two.
    static std::filesystem::path ContentFolder();
    // The content file `name` in that folder (a missing one fails when it is read).
    static std::filesystem::path Find(std::string_view name);
};

}  // namespace game
