/*
 * Declares a page that builds its widgets once in the constructor and afterwards rewrites their
 * contents from the selected general.
 */
#pragma once

#include <string_view>
#include <vector>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
struct Reply;
struct Wujiang;
}  // namespace kw::core

namespace kw::generals {

class GeneralStage;
class MyWujiangsManager;

/// The biography (zhuanji) of the selected general: his bond, the gifts that win his favour, and three challenges.
class BiographyPage {
public:
    BiographyPage(core::Game& game, MyWujiangsManager& screen);

    void OnClickZhuanji();

private:
    // Points at the two parts of a challenge row that change with the general; the row doesn't own
    // them.
    struct ChallengeRow {
        ui::Label* count;
        ui::Node* locker;
    };

    void AddGifts();
    void AddChallenges();
    void ZhuanjiBack();
    void Send(std::string_view word, std::string_view choice);
    void OnReply(const core::Reply& reply);
    void UpdateShowZhuanji();
    void ShowFavour(const core::Wujiang& general);

    core::Game& game_;
    MyWujiangsManager& screen_;
    // Members are initialised in this order, and several are built from an earlier one, such as
    // rankLine_ from stage_, so keep the order.
    ui::Page& zhuanji;
    GeneralStage& stage_;
    ui::Row& rankLine_;
    ui::Label& zhuanjilv;
    ui::Label& zhuanjijie;
    ui::Table& table_;
    ui::Label& zhuanjisuipian;
    ui::Label& zhuanjiyinsuipian;
    ui::Label& zhuanjihaoganlv;
    ui::ProgressBar& zhuanjihaoganbar;
    ui::Column& body_;
    ui::Label& zhuanjijiban;
    // In the order of the gift table, which the redraw relies on.
    std::vector<ui::Label*> giftCounts_;
    std::vector<ChallengeRow> challenges_;
};

}  // namespace kw::generals
