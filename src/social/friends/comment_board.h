#pragma once

#include <string_view>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
struct Reply;
}  // namespace kw::core

namespace kw::generals {
class MyWujiangsManager;
}

namespace kw::maps {
class ZhandouMapManager;
}

namespace kw::social {

class GeneralRanking;
class MapliuyanPref;

/// The players' comments (liuyan) on an exploration stage, a part of the campaign or a general.
class CommentBoard {
public:
    CommentBoard(core::Game& game, ui::Node& layer, generals::MyWujiangsManager& roster, maps::ZhandouMapManager& map,
                 GeneralRanking& ranking);

    /// From the campaign's page or from an exploration map.
    void GetMapliuyan();
    void GetWujiangliuyan();

private:
    enum class Board { Map, Campaign, General };

    void Request(Board board, std::string_view word, int key);
    void InitMapliuyan(std::string_view comments);
    void SendMapliuyan();
    /// False when nothing could be sent.
    bool Post(std::string_view text);
    void ShowChange(const core::Reply& reply, std::string_view tip);

    core::Game& game_;
    generals::MyWujiangsManager& roster_;
    const maps::ZhandouMapManager& map_;
    ui::Popup& mapliuyanInter;
    ui::List<MapliuyanPref>& mapliuyanGrid;
    ui::InputField& mapliuyanInput;
    ui::Button& wujiangrankbtn;
    /// The board that was last asked for.
    Board liuyanType = Board::General;
};

}  // namespace kw::social
