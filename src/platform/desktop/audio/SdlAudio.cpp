/*
 * Connects the mixer to SDL in both directions: clips are decoded into float recordings for it,
 * and SDL's audio callback pulls mixed sound out of it. The device opens on a separate thread
 * while players can already be created and used. Destruction waits for that opening to end before
 * it closes the device and quits SDL.
 */
#include "platform/desktop/audio/SdlAudio.h"

#include <QDebug>
#include <QFile>
#include <QUrl>

#include <SDL.h>

namespace Platform {
namespace {

/// About 23 ms: short enough for a click to feel instant.
constexpr int BufferSamples = 512;

void FillBuffer(void* mixer, Uint8* bytes, int size) {
    // SDL gives the size in bytes: 512 mono float samples arrive as 2048 bytes and become a span
    // of 512.
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

SDL_AudioDeviceID OpenDevice(Mixer* mixer) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Tessaron");
    if (SDL_Init(SDL_INIT_AUDIO) != 0)
        return 0;
    const SDL_AudioSpec format{.freq = Mixer::SampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .samples = BufferSamples,
                               .callback = FillBuffer,
                               .userdata = mixer};
    // Allowing no changes to the format makes SDL convert for the hardware, so the callback can
    // rely on mono floats at the mixer's rate.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    // SDL opens devices paused, so the callback runs only after this.
    if (device != 0)
        SDL_PauseAudioDevice(device, SDL_FALSE);
    return device;
}

std::optional<Recording> Decode(const QByteArray& wav) {
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    // SDL_TRUE has SDL close the memory stream, even when loading fails.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), SDL_TRUE, &format, &bytes, &size))
        return std::nullopt;
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> source(bytes, SDL_FreeWAV);

    // Converts to mono floats but keeps the clip's own rate, because the mixer resamples during
    // playback.
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_F32SYS, 1, format.freq),
        SDL_FreeAudioStream);
    if (SDL_AudioStreamPut(converter.get(), source.get(), static_cast<int>(size)) != 0)
        return std::nullopt;
    const int convertedSize = SDL_AudioStreamAvailable(converter.get());
    Recording recording{format.freq, std::vector<float>(convertedSize / sizeof(float))};
    SDL_AudioStreamGet(converter.get(), recording.samples.data(), convertedSize);
    return recording;
}

} // namespace

Recording LoadRecording(const QString& clip) {
    // Turns a resource URL into a resource path: qrc:/a/b.wav becomes :/a/b.wav.
    QFile file(':' + QUrl(clip).path());
    if (auto recording = file.open(QIODevice::ReadOnly) ? Decode(file.readAll()) : std::nullopt)
        return std::move(*recording);
    qCritical().noquote() << "Cannot play" << clip;
    return {};
}

// The thread receives a pointer to _mixer, which is declared before _device and so already exists.
SdlAudio::SdlAudio() : _device(std::async(std::launch::async, OpenDevice, &_mixer)) {}

SdlAudio::~SdlAudio() {
    // Closing the device ends its callbacks, which must happen while _mixer still exists.
    if (const SDL_AudioDeviceID device = _device.get())
        SDL_CloseAudioDevice(device);
    SDL_Quit();
}

} // namespace Platform
