/*
 * Declares a pop-up that is asked for by player id and shown only once the server has answered.
 */
#pragma once

#include <string_view>

#include "base/fields.h"
#include "ui/fwd.h"

namespace kw::core {
class WujiangUIPref;
struct Game;
struct Wujiang;
}  // namespace kw::core

namespace kw::generals {
class WujiangInfoManager;
}

namespace kw::social {

class MingpianwujiangPref;

/// Another player's name card (mingpian): his points and his five best generals.
class NameCard {
public:
    NameCard(core::Game& game, ui::Node& layer, generals::WujiangInfoManager& generalInfo);

    void GetMingpian(std::string_view playerId);

    ui::Popup& mingpianInter;

private:
    void InitMingpian(std::string_view info, const Records<core::Wujiang>& wjs);

    core::Game& game_;
    // The constructor builds the widgets in this order: stage_ holds figure_ and plate_, and
    // plate_ holds the labels and the table, so parents must stay declared first.
    ui::Stack& stage_;
    core::WujiangUIPref& figure_;
    ui::Plate& plate_;
    ui::Label& mpname;
    ui::Table& points_;
    ui::Label& mpjjcpoint;
    ui::Label& mpzdpoint;
    ui::Label& mp5power;
    ui::Group<MingpianwujiangPref>& mpwjs;
};

}  // namespace kw::social
