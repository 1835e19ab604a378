/*
 * Runs the recast pop-up: current sub-attributes beside the proposed ones, with three ways to pay
 * below. Chongzhu fills and opens it, and each cost button sends its own request word for the
 * selected soul. Two of those words are answered with a preview, which touches no stored soul
 * until the player keeps it; the replies to the third and to the change to 应龙 only redraw.
 * InitOldChongzhu and ShowCosts read the screen's selectedJH without a test, so their callers
 * refresh the selection first.
 */
#include "generals/souls/recast_panel.h"

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/state/kw_manager.h"
#include "core/widgets/item_cell.h"
#include "generals/roster/my_wujiangs_manager.h"
#include "generals/souls/soul_page.h"
#include "generals/souls/soul_selection.h"
#include "generals/souls/soul_views.h"
#include "ui/widgets.h"

namespace kw::generals {
namespace {

using ui::Label;

constexpr int kJiehunNeeded = 50, kOreNeeded = 10;

// The prefix keeps the two sheets' label names apart: "old" gives "oldpros" and "oldprons", "new"
// gives "newpros" and "newprons".
AttributeLines& AddSheet(ui::Row& sheets, std::string_view caption, const std::string& prefix) {
    auto& sheet = sheets.Add<ui::Parchment>().Grow().Gap(ui::theme::kTight);
    sheet.Add<Label>("caption", caption).Bold().Accent().Centred();
    return sheet.Add<AttributeLines>(prefix + "pros", prefix + "prons", 4, ui::kBody);
}

Label& AddCount(SoulHeading& heading) {
    auto& column = heading.Add<ui::Column>().Gap(0).Items(ui::Align::Centre);
    column.Add<Label>("caption", "重铸次数", ui::kCaption).Muted();
    return column.Add<Label>("chongzhucishu", ui::kStrong);
}

}  // namespace

/// One way to pay for a recast: the item, how many are needed and held, and its button.
class RecastCost : public ui::ListRow {
public:
    // The column must be declared before the two labels, because members are initialised in that
    // order and the labels are added to it.
    explicit RecastCost(std::string countName)
        : ListRow("RecastCost"),
          icon(Add<core::ItemIcon>("icon", 48)),
          texts(Add<ui::Column>().Grow().Gap(0)),
          item(texts.Add<Label>("item").OneLine()),
          count(texts.Add<Label>(std::move(countName), ui::kCaption)) {
        MinHeight(64).Padding(10, ui::theme::kTight);
    }

    // Shows needed before held: with 50 needed and 32 held the count reads "50/32" in the bad
    // colour, and from 50 held on it turns good. The colour is only a hint; the button is not
    // disabled here.
    void UpdateShow(const std::string& name, int needed, const core::KWManager& state) {
        const int held = state.GetDaojuNumByName(name);
        icon.UpdateShow(name, core::LabelCaption(name, state.effects).grade);
        item.SetText("需要" + name);
        count.SetText(fmt::format("{}/{}", needed, held));
        count.SetColour(held >= needed ? ui::theme::kGood : ui::theme::kBad);
    }

