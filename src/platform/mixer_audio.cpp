/*
 * Plays WAV effects and looped music through SDL_mixer, and stays silent when the device cannot be
 * opened. Both kinds go through Load, which keeps the chunks in sounds_ for reuse until the
 * destructor frees them. Music is a chunk looping on channel 0, so starting another piece halts
 * that channel first.
 */
#include "platform/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/log.h"
#include "platform/assets.h"

namespace kw::platform {
namespace {

constexpr int kBufferSamples = 1024;
constexpr int kChannels = 16;
constexpr int kMusicChannel = 0;
constexpr int kAnyChannel = -1;
constexpr int kForEver = -1;

}  // namespace

MixerAudio::MixerAudio(const Assets& assets) : assets_(assets) {
    open_ = Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, kBufferSamples) == 0;
    if (!open_) {
        LogInfo("Playing without sound: {}", Mix_GetError());
        return;
    }
    Mix_AllocateChannels(kChannels);
    // Keeps channel 0 out of the search that kAnyChannel starts, so an effect can't take the
    // music's place.
    Mix_ReserveChannels(kMusicChannel + 1);
}

MixerAudio::~MixerAudio() {
    for (const auto& [name, sound] : sounds_) Mix_FreeChunk(sound);
    if (open_) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::PlayEffect(std::string_view name) {
    if (Mix_Chunk* sound = Load(name)) Mix_PlayChannel(kAnyChannel, sound, 0);
}

void MixerAudio::PlayMusic(std::string_view name) {
    StopMusic();
    if (Mix_Chunk* sound = Load(name)) Mix_PlayChannel(kMusicChannel, sound, kForEver);
}

void MixerAudio::StopMusic() {
    if (open_) Mix_HaltChannel(kMusicChannel);
}

int MixerAudio::Playing() const { return open_ ? Mix_Playing(kAnyChannel) : 0; }

Mix_Chunk* MixerAudio::Load(std::string_view name) {
    if (!open_ || name.starts_with('/')) return nullptr;
    if (const auto loaded = sounds_.find(name); loaded != sounds_.end()) return loaded->second;
    const auto file = assets_.Find(fmt::format("sounds/{}.wav", name));
    // A failed load is stored as null, so that name stays silent without another try; a file that
    // Find misses is looked up again next time.
    return file ? sounds_[std::string(name)] = Mix_LoadWAV(file->c_str()) : nullptr;
}

}  // namespace kw::platform
