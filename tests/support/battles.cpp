/*
 * Opens battles and replays straight from text, without playing up to them, and taps the figures
 * on the field. Sample fills the placeholders for the account that is logged in, so a client must
 * have entered the game first.
 */
#include "support/battles.h"

#include <fmt/format.h>

#include "app/features.h"
#include "battle/playback/zhandou_manager.h"
#include "core/shell/screens.h"
#include "core/state/kw_manager.h"
#include "sandbox/handlers.h"

namespace kw::test {

std::string Sample(Client& client, std::string_view text) {
    std::string filled;
    client.Server().WithAccount([&](sandbox::Account& account) {
        const sandbox::Command command;
        sandbox::Reply reply;
        filled = sandbox::Call{command, account, reply}.Fill(text);
    });
    return filled;
}

std::string Named(int team, int position, std::string_view name, std::string_view profession) {
    // The fields go by their place between the plus signs, so the empty ones must keep theirs.
    // Named(1, 2, "A", "B") begins "1+2+0+normal+A+0".
    return fmt::format("{}+{}+0+normal+{}+0+1+1+1000+1000+1000+100+0+0+0+0++0+u+{}+++|||||", team, position, name,
                       profession);
}

void OpenBattle(Client& client, std::string_view startText, std::string_view actions) {
    client.Game().state.zhandouactions = Sample(client, actions);
    client.Game().screens.LaunchBattle(Sample(client, startText), Sample(client, actions));
}

void OpenReplay(Client& client, std::string_view startText, std::string_view actions) {
    client.Game().screens.OpenPvpZhandou(Sample(client, startText), Sample(client, actions), true);
}

void TapFigure(Client& client, int position) {
    // Needs an open battle; unlike Tap, TapAt does not check whether something covers the point.
    client.TapAt(client.Features().battle.playback->field.FigureAt(position).Bounds().Centre());
}

}  // namespace kw::test