    core::ItemIcon& icon;
    ui::Column& texts;
    Label& item;
    Label& count;
};

// The members are built in the order the header declares them. The pop-up comes first, then the
// heading and the sheet row, since the later members are added inside those.
RecastPanel::RecastPanel(core::Game& game, MyWujiangsManager& screen, SoulPage& page)
    : game_(game),
      screen_(screen),
      page_(page),
      chongzhuineter(game.screens.mywujiangs.Add<ui::Popup>("chongzhuineter", "将魂重铸", "ChongzhuCancel",
                                                            [this] { chongzhuineter.Hide(); })),
      heading_(chongzhuineter.Wide().Body().Add<SoulHeading>()),
      chongzhucishu(AddCount(heading_)),
      sheets_(chongzhuineter.Body().Add<ui::Row>()),
      oldpros(AddSheet(sheets_, "重铸前", "old")),
      newpros(AddSheet(sheets_, "重铸后", "new")),
      needjiehun(AddCost("Chongzhu", "chongzhu", "needjiehun")),
      needyuanshinum(AddCost("YuanshiChongzhu", "yuanshichongzhu", "needyuanshinum")),
      needyuanshinum2(AddCost("YuanshiChongzhu2", "yuanshichongzhu2", "needyuanshinum2")),
      chongzhusurebtn(chongzhuineter.Footer().Add<ui::Button>("chongzhusurebtn", "保留结果").Main()) {
    needyuanshinum.item.Rename("yuanshitype");
    const auto toYinglong = [this] { SendForSelectedSoul(game_, screen_, "changeyinglong"); };
    chongzhuineter.Footer().Add<ui::Button>("Cyinglong", "转为应龙", toYinglong).SetOrder(0);
    chongzhusurebtn.OnTap([this] { ChongzhuSure(); });
    AttachToSoulPage(chongzhuineter, game, screen);
    CloseWithSelectedSoul(chongzhuineter, screen, [this] { chongzhuineter.Hide(); });

    game.channel.OnReply({"chongzhu", "yuanshichongzhu"}, [this](const core::Reply& reply) { OnPreview(reply); });
    game.channel.OnReply("chongzhusure", [this](const core::Reply& reply) { OnKept(reply); });
    // These two have no result of their own: what they did shows in the state blocks.
    game.channel.OnReply({"yuanshichongzhu2", "changeyinglong"}, [this](const core::Reply&) {
        // InitOldChongzhu needs a selected soul, so it is skipped when the refresh finds none; the
        // page behind is redrawn either way.
        if (screen_.RefreshSelectedSoul()) InitOldChongzhu();
        page_.UpdateShowWujiangJianghun(true);
    });
}

// The lambda keeps only a view of the word, so the text must outlive the panel. The constructor
// passes string literals, which do.
RecastCost& RecastPanel::AddCost(std::string buttonName, std::string_view word, std::string countName) {
    auto& cost = chongzhuineter.Body().Add<RecastCost>(std::move(countName));
    const auto send = [this, word] { SendForSelectedSoul(game_, screen_, word); };
    cost.Add<ui::Button>(std::move(buttonName), "重铸", send).Compact().Width(76);
    return cost;
}

void RecastPanel::Chongzhu() {
    if (!screen_.RefreshSelectedSoul()) return;
    InitOldChongzhu();
    // Clears a preview left from an earlier opening, perhaps of another soul.
    InitNewChongzhu(nullptr);
    chongzhuineter.Show();
}

void RecastPanel::InitOldChongzhu() {
    const core::Jianghun& soul = *screen_.selectedJH;
    heading_.UpdateShow(soul);
    chongzhucishu.SetText(soul.chongzhunum);
    oldpros.ShowSubAttributes(&soul);
    ShowCosts();
}

// The keep button follows the preview, so it can be tapped only while there is a result to keep.
void RecastPanel::InitNewChongzhu(const core::Jianghun* preview) {
    newpros.ShowSubAttributes(preview);
    chongzhusurebtn.SetShown(preview != nullptr);
}

void RecastPanel::ChongzhuSure() {
    if (screen_.RefreshSelectedSoul()) game_.channel.SetAction2000("chongzhusure");
}

void RecastPanel::ShowCosts() {
    const core::Jianghun& soul = *screen_.selectedJH;
    needjiehun.UpdateShow("劫魂", kJiehunNeeded, game_.state);
    // The second way takes ore of the soul's own type and slot, so the item's name is put together
    // from both; the third takes the plain ore.
    needyuanshinum.UpdateShow(fmt::format("原石*{}*{}", soul.type, soul.GetPosStr()), kOreNeeded, game_.state);
    needyuanshinum2.UpdateShow("原石", kOreNeeded, game_.state);
}

// The reply carries a whole soul record. It is parsed into a local that lives just long enough to
// fill the new sheet, and the selected soul stays as it was. The costs are drawn again to show
// what is held now.
void RecastPanel::OnPreview(const core::Reply& reply) {
    if (reply.actionstatus != 1 || !screen_.RefreshSelectedSoul()) return;
    const core::Jianghun recast(reply.pstr);
    InitNewChongzhu(&recast);
    ShowCosts();
}

void RecastPanel::OnKept(const core::Reply& reply) {
    if (reply.actionstatus != 1) return;
    // The changes go into the state before the page is redrawn, or the page would still show the
    // old sub-attributes.
    ApplySoulChanges(game_, screen_, reply.pstr2, reply.pstr3);
    page_.UpdateShowWujiangJianghun(false);
    chongzhuineter.Hide();
}

}  // namespace kw::generals
