#include "engine/platform/sdl/SdlMixer.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

SDL_AudioDeviceID OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    SDL_AudioSpec wanted{};
    wanted.freq = Mixer::sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = Mixer::channels;
    wanted.samples = 1024;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return device;
}

// More than this much queued means the game fell behind the device: drop the backlog rather
// than let the sound lag further and further behind the picture.
constexpr Uint32 MaxQueuedBytes = Mixer::sampleRate / 4 * Mixer::channels * sizeof(float);

}  // namespace

std::unique_ptr<SdlMixer> SdlMixer::Open() {
    SDL_AudioDeviceID device = OpenDevice();
    if (device == 0) {
        Log::Warning(std::string("No sound device (") + SDL_GetError() + "); playing silently");
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        device = OpenDevice();
    }
    if (device == 0) return nullptr;
    // A short lead of silence absorbs frames that arrive a little late.
    const std::vector<float> lead(Mixer::sampleRate / 20 * Mixer::channels, 0.0f);
    SDL_QueueAudio(device, lead.data(), static_cast<Uint32>(lead.size() * sizeof(float)));
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<SdlMixer>(new SdlMixer(device));
}

SdlMixer::~SdlMixer() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixer::Advance(float seconds) {
    buffer_.resize(static_cast<size_t>(FramesDue(seconds) * channels));
    Mix(buffer_);
    if (SDL_GetQueuedAudioSize(device_) > MaxQueuedBytes) SDL_ClearQueuedAudio(device_);
    SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float)));
}

void SdlMixer::Pause(bool paused) { SDL_PauseAudioDevice(device_, paused ? 1 : 0); }

}  // namespace engine
