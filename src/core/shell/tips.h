#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/fwd.h"

namespace kw::core {

class AllSTipManager;
class Banner;
class GameSTipManager;
class ModalTip;
class PopupGuard;
struct GameValues;
struct Signals;

/// Every way to tell the player something short, over any screen.
class Tips {
public:
    Tips(ui::Scene& scene, ui::Node& layer, const GameValues& values, PopupGuard& guard, Signals& signals);

    /// The centre tip: the usual way to report a refusal or a result. Queued; an empty text is skipped.
    void Add(std::string_view text);
    /// The floating tip: a white line that rises and fades.
    void AddFloating(std::string_view text);
    /// The system message: a line that drifts across the top, one every ten seconds. "red", "yellow" or "w".
    void AddSys(std::string_view text, std::string_view colourCode);
    bool HasWaitingSys() const;
    /// The tips of these three kinds that wait their turn.
    std::vector<std::string> Waiting() const;

    /// The modal tip: the next press anywhere closes it, and until then guarded buttons do nothing.
    void SetTip(std::string_view text);
    /// The large tip: a longer text with a close button.
    void OpenBigTip(std::string_view text);
    void CloseBigTip();
    /// A second such window, for the rules of a page.
    void ShowBigTip(std::string_view text);

    /// The battle banner: fades in and straight out at the playback's speed, then emits `battleBannerFaded`.
    void CenterShow(std::string_view text);
    /// The centre tips' banner, at once and past their queue; emits `centreBannerFaded` when it has gone.
    void CenterShow2(std::string_view text);

private:
    /// Windows come to the front when shown, so they have a layer of their own beneath the banners.
    ui::Node& windows_;
    ui::MessagePopup& bigtip;
    ui::MessagePopup& bigtipg;
    ModalTip& tipInter;
    Banner& centershow;
    Banner& centershow2;
    AllSTipManager& queues_;
    GameSTipManager& floating_;
};

}  // namespace kw::core
