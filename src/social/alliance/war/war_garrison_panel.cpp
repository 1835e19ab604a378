/*
 * Lets the player fill defending line-ups with his generals and sends them as one text. The reply
 * to openlmzshoubeishezhi builds a row for each line-up; a tap on a row makes it current, and a
 * tap on a general in the list puts him into that row's first free place. After either tap the
 * list is worked out anew from what the rows hold. The edits live in the rows alone until the
 * confirm button joins them and sends lmzshoubeishezhi, whose successful reply leaves the page.
 */
#include "social/alliance/war/war_garrison_panel.h"

#include "base/log.h"
#include "base/lookup.h"
#include "base/text.h"
#include "core/state/kw_manager.h"
#include "core/widgets/grades.h"
#include "generals/list/general_list.h"
#include "social/alliance/commands.h"
#include "social/alliance/lianmeng_manager.h"
#include "social/alliance/scenery.h"

namespace kw::social {
namespace {

// LianmengShoubeiPref::UpdateShow indexes wjlist up to this number, so it must match the names
// listed in that class's constructor.
constexpr int kPlaces = 3;

/// One place of a line-up: a general, or a plus sign.
class GarrisonPlace : public ui::Widget<GarrisonPlace, ui::Pressable> {
public:
    explicit GarrisonPlace(std::string name)
        : Widget(std::move(name)),
          plus_(Add<ui::Sprite>("plus", "icon/plus").Size(20).At(ui::Anchor::Centre)),
          face_(Add<core::Portrait>("face", 44)),
          texts_(Add<ui::Column>().Grow().Gap(0)),
          wjname(texts_.Add<ui::Label>("wjname", ui::kCaption).Excerpt()),
          wjlv(texts_.Add<ui::Label>("wjlv", ui::kSmall).Muted()) {
        AsRow(ui::theme::kTight).Grow().Height(56).Padding(5, 0).Skin("skin/well");
        plus_.SetOpacity(0.3f);
    }

    /// Null empties it.
    void UpdateShow(std::shared_ptr<core::Wujiang> general) {
        // The pointer is the whole state of the place: the row reads it to find a free place, to
        // look for a general and to write its text.
        wj = std::move(general);
        plus_.SetShown(!wj);
        face_.SetShown(wj != nullptr);
        if (wj) face_.UpdateShow(*wj);
        core::ShowGraded(wjname, wj ? wj->name : "", wj ? wj->ur : "");
        wjlv.SetText(wj ? std::to_string(wj->level) : "");
    }

    std::shared_ptr<core::Wujiang> wj;

private:
    ui::Sprite& plus_;
    core::Portrait& face_;
    ui::Column& texts_;
    ui::Label &wjname, &wjlv;
};

}  // namespace

/// A defending line-up of three places, written as catalogue ids between '='.
class LianmengShoubeiPref : public ui::ListRow {
public:
    /// A tap on a place empties it and then counts as a tap on the row.
    LianmengShoubeiPref(const core::KWManager& state, int number) : ListRow("LianmengShoubeiPref"), state_(state) {
        Gap(ui::theme::kTight).Add<ui::Label>("number", std::to_string(number), ui::kStrong).Accent().Width(16);
        for (const char* name : {"OnClickWj1", "OnClickWj2", "OnClickWj3"}) {
            GarrisonPlace& place = Add<GarrisonPlace>(name);
            // The place must be emptied before Tap(): the tap reaches
            // LianmengzhanShoubeiShezhiChoose, which rebuilds the list of generals from the
            // places, so the removed one can be offered again.
            place.OnTap([this, &place] {
                place.UpdateShow(nullptr);
                Tap();
            });
            wjlist.push_back(&place);
        }
    }

    // Runs over all the places even if the text has fewer ids, so that no general from an earlier
    // text stays behind.
    void UpdateShow(std::string_view text) {
        LogDebug("{}", text);
        const auto ids = Split(text, '=');
        for (int place = 0; place < kPlaces; ++place) {
            wjlist[place]->UpdateShow(state_.GetWujiangByWjId(ElementOr(ids, place)));
        }
    }

    // Fills the places from left to right; a full row stays as it is.
    void ChooseWj(std::shared_ptr<core::Wujiang> general) {
        const auto free = std::ranges::find(wjlist, nullptr, &GarrisonPlace::wj);
        if (free != wjlist.end()) (*free)->UpdateShow(std::move(general));
    }

    // Compares catalogue ids and not objects, so a second copy of the same general counts as
    // present.
    bool HasKind(int wujiangid) const {
        return std::ranges::any_of(wjlist, [=](auto* place) { return place->wj && place->wj->wujiangid == wujiangid; });
    }

