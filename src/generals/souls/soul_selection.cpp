/*
 * Keeps the selected soul and general valid while replies change the store. Each helper looks the
 * selection up again through the screen before relying on it, so panels can share one selection.
 */
#include "generals/souls/soul_selection.h"

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/popup_guard.h"
#include "core/state/kw_manager.h"
#include "generals/roster/my_wujiangs_manager.h"
#include "ui/widgets/boxes.h"

namespace kw::generals {

bool ApplySoulChanges(core::Game& game, MyWujiangsManager& screen, std::string_view souls, std::string_view generals) {
    // Both changes go in before either lookup, so that the lookups see the new records. The soul's
    // result is ignored: only a missing general makes this false.
    game.state.JianghunChanges(souls);
    game.state.WujiangChanges(generals);
    screen.RefreshSelectedSoul();
    return screen.RefreshSelectedGeneral();
}

void SendForSelectedSoul(core::Game& game, MyWujiangsManager& screen, std::string_view word,
                         std::string_view arguments) {
    if (!screen.RefreshSelectedSoul()) return;
    const std::string& id = screen.selectedJH->id;
    // Soul "17" with arguments "4" is sent as "17,4", and without arguments as "17".
    game.channel.SetAction2000(word, arguments.empty() ? id : fmt::format("{},{}", id, arguments));
}

void CloseWithSelectedSoul(ui::Node& panel, MyWujiangsManager& screen, ui::Action close) {
    panel.EachFrame([&screen, close = std::move(close)](float) {
        if (!screen.RefreshSelectedSoul()) close();
    });
}

void AttachToSoulPage(ui::Node& popup, core::Game& game, MyWujiangsManager& screen) {
    game.guard.Watch(popup);
    screen.jianghun.WhenHidden([&popup] { popup.Hide(); });
}

}  // namespace kw::generals
