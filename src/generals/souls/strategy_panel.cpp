/*
 * Lists the soul strategies that the server sends and lets the player use, rename or delete the
 * chosen one. A button on the soul page sends a request, and the reply's text fills the list
 * through InitJianghunCelue. Choose then stores the row's id in currentjhcl, which the later
 * commands carry. Nothing is edited locally: renaming and deleting show their result when the
 * reply brings a new list.
 */
#include "generals/souls/strategy_panel.h"

#include "base/fields.h"
#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "generals/roster/my_wujiangs_manager.h"
#include "generals/souls/preset_rules.h"
#include "generals/souls/soul_page.h"
#include "generals/souls/soul_selection.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::generals {

/// A strategy's row.
class Jianghunceluepref : public ui::ListRow {
public:
    Jianghunceluepref()
        : ListRow("Jianghunceluepref"),
          icon_(Add<ui::Sprite>("icon").Size(40)),
          jhclname(Add<ui::Label>("jhclname", ui::kStrong).Grow().Excerpt().Verbatim()) {
        MinHeight(56);
    }

    void UpdateShow(const std::shared_ptr<SoulStrategy>& strategy) {
        id = strategy->id;
        icon_.SetPicture(ui::picture::Skill(strategy->name));
        jhclname.SetText(strategy->name);
    }

    // Reads the name back from the label, so the row keeps no second copy.
    const std::string& ShownName() const { return jhclname.Text(); }

    std::string id;

private:
    ui::Sprite& icon_;
    ui::Label& jhclname;
};

StrategyPanel::StrategyPanel(core::Game& game, MyWujiangsManager& screen, SoulPage& page)
    : game_(game),
      screen_(screen),
      jianghuncelueInter(game.screens.mywujiangs.Add<ui::Popup>("jianghuncelueInter", "将魂策略", "CloseJianghuncelue",
                                                                [this] { CloseJianghuncelue(); })),
      jianghuncelueGrid(jianghuncelueInter.Body().Add<ui::List<Jianghunceluepref>>("jianghuncelueGrid").MaxHeight(320)),
      jianghunceluename(jianghuncelueInter.Body().Add<ui::Label>("jianghunceluename", ui::kStrong)),
      nameLine_(jianghuncelueInter.Body().Add<ui::Row>()),
      jianghuncelueInput(nameLine_.Add<ui::InputField>("jianghuncelueInput", "新的名称").Grow()) {
    jianghunceluename.Accent().Centred().Excerpt().Verbatim();
    jianghuncelueGrid.OnPick([this](Jianghunceluepref& row) { Choose(row); });
    AddButtons();
    AttachToSoulPage(jianghuncelueInter, game, screen);
    page.AddStageButton(ui::Anchor::TopRight, "GetJianghunCelue", "策略",
                        [this] { game_.channel.SetAction2000("getjianghuncelue"); });
    page.AddStageButton(ui::Anchor::BottomRight, "BuildJianghuncelue", "建策略",
                        [this] { game_.channel.SetAction2000("buildjianghuncelue"); });

    // The three replies share one handler, as each may carry the list. Without a list, the pop-up
    // closes after a deletion and stays as it is after the other two.
    game.channel.OnReply({"getjianghuncelue", "changejianghunceluename", "deletejianghuncelue"},
                         [this](const core::Reply& reply) {
                             if (!reply.pstr.empty()) return InitJianghunCelue(reply.pstr);
                             if (reply.testpa == "deletejianghuncelue") CloseJianghuncelue();
                         });
    // The handler keeps a reference to page, which must therefore live as long as replies can
    // arrive.
    game.channel.OnReply("usejianghuncelue", [this, &page](const core::Reply& reply) {
        if (reply.actionstatus != 1) return;
        CloseJianghuncelue();
        if (screen_.RefreshSelectedGeneral()) page.UpdateShowWujiangJianghun(false);
    });
}

void StrategyPanel::AddButtons() {
    // The id is read when the button is tapped, not when it is made, so the present choice is
    // sent. The word is kept as a view, which is fine for the string literals passed below.
    const auto send = [this](std::string_view word) {
        return [this, word] { game_.channel.SetAction2000(word, currentjhcl); };
    };
    nameLine_.Add<ui::Button>("ChangeJianghuncelueName", "改名", [this] { ChangeJianghuncelueName(); }).Compact();
    jianghuncelueInter.Footer().Add<ui::Button>("DeleteJianghuncelue", "删除", send("deletejianghuncelue"));
    jianghuncelueInter.Footer().Add<ui::Button>("UseJianghunCelue", "使用", send("usejianghuncelue")).Main();
}

// Needs at least one record, as the first row is taken without a check; the reply handler calls it
// only for non-empty text. Each new list moves the choice back to the top row, also after a
// rename.
void StrategyPanel::InitJianghunCelue(std::string_view list) {
    jianghuncelueGrid.Show(ReadRecords<SoulStrategy>(list, '|'));
    Choose(*jianghuncelueGrid.Rows().front());
    // The reply may come after the player has left the soul page, and then the pop-up stays
    // hidden.
    jianghuncelueInter.SetShown(screen_.jianghun.IsShown());
}

void StrategyPanel::Choose(Jianghunceluepref& row) {
    currentjhcl = row.id;
    jianghunceluename.SetText(row.ShownName());
    // Compares addresses, not names, so one row is lit even if two strategies share a name.
    for (Jianghunceluepref* each : jianghuncelueGrid.Rows()) each->SetSelected(each == &row);
}

void StrategyPanel::ChangeJianghuncelueName() {
    const std::string& name = jianghuncelueInput.Text();
    if (const auto problem = StrategyNameProblem(name)) return game_.tips.Add(*problem);
    // Id and name travel in one text: id 7 and name 白虎 give "7,白虎".
    game_.channel.SetAction2000("changejianghunceluename", fmt::format("{},{}", currentjhcl, name));
}

void StrategyPanel::CloseJianghuncelue() { jianghuncelueInter.Hide(); }

}  // namespace kw::generals
