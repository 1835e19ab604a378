#pragma once

#include <map>
#include <string>

#include "platform/device.h"

struct Mix_Chunk;

namespace kw::platform {

/// Plays the assets "sounds/<name>.wav" on the machine's sound device. One at a time can exist.
class MixerAudio final : public Audio {
public:
    explicit MixerAudio(const Assets& assets);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void PlayEffect(std::string_view name) override;
    void PlayMusic(std::string_view name) override;
    void StopMusic() override;

    /// How many sounds can be heard now, the music included.
    int Playing() const;

private:
    Mix_Chunk* Load(std::string_view name);

    const Assets& assets_;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*, std::less<>> sounds_;
};

}  // namespace kw::platform