    // An empty place still adds an empty element, which keeps the others in position: generals 12
    // and 7 in the outer places give "12==7".
    std::string GetWJids() const {
        std::vector<std::string> ids;
        for (const GarrisonPlace* place : wjlist) ids.push_back(place->wj ? std::to_string(place->wj->wujiangid) : "");
        return Join(ids, "=");
    }

private:
    const core::KWManager& state_;
    std::vector<GarrisonPlace*> wjlist;
};

// Both grids are built into the body of the page, so the page has to be declared before them in
// the class. The handlers for both replies are set up once here and serve each later opening.
WarGarrisonPanel::WarGarrisonPanel(core::Game& game, LianmengManager& manager)
    : game_(game),
      manager_(manager),
      lianmengjudianshezhi(manager.AddPage("lianmengjudianshezhi", "联盟战守备", "CloseLmzShoubei")),
      lmzshoubeigrid(lianmengjudianshezhi.Body().Add<ui::List<LianmengShoubeiPref>>("lmzshoubeigrid")),
      lmzshoubeiwjgrid(lianmengjudianshezhi.Body().Add<generals::GeneralList>(
          "lmzshoubeiwjgrid", game.guard,
          generals::CardActions{.tap = [this](auto& card) { LianmengZhanShoubeiChooseWj(card.wj); }})) {
    lmzshoubeigrid.Grow(0).MaxHeight(290).OnPick([this](auto& row) { LianmengzhanShoubeiShezhiChoose(row); });
    AddSectionTitle(lianmengjudianshezhi.Body(), "可派遣的武将").SetOrder(1);
    lianmengjudianshezhi.Footer()
        .Add<ui::Button>("LianmengZhanShoubeiSure", "确定守备", [this] { LianmengZhanShoubeiSure(); })
        .Main();
    OnReplyText(game, "openlmzshoubeishezhi", ReplyWhen::Successful,
                [this](const std::string& text) { OpenLianmengZhanShoubei(text); });
    OnReplyText(game, "lmzshoubeishezhi", ReplyWhen::Successful,
                [this](const std::string&) { manager_.Leave(lianmengjudianshezhi); });
}

// Rebuilds the rows from line-ups separated by '|' and numbers them from 1. currentlmsb pointed
// into the former rows, so choosing the first new row must follow the loop; it also fills the list
// of generals before the page is entered.
void WarGarrisonPanel::OpenLianmengZhanShoubei(std::string_view text) {
    lmzshoubeigrid.Clear();
    for (int number = 1; const std::string_view lineUp : Fields(text, '|')) {
        lmzshoubeigrid.Append(game_.state, number++).UpdateShow(lineUp);
    }
    for (const auto& general : game_.state.wujiangs) general->isSelect = false;
    LianmengzhanShoubeiShezhiChoose(*lmzshoubeigrid.Rows().front());
    manager_.Enter(lianmengjudianshezhi);
}

void WarGarrisonPanel::LianmengzhanShoubeiShezhiChoose(LianmengShoubeiPref& row) {
    currentlmsb = &row;
    for (LianmengShoubeiPref* other : lmzshoubeigrid.Rows()) other->SetSelected(other == currentlmsb);
    UpdateCanShoubeiWj();
}

void WarGarrisonPanel::LianmengZhanShoubeiChooseWj(std::shared_ptr<core::Wujiang> general) {
    currentlmsb->ChooseWj(std::move(general));
    UpdateCanShoubeiWj();
}

// Filters a copy, so the player's own collection is untouched. Generals with an empty zhenying are
// left out, and so is everyone already placed in a row.
void WarGarrisonPanel::UpdateCanShoubeiWj() {
    auto candidates = game_.state.wujiangs;
    std::erase_if(candidates, [this](const auto& wj) { return wj->zhenying.empty() || IsOtherShoubeiwj(*wj); });
    lmzshoubeiwjgrid.JiazaiWujiangs(std::move(candidates));
}

// The current row is searched as well as the others, which keeps a general from being offered
// twice within one line-up or across two.
bool WarGarrisonPanel::IsOtherShoubeiwj(const core::Wujiang& general) const {
    return std::ranges::any_of(lmzshoubeigrid.Rows(), [&](const auto* row) { return row->HasKind(general.wujiangid); });
}

// Sends all the rows in their order, changed or not: two of them may give "12==7|3=4=5".
void WarGarrisonPanel::LianmengZhanShoubeiSure() {
    std::vector<std::string> lineUps;
    for (const LianmengShoubeiPref* row : lmzshoubeigrid.Rows()) lineUps.push_back(row->GetWJids());
    game_.channel.SetAction2000("lmzshoubeishezhi", Join(lineUps, "|"));
}

}  // namespace kw::social
