#pragma once

#include <cstdint>
#include <string_view>

namespace kw::platform {
struct Device;
}

namespace kw::core {

/// Plays the sound effects, unless the player has switched them off.
class SoundManager {
public:
    explicit SoundManager(platform::Device& device);

    /// A name without a clip plays nothing.
    void PlaySound(std::string_view name);
    void ClickSound() { PlaySound("点击"); }
    /// Whether an effect began so recently that another would drown it.
    bool IsPlaying() const;

    bool IsOn() const { return on_; }
    /// Remembered on the device.
    void SetOn(bool on);

private:
    platform::Device& device_;
    bool on_;
    std::int64_t quietFromMillis_ = 0;
};

}  // namespace kw::core
