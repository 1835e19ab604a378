#pragma once

#include <string_view>

namespace kw::net {
class ActionResult;
}

namespace kw::core {

class CommandSender;
struct Game;
struct Reply;

/// The step from the start screen into the game: asks for the whole state and tells the features when it has come.
class GameEntry {
public:
    GameEntry(Game& game, CommandSender& sender);

    void EnterGame();

private:
    void SetAction2001(std::string_view word, std::string_view arguments);
    void Action2001CallBack(const net::ActionResult& result);
    void Arrive(const Reply& reply);
    void PlayOpeningStoryOnce();

    Game& game_;
    CommandSender& sender_;
};

}  // namespace kw::core
