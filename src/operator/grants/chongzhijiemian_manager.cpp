/*
 * Builds the grant screen from a player lookup, two amount counters and a list of mails. Presets
 * raise an amount and its label together, and the send button credits the label's text to the
 * player last looked up. Replies to the lookup, to both grants and to the mail clearing all pass
 * through SureUser, which refreshes the player and the mail list from one record. Sending leaves
 * the amount as it is; only the clear button sets it back to 0.
 */
#include "operator/grants/chongzhijiemian_manager.h"

#include <fmt/format.h>

#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "operator/common/commands.h"
#include "operator/common/player_lookup.h"

namespace kw::console {

/// The name of one of the player's mails.
class ChongzhijiemianMailPref : public ui::Widget<ChongzhijiemianMailPref> {
public:
    ChongzhijiemianMailPref() : Widget("ChongzhijiemianMailPref"), mailname(Add<ui::Label>("mailname", ui::kCaption)) {
        AsColumn().Padding(ui::theme::kGap, 6).Skin("skin/well");
    }

    void UpdateShow(std::string_view text) { mailname.SetText(text); }

private:
    ui::Label& mailname;
};

/// An amount that preset buttons build up, and the command that credits it.
struct ChongzhijiemianManager::Counter {
    std::string_view title, word;
    // These are widget names. The prefix gets each preset's number appended: "Cz" and 30 name the
    // button "Cz30".
    const char *label, *presetPrefix, *clear, *send;
    std::vector<int> presets;
};

ChongzhijiemianManager::ChongzhijiemianManager(core::Game& game) : game_(game) {
    ui::Page& page =
        game.screens.chongzhiInter.Add<ui::Page>("grants", "充值发放", "CloseChongzhi", [this] { CloseChongzhi(); });
    ui::Node& forms = AddFormList(page);
    player_ = &forms.Add<PlayerLookup>(game, "getchongzhiuser");
    AddCounter(forms,
               {"充值额度",
                "chongzhisendhunshi",
                "chongzhinuml",
                "Cz",
                "ClearChongzhi",
                "SendHunshi",
                {1, 6, 30, 100, 328, 648, 1000, 2000}},
               chongzhinum);
    AddCounter(
        forms,
        {"宝石", "chongzhisendbaoshi", "baoshinuml", "CzBs", "ClearBaoshi", "SendBaoshi", {50, 100, 1000, 10000}},
        baoshinum);
    AddMailForm(forms);
    page.Show();

    OnRecord(game, {"getchongzhiuser", "chongzhisendhunshi", "chongzhisendbaoshi", "chongzhiclearmail"},
             [this](const std::string& record) { SureUser(record); });
}

// The counter is a temporary at the calls in the constructor, so the closures copy what they need
// from it. The amount is a member and is captured by reference, so this object must outlive the
// buttons.
void ChongzhijiemianManager::AddCounter(ui::Node& forms, const Counter& counter, int& amount) {
    Form& form = forms.Add<Form>(counter.title);
    ui::Label* label = form.Note(counter.label);
    label->SetFont(ui::kStrong);
    // Both the presets and the clear button change the amount through this closure, which keeps
    // number and label equal. Tapping 30 and then 6 shows 36.
    const auto set = [label, &amount](int value) { label->SetText(amount = value); };

    ui::Grid& presets = form.Add<ui::Grid>("presets", 4).Gap(6, 0);
    for (const int preset : counter.presets) {
        const auto add = [set, preset, &amount] { set(amount + preset); };
        presets.Add<ui::Button>(fmt::format("{}{}", counter.presetPrefix, preset), fmt::format("+{}", preset), add)
            .Compact();
    }

    ui::Row& actions = form.Add<ui::Row>().Even();
    actions.Add<ui::Button>(counter.clear, "清零", [set] { set(0); });
    const auto send = [this, label, word = counter.word] {
        // The label is empty only before the first tap on a preset or on clear; a cleared counter
        // shows 0 and passes this test.
        if (label->Text().empty()) return game_.tips.Add("先输入充值额度");
        // The label's text is passed as a string, not as an input, so the comma check does not
        // apply to it.
        SendAsOperator(game_, word, {player_->userid, label->Text()});
    };
    actions.Add<ui::Button>(counter.send, "发放", send).Reward();
}

void ChongzhijiemianManager::AddMailForm(ui::Node& forms) {
    Form& form = forms.Add<Form>("邮件");
    mailgrid = &form.Add<ui::Group<ChongzhijiemianMailPref>>("mailgrid", 2).Gap(ui::theme::kTight);
    form.Buttons(
        1, {{"ClearMail", "清空邮件", [this] { SendAsOperator(game_, "chongzhiclearmail", {player_->userid}); }}});
}

// One record serves two readers: the lookup takes fields 0 to 4, and field 5 holds the mail names,
// separated by '>'. A last field of "a>b" lists two mails, a and b.
void ChongzhijiemianManager::SureUser(std::string_view text) {
    const Fields record(text, ',');
    const std::string_view mails = record.View(5);
    player_->SureUser(record);
    UpdateMail(mails);
}

// Without names the grid is cleared directly, so an empty text is never split into rows.
void ChongzhijiemianManager::UpdateMail(std::string_view names) {
    names.empty() ? mailgrid->Clear() : mailgrid->Show(Fields(names, '>'));
}

void ChongzhijiemianManager::CloseChongzhi() {
    game_.screens.chongzhiInter.Hide();
    game_.screens.kwgame.Show();
}

}  // namespace kw::console
