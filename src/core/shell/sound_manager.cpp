/*
 * Hands effect names to the device's audio while the sound is on, and keeps the time until which
 * the last one counts as playing.
 */
#include "core/shell/sound_manager.h"

#include "platform/device.h"

namespace kw::core {
namespace {

// Despite its name, 1 means off.
constexpr std::string_view kMutedKey = "yinxiaoopen";
constexpr int kEffectMillis = 250;

}  // namespace

SoundManager::SoundManager(platform::Device& device) : device_(device), on_(device.keys.GetInt(kMutedKey) != 1) {}

void SoundManager::PlaySound(std::string_view name) {
    if (!on_) return;
    device_.audio.PlayEffect(name);
    // A fixed span, whatever the clip's length: an effect begun at 1000 counts as playing through
    // 1249.
    quietFromMillis_ = device_.clock.NowMillis() + kEffectMillis;
}

bool SoundManager::IsPlaying() const { return device_.clock.NowMillis() < quietFromMillis_; }

void SoundManager::SetOn(bool on) {
    on_ = on;
    device_.keys.SetInt(kMutedKey, on ? 0 : 1);
}

}  // namespace kw::core
