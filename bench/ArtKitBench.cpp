// Making the art kit at start-up: the whole kit, and each part of it on its own. The target
// for the whole kit is well under 150 ms in a release build.
#include <benchmark/benchmark.h>

#include "game/art/ArtKit.h"
#include "game/art/BlackboardPictures.h"
#include "game/art/FaceSet.h"
#include "game/art/HumanoidModel.h"
#include "game/art/HumanoidRig.h"
#include "game/art/InterfaceSprites.h"
#include "game/art/MeshSet.h"
#include "game/art/MusicTracks.h"
#include "game/art/SoundSet.h"

namespace {

using namespace game;

void WholeKit(benchmark::State& state) {
    for (auto _ : state) {
        ArtKit kit;
        benchmark::DoNotOptimize(kit.sounds().mainmenuBGMusic.get());
    }
}
BENCHMARK(WholeKit)->Unit(benchmark::kMillisecond);

void MeshesModelsAndRigs(benchmark::State& state) {
    for (auto _ : state) {
        MeshSet meshes = MeshSet::Make();
        benchmark::DoNotOptimize(meshes.box.get());
        for (int i = 0; i < ArtKit::studentVariants + 2; ++i) {
            HumanoidModel model = HumanoidModel::Make("Student", HumanoidProportions::Student(),
                                                      HumanoidLook::Student(i));
            benchmark::DoNotOptimize(model.body.get());
        }
        for (int i = 0; i < 3; ++i) {
            auto rig = HumanoidRig::Make("Rig", HumanoidProportions::Student());
            benchmark::DoNotOptimize(rig.get());
        }
    }
}
BENCHMARK(MeshesModelsAndRigs)->Unit(benchmark::kMillisecond);

void Faces(benchmark::State& state) {
    for (auto _ : state) {
        FaceSet faces = FaceSet::Make();
        benchmark::DoNotOptimize(faces.studentHappy.get());
    }
}
BENCHMARK(Faces)->Unit(benchmark::kMillisecond);

// One teacher's chalk pictures, painted side by side as the kit paints them.
void Blackboards(benchmark::State& state) {
    for (auto _ : state) {
        auto boards = BlackboardPictures::Materials(ArtKit::femaleTeacherIndex);
        benchmark::DoNotOptimize(boards.data());
    }
}
BENCHMARK(Blackboards)->Unit(benchmark::kMillisecond);

void Sprites(benchmark::State& state) {
    for (auto _ : state) {
        auto sprites = InterfaceSprites::Make();
        benchmark::DoNotOptimize(sprites.data());
    }
}
BENCHMARK(Sprites)->Unit(benchmark::kMillisecond);

void Sounds(benchmark::State& state) {
    for (auto _ : state) {
        SoundSet sounds = SoundSet::Make();
        benchmark::DoNotOptimize(sounds.buttonSound.get());
    }
}
BENCHMARK(Sounds)->Unit(benchmark::kMillisecond);

// The four tracks one after another, on one thread.
void Music(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(MusicTracks::SchoolTheme().get());
        for (int i = 0; i < MusicTracks::activityTrackCount; ++i) {
            benchmark::DoNotOptimize(MusicTracks::ActivityTrack(i).get());
        }
    }
}
BENCHMARK(Music)->Unit(benchmark::kMillisecond);

}  // namespace
