// One frame of wiping a 1024x512 blackboard, two ways, over the same long scripted wipe:
//   plain: the stroke, then every pixel read back and counted and the whole board uploaded
//          (twice, once for the stroke and once after it);
//   ours:  BlackboardEraser itself, which counts pixels as it clears them and marks only the
//          stroke's block, so the upload (copied here as a driver would) is that block alone.
// Both must give the same cleared fraction after every frame; the run stops with an error if
// they ever differ. Counters: plain_frame and ours_frame (seconds per frame) and their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/art/ArtKit.h"
#include "game/classroom/BlackboardEraser.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Texture2D;
using Clock = std::chrono::steady_clock;

constexpr int Brush = 20;

// What reaches the GPU: the rows of a block, copied into the driver's buffer.
void Upload(const Texture2D& texture, const Texture2D::Region& block, std::vector<Color32>& gpu) {
    for (int row = block.y; row < block.y + block.height; ++row) {
        const size_t at = static_cast<size_t>(row) * texture.width() + block.x;
        std::memcpy(gpu.data() + at, texture.pixels().data() + at,
                    static_cast<size_t>(block.width) * sizeof(Color32));
    }
}

struct PlainBoard {
    explicit PlainBoard(const Texture2D& picture)
        : texture(picture.width(), picture.height()), original(picture.GetPixels32()),
          gpu(original.size()) {
        texture.SetPixels32(original);
    }

    float Frame(int x, int y) {
        bool changed = false;
        for (int i = -Brush; i < Brush; ++i) {
            for (int j = -Brush; j < Brush; ++j) {
                if (i * i + j * j > Brush * Brush) continue;
                const int px = x + i, py = y + j;
                if (px < 0 || py < 0 || px >= texture.width() || py >= texture.height()) continue;
                if (texture.GetPixel(px, py).a <= 0.05f) continue;
                texture.SetPixel(px, py, Color{0.0f});
                changed = true;
            }
        }
        const Texture2D::Region whole{0, 0, texture.width(), texture.height()};
        if (changed) Upload(texture, whole, gpu);
        Upload(texture, whole, gpu);
        const std::vector<Color> pixels = texture.GetPixels();
        const auto clear =
            std::ranges::count_if(pixels, [](const Color& c) { return c.a <= 0.05f; });
        return static_cast<float>(clear) / static_cast<float>(pixels.size());
    }

    void Reset() { texture.SetPixels32(original); }

    Texture2D texture;
    std::vector<Color32> original;
    std::vector<Color32> gpu;
};

struct OurBoard {
    explicit OurBoard(std::shared_ptr<Texture2D> picture) {
        scene.Load([&](engine::Scene& s) {
            auto& board = s.CreateObject("Board");
            board.AddComponent<engine::MeshRenderer>(
                nullptr, std::vector{std::make_shared<engine::Material>("board", Color{1.0f},
                                                                       std::move(picture))});
            eraser = &board.AddComponent<game::BlackboardEraser>();
        });
        gpu.resize(eraser->editableTexture->pixels().size());
        uploaded = eraser->editableTexture->revision();
    }

    float Frame(int x, int y) {
        eraser->ApplyEraserCircle(x, y);
        const Texture2D& texture = *eraser->editableTexture;
        Upload(texture, texture.ChangedSince(uploaded), gpu);
        uploaded = texture.revision();
        return eraser->ClearedFraction();
    }

    void Reset() {
        eraser->ResetBoard();
        uploaded = 0;
    }

    engine::Scene scene;
    game::BlackboardEraser* eraser = nullptr;
    std::vector<Color32> gpu;
    uint64_t uploaded = 0;
};

// A finger wiping back and forth across the board, 12 pixels a frame, rows 30 apart.
struct Wipe {
    int x = 0, y = 10, direction = 1;

    void Step(int width, int height) {
        x += 12 * direction;
        if (x < 0 || x >= width) {
            direction = -direction;
            x = std::clamp(x, 0, width - 1);
            y = (y + 30) % height;
        }
    }
};

void BM_BlackboardEraseFrame(benchmark::State& state) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    const auto picture = game::ArtKit::Get().blackboards(game::ArtKit::femaleTeacherIndex).front()->mainTexture;
    PlainBoard plain(*picture);
    OurBoard ours(picture);
    Wipe finger;
    double plainSeconds = 0.0, ourSeconds = 0.0;
    int64_t frames = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const float plainFraction = plain.Frame(finger.x, finger.y);
        const auto middle = Clock::now();
        const float ourFraction = ours.Frame(finger.x, finger.y);
        const auto end = Clock::now();
        plainSeconds += std::chrono::duration<double>(middle - start).count();
        ourSeconds += std::chrono::duration<double>(end - middle).count();
        ++frames;
        if (plainFraction != ourFraction) {
            state.SkipWithError("the two ways disagree on the cleared fraction");
            break;
        }
        // As the game does at the threshold: the board is put back and wiped again.
        if (ourFraction >= 0.8f) {
            plain.Reset();
            ours.Reset();
        }
        finger.Step(picture->width(), picture->height());
    }
    if (frames == 0 || ourSeconds <= 0.0) return;
    state.counters["plain_frame"] = plainSeconds / frames;
    state.counters["ours_frame"] = ourSeconds / frames;
    state.counters["ratio"] = plainSeconds / ourSeconds;
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_BlackboardEraseFrame)->Iterations(3000)->Unit(benchmark::kMillisecond);

}  // namespace
