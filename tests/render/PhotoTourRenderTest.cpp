// The photo tour (`quillmoor --tour DIR`) in the real window: it saves every named view, each a
// whole picture of the window, and exits 0, and indoors no view shows the sky above the walls.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>

#include "game/autoplay/PhotoTour.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"
#include "support/WindowShot.h"

namespace {

using namespace std::chrono_literals;

test::Picture Load(const std::filesystem::path& file) {
    test::Picture picture;
    int channels = 0;
    stbi_uc* data = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 4);
    if (data) {
        picture.rgba.assign(data, data + size_t(picture.width) * picture.height * 4);
        stbi_image_free(data);
    }
    return picture;
}

// The sky's blue, from the horizon's upper half to the top: far bluer than it is red. The
// school's blue-grey walls and its bright windows stay well short of that.
bool IsSky(const engine::Vec3& c) { return c.b > 0.6f && c.b - c.r > 0.15f; }

// The colour the school's camera clears its view to, since it draws no sky indoors: what a gap
// in the walls or the ceiling would show.
engine::Vec3 SchoolBackground() {
    std::ifstream file(std::string(QM_CONTENT_DIR) + "/avatar.json");
    const nlohmann::json avatar = nlohmann::json::parse(file);
    for (const nlohmann::json& object : avatar.at("objects")) {
        if (object.at("name") != "Main Camera") continue;
        for (const nlohmann::json& component : object.at("components")) {
            if (component.at("type") != "Camera") continue;
            const nlohmann::json& c = component.at("backgroundColor");
            return {c.at(0).get<float>(), c.at(1).get<float>(), c.at(2).get<float>()};
        }
    }
    ADD_FAILURE() << "no main camera in avatar.json";
    return engine::Vec3(0.0f);
}

TEST(PhotoTourRenderTest, SavesEveryViewWholeAndShowsNoSkyIndoors) {
    test::TempDir dir;
    const std::filesystem::path shots = dir.path() / "tour";
    const std::string log = (dir.path() / "stderr.txt").string();
    test::ChildProcess program(QM_PROGRAM, {"--tour", shots.string()}, {{"SDL_AUDIODRIVER", "dummy"}},
                               {}, log);
    const int status = program.Wait(240s);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    const engine::Vec3 background = SchoolBackground();
    for (const game::PhotoTour::View& view : game::PhotoTour::Views()) {
        SCOPED_TRACE(view.name);
        const test::Picture shot = Load(shots / (view.name + ".png"));
        ASSERT_EQ(shot.width, 1280);
        ASSERT_EQ(shot.height, 720);
        // A drawn frame, not a cleared one: not every pixel the first one's colour.
        bool varied = false;
        for (size_t at = 4; at < shot.rgba.size() && !varied; at += 4) {
            varied = !std::equal(shot.rgba.begin(), shot.rgba.begin() + 4, shot.rgba.begin() + at);
        }
        EXPECT_TRUE(varied);
        if (!view.indoor) continue;
        const int topFifth = shot.height / 5;
        const int past = shot.Count(0, 0, shot.width, topFifth, [&](const engine::Vec3& c) {
            return IsSky(c) || glm::all(glm::lessThan(glm::abs(c - background), engine::Vec3(2.5f / 255)));
        });
        EXPECT_LT(past, shot.width * topFifth / 50) << "pixels past the walls in the top fifth";
    }
}

}  // namespace
