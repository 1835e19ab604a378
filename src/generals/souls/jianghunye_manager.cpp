/*
 * Lists the saved presets, shows one of them slot by slot, and sends the requests that save,
 * rename, assign, delete or equip one. Opening starts with UserJianghunye, whose reply passes
 * through InitJianghunye, which renews the records, to Init, which fills the list. UpdateShow then
 * sets cjhy, the preset that the buttons beside the details act on. Replies to a change do not
 * edit the list: they hide the pop-up, show a tip or both, and the next opening fetches the
 * presets anew.
 */
#include "generals/souls/jianghunye_manager.h"

#include "base/lookup.h"
#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/jianghunye.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/widgets/grades.h"
#include "generals/roster/my_wujiangs_manager.h"
#include "generals/souls/jianghun_equip_pref.h"
#include "generals/souls/preset_rules.h"
#include "generals/souls/soul_page.h"
#include "generals/souls/soul_selection.h"
#include "ui/widgets.h"

namespace kw::generals {

using core::Jianghunye;
using ui::Label;

/// A preset's row: its name over the set types of its six souls.
class JianghunyePref : public ui::ListRow {
public:
    explicit JianghunyePref(const core::KWManager& state)
        : ListRow("JianghunyePref"),
          state_(state),
          jhyname(Add<Label>("jhyname", ui::kStrong).Accent().Excerpt().Verbatim()),
          jhtyps(Add<ui::Row>().Even().Gap(ui::theme::kTight)) {
        AsColumn(ui::theme::kTight).Padding(ui::theme::kWide, ui::theme::kGap).MinHeight(0);
    }

    // Adds a label for each soul id and removes none, so a row is meant to be filled once.
    void UpdateShow(std::shared_ptr<Jianghunye> preset) {
        jhy = std::move(preset);
        // An empty name reads "无", while a preset without any name leaves the label blank.
        jhyname.SetText(jhy->name == "" ? "无" : jhy->name.value_or(""));
        for (const std::string& id : jhy->jianghunids) {
            const auto soul = state_.GetJianghunById(id);
            auto& label = jhtyps.Add<Label>("jhtyps", ui::kCaption).Centred().OneLine().Height(24).Skin("skin/pill");
            // An id whose soul is not found in the bag still gets its label, so the labels stay in
            // line with the slots.
            core::ShowGraded(label, soul ? soul->type : "无", soul ? soul->ColourGrade() : "N");
        }
    }

