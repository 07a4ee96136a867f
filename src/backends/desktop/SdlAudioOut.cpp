#include "backends/desktop/SdlAudioOut.h"

#include <SDL.h>

#include <iostream>

namespace quorvale {
namespace {

// Twelve milliseconds; a device holds two or three of these.
constexpr int BUFFER_FRAMES = 512;

void fillBuffer(void* mixer, Uint8* buffer, int bytes) {
    static_cast<Mixer*>(mixer)->render({reinterpret_cast<StereoFrame*>(buffer), bytes / sizeof(StereoFrame)});
}

// Leaves SDL's audio running only if it finds a device.
SDL_AudioDeviceID openDevice(Mixer& mixer) {
    SDL_AudioSpec format{};
    format.freq = SAMPLE_RATE;
    format.format = AUDIO_F32SYS;
    format.channels = CHANNELS;
    format.samples = BUFFER_FRAMES;
    format.callback = fillBuffer;
    format.userdata = &mixer;

    const bool running = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // Asking first spares the player a page of complaints from the system's sound library.
    const bool present = running && SDL_GetNumAudioDevices(SDL_FALSE) != 0;
    const SDL_AudioDeviceID device = present ? SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0) : 0;
    if (device != 0) {
        SDL_PauseAudioDevice(device, SDL_FALSE);
        return device;
    }
    std::cerr << "No audio device: the game will be silent.\n";
    if (running) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return 0;
}

} // namespace

SdlAudioOut::SdlAudioOut(std::span<const std::uint8_t> pack) : library(pack), device(openDevice(mixer)) {}

SdlAudioOut::~SdlAudioOut() {
    if (device != 0) {
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::unique_ptr<IAudioChannel> SdlAudioOut::play(std::string_view name, int loops, SoundTransform transform,
                                                 std::function<void()> onComplete) {
    return device == 0 ? nullptr : mixer.play(name, loops, transform, std::move(onComplete));
}

} // namespace quorvale
