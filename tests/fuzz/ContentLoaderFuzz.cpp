// Arbitrary bytes as a content file, built into a scene with every class and asset the game's
// content can name, then a second of play. Bad content must end in a ContentError; any other
// exception, a crash, a sanitizer report or a hang is a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/FrameLoop.h"
#include "game/art/ArtKit.h"
#include "game/scene/ComponentTypes.h"
#include "game/scene/ContentError.h"
#include "game/scene/ContentLoader.h"
#include "game/scene/SchoolScene.h"
#include "game/scene/TemplateLibrary.h"
#include "support/EngineReset.h"

// The art kit is made once, before the first input, outside the per-input time limit.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Errors in hooks are logged by design; the log lines would only slow the run down.
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    game::ArtKit::Get().RegisterSprites();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    test::ResetEngine();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    game::TemplateLibrary templates;
    engine::Scene scene;
    game::ContentLoader loader(game::ComponentTypes::Standard(), game::SchoolScene::Assets(),
                               templates);
    try {
        scene.Load([&](engine::Scene& s) { loader.LoadText(s, "fuzz.json", text); });
    } catch (const game::ContentError&) {
        return 0;
    }
    // A second of play, so Start, Update and the first waits of routines meet the fields too.
    engine::FrameLoop loop(scene);
    for (int frame = 0; frame < 10; ++frame) loop.RunFrame(0.1f);
    scene.Load(nullptr);
    return 0;
}