    std::shared_ptr<Jianghunye> jhy;

private:
    const core::KWManager& state_;
    Label& jhyname;
    ui::Row& jhtyps;
};

// The tabs, the list and the name line are added to the body here, and AddDetails puts the slots
// and buttons below them, so it has to run after the initialisers.
JianghunyeManager::JianghunyeManager(core::Game& game, MyWujiangsManager& screen, SoulPage& page)
    : game_(game),
      screen_(screen),
      jianghunyeinter(
          game.screens.mywujiangs.Add<ui::Popup>("jianghunyeinter", "将魂方案", "Back", [this] { Back(); })),
      tabs_(jianghunyeinter.Wide().WindowHeight(660).Body().Add<ui::Tabs>("tabs", ui::Toggle::Style::Chip)),
      grid(jianghunyeinter.Body().Add<ui::List<JianghunyePref>>("grid").WhenEmpty("暂无方案")),
      nameLine_(jianghunyeinter.Body().Add<ui::Row>()),
      fanganleibie(nameLine_.Add<Label>("fanganleibie").Accent()),
      jianghunyeinput(nameLine_.Add<ui::InputField>("jianghunyeinput", "方案名称").Grow()) {
    // The order of the two tabs gives the indexes that Init selects: 0 for the common presets, 1
    // for a general's own.
    tabs_.AddTab("OnCliciTongyongfangan", "通用", [this] { Init(""); });
    tabs_.AddTab("OnClickZhuanyongfangan", "专用", [this] { OnClickZhuanyongfangan(); });
    grid.OnPick([this](JianghunyePref& row) { UpdateShow(row.jhy); });
    AddDetails();
    AddReplies(page);

    // Gives the rest of the screen access to the pop-up, which this class goes on filling.
    screen.jianghunyeinter = &jianghunyeinter;
    AttachToSoulPage(jianghunyeinter, game, screen);
    page.AddStageButton(ui::Anchor::TopLeft, "UserJianghunye", "方案", [this] { UserJianghunye(); });
    page.AddStageButton(ui::Anchor::BottomLeft, "SaveJianghunye", "存方案",
                        [this] { screen_.SendForSelected("savejianghunye"); });
}

void JianghunyeManager::AddDetails() {
    // Wraps an action so that it does nothing while no preset is shown. The test is made at each
    // tap, not when the button is built, so the wrapped actions may use cjhy without a check of
    // their own.
    const auto withPreset = [this](ui::Action action) {
        return [this, action = std::move(action)] {
            if (cjhy) action();
        };
    };
    // The button keeps only a view of the word, so callers must pass text that lives as long as
    // the button, such as a literal.
    const auto sendForGeneral = [&](std::string_view word) {
        return withPreset([this, word] { screen_.SendForSelected(word, cjhy->id); });
    };
    const auto remove = [this] { game_.channel.SetAction2000("deletejianghunye", cjhy->id); };

    nameLine_.Add<ui::Button>("UpdateJianghunyename", "改名", withPreset([this] { UpdateJianghunyename(); })).Compact();
    auto& details = jianghunyeinter.Body().Add<ui::Row>().Gap(ui::theme::kWide);
    auto& slots = details.Add<ui::Grid>("jhyjhlist", 3).Gap(ui::theme::kTight).Width(227);
    // The array counts from 0 and the slots from 1, so element 0 shows slot 1. Passing the game
    // picks the card constructor whose tap opens the soul's read-only details.
    for (int slot = 0; slot < std::ssize(jhyjhlist); ++slot) jhyjhlist[slot] = &slots.Add<SoulSlot>(slot + 1, game_);

    auto& buttons = details.Add<ui::Column>().Grow().Gap(ui::theme::kWide);
    buttons.Add<ui::Button>("OnClickSheweitongyong", "设为通用", sendForGeneral("changefangantotongyong"));
    buttons.Add<ui::Button>("OnClickSheweizhuanyong", "设为专用", sendForGeneral("changefangantozhuanshu"));
    buttons.Add<ui::Button>("Deletejianghunye", "删除方案", withPreset(remove));
    jianghunyeinter.Footer()
        .Add<ui::Button>("Equipjianghunye", "装备方案", withPreset([this] { Equipjianghunye(); }))
        .Main();
}

void JianghunyeManager::AddReplies(SoulPage& page) {
    core::KWGameManager& channel = game_.channel;
    channel.OnReply("savejianghunye", [this](const core::Reply& reply) { game_.tips.Add(reply.pstr); });
    channel.OnReply("getjianghunfangan", [this](const core::Reply& reply) { InitJianghunye(reply.pstr); });
    // Hides the pop-up whatever the reply's status. An equip reply also reaches the handler below,
    // which passes the worn souls on to the page.
    channel.OnReply({"deletejianghunye", "equipjianghunye"}, [this](const core::Reply&) { Back(); });
    channel.OnReply("equipjianghunye", [&page](const core::Reply& reply) { page.ApplyWornChanges(reply); });
    channel.OnReply({"updatejianghunyename", "changefangantotongyong", "changefangantozhuanshu"},
                    [this](const core::Reply& reply) {
                        if (reply.actionstatus != 1) return;
                        // A change between common and special moves the preset to the other tab,
                        // so the pop-up is closed; a rename leaves it open.
                        if (reply.testpa != "updatejianghunyename") Back();
                        game_.tips.Add("修改成功");
                    });
}

void JianghunyeManager::UserJianghunye() {
    // With no presets in the state, a tip is shown and nothing is sent.
    if (game_.state.jianghunyes.empty()) return game_.tips.Add("当前无方案，请先保存一个方案");
    game_.channel.SetAction2000("getjianghunfangan");
}

void JianghunyeManager::InitJianghunye(std::string_view info) {
    // An empty reply keeps the known presets and does not open the pop-up.
    if (info.empty()) return;
    game_.state.UpdateJianghunYe(info);
    Init("");
    // The reply may arrive after screen_.jianghun has been left; the pop-up then stays hidden.
    jianghunyeinter.SetShown(screen_.jianghun.IsShown());
}

void JianghunyeManager::Init(const std::string& key) {
    const Records<Jianghunye>& presets = game_.state.jianghunyes;
    Records<Jianghunye> listed = presets;
    // Works on a copy, so the presets of other generals stay in the state. The key "12" keeps
    // those whose wujiangid is "12", and "" those that belong to no general.
    std::erase_if(listed, [&](const auto& preset) { return preset->wujiangid != key; });
    tabs_.Select(key.empty() ? 0 : 1);
    // The rows must exist before UpdateShow, which marks the selected one among them.
    grid.Show(listed, game_.state);
    UpdateShow(ElementOr(presets, 0));
}

void JianghunyeManager::OnClickZhuanyongfangan() {
    const auto& general = screen_.selectedWJ;
    // Without a selected general, or with one whose zhenying is empty, the key is "" and Init
    // falls back to the common presets and their tab.
    Init(general && !general->zhenying.empty() ? std::to_string(general->wujiangid) : "");
}

void JianghunyeManager::UpdateShow(std::shared_ptr<Jianghunye> preset) {
    cjhy = std::move(preset);
    fanganleibie.SetText(!cjhy ? "" : cjhy->wujiangid == "" ? "通用方案" : "专用方案");
    jianghunyeinput.SetText(cjhy ? cjhy->name.value_or("") : "");
    for (std::size_t slot = 0; slot < jhyjhlist.size(); ++slot) {
        // A missing soul comes back as null, which makes the slot show its outline; with no preset
        // all six do so.
        jhyjhlist[slot]->UpdateShow(cjhy ? game_.state.GetJianghunById(cjhy->jianghunids[slot]) : nullptr);
    }
    // Compares pointers, not ids: the row and cjhy share the same record, so two presets with
    // equal content are not both marked.
    for (JianghunyePref* row : grid.Rows()) row->SetSelected(row->jhy == cjhy);
}

void JianghunyeManager::Equipjianghunye() {
    if (!screen_.RefreshSelectedGeneral()) return;
    // Sends the preset's id and then the general's own id, not the catalogue id that presets are
    // listed by. Preset 7 for general 31 gives "7,31".
    game_.channel.SetAction2000("equipjianghunye", fmt::format("{},{}", cjhy->id, screen_.selectedWJ->id));
}

void JianghunyeManager::UpdateJianghunyename() {
    const std::string& name = jianghunyeinput.Text();
    // A name that breaks the rules is answered with a tip and not sent; the text stays in the
    // field to be corrected.
    if (const auto problem = PresetNameProblem(name)) return game_.tips.Add(*problem);
    game_.channel.SetAction2000("updatejianghunyename", fmt::format("{},{}", cjhy->id, name));
}

void JianghunyeManager::Back() { jianghunyeinter.Hide(); }

}  // namespace kw::generals
