#pragma once

#include <string>
#include <string_view>

#include "base/fields.h"
#include "ui/fwd.h"

namespace kw::battle {

class DantiaoCardPref;

/// A card of a duel (dantiao): "name,description,level,progress,damage count,rarity".
struct DantiaoCard {
    /// What a card says of its task, and the rarity whose colour that takes.
    struct Progress {
        std::string text, grade;
    };

    explicit DantiaoCard(std::string_view text);

    Progress GetProgress() const;

    std::string name, desc;
    int lv = 0, tasknum = 0, dmgnum = 0;
    std::string ur;
};

/// Both sides' duel cards: a button that lists them, and a strip with the progress of the rarest.
class DuelCards {
public:
    DuelCards(ui::Node& hud, ui::Node& screen);

    /// From "own card|own card=enemy card|…".
    void Deal(std::string_view text);
    void Reset();

private:
    /// One side's cards and its corner of the field.
    struct Hand {
        Hand(ui::Node& hud, std::string_view side, bool atLeft);
        void Take(Records<DantiaoCard> dealt);

        Records<DantiaoCard> cards;
        ui::Column& corner;
        ui::Plate& yuchenginter;
        ui::RoundButton& dantiaocardBtn;
    };

    void OpenDantiaoCards(const Hand& hand, std::string_view title);

    Hand self_, enemy_;
    ui::Popup& dantiaocardsInter;
    ui::List<DantiaoCardPref>& dantiaocardsgrid;
};

}  // namespace kw::battle
