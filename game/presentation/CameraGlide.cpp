/*
 * Builds one sequence in which the camera's path and its turn run side by side for the same time.
 */
#include "game/presentation/CameraGlide.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace game::CameraGlide {
namespace {

constexpr float Seconds = 1.2f;
constexpr int PathResolution = 10;

}  // namespace

void Run(engine::Transform& camera, const std::vector<engine::Vec3>& paths,
         const engine::Vec3& angles, const engine::Object& owner, std::function<void()> done) {
    // Join starts the turn together with the path instead of after it. The callback is moved into
    // the turn, so the caller need not keep it alive.
    engine::Sequence::Create()
        .Append(engine::Tween::LocalPath(camera, paths, Seconds, PathResolution)
                    .SetEase(engine::Ease::InOutCirc))
        .Join(engine::Tween::LocalRotate(camera, angles, Seconds)
                  .SetEase(engine::Ease::InOutCirc)
                  .OnComplete(std::move(done)))
        .SetLink(owner);
}

}  // namespace game::CameraGlide
