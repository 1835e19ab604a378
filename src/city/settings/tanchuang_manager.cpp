/*
 * Runs two pop-ups that share one cover, zhedang: the settings and the rules of gathering. Opening
 * one hides the other and shows the cover, and closing hides only the cover. The settings also
 * send gift codes to the server, while requests for a battle report or the players' group leave
 * through signals for others to handle.
 */
#include "city/settings/tanchuang_manager.h"

#include "base/text.h"
#include "city/stepper.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/shell/session.h"
#include "core/shell/sound_manager.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/state/player_text.h"
#include "ui/widgets/input_field.h"
#include "ui/widgets/page.h"

namespace kw::city {
namespace {

// Counted in UTF-16 units. The refusal in OnClickduihuan spells the number out, so the two must
// change together.
constexpr int kLongestCode = 40;
/// The status with which the server answers the operator's code.
constexpr int kOpensGrantScreen = 110;

constexpr std::string_view kGatheringRules =
    "每到整点，城中按人手征收一次。\n"
    "农田：每10人产出1粮草\n"
    "金矿：每1人产出10金币\n"
    "宝石矿：每60人产出1宝石\n"
    "劳作消耗民心；民心越高，倍率越高。";

}  // namespace

// The order of the members matters: the pop-ups are added to zhedang, and the lines and the code
// field to the body of shezhi, so each parent must be initialised first.
TanchuangManager::TanchuangManager(core::Game& game)
    : game_(game),
      zhedang(game.screens.kwgame.Add<ui::Panel>("zhedang").RaisedWhenShown().Hidden()),
      caiji(zhedang.Add<ui::Popup>("caiji", "采集")),
      shezhi(zhedang.Add<ui::Popup>("shezhi", "设置", "CloseCaiji", [this] { CloseCaiji(); })),
      id(AddChoiceLine(shezhi.Body(), "角色").Add<ui::Label>("id").OneLine()),
      yinxiao(AddChoiceLine(shezhi.Body(), "音效").Add<ui::RoundButton>("yinxiao", "", [this] { OnclickYinxiao(); })),
      chatinput(shezhi.Body().Add<ui::InputField>("chatinput", "输入兑换码")) {
    AddReportLookup();
    AddChoiceLine(shezhi.Body(), "玩家群")
        .Add<ui::Button>("GetJiaqunurl", "加入", [this] { groupAsked.Emit(); })
        .Compact()
        .Width(72);
    // The field was created before the report and group lines were added, so it can be moved past
    // them only now.
    chatinput.BringToFront();
    shezhi.Footer().Add<ui::Button>("LoginOut", "退出登录", [this] { game_.session.LoginOut(); });
    shezhi.Footer().Add<ui::Button>("OnClickduihuan", "兑换", [this] { OnClickduihuan(); }).Main();
    // Submitting the field takes the same path as the button, with the same checks.
    chatinput.OnSubmit([this] { OnClickduihuan(); });
    game.channel.OnReply("duihuanma", [this](const core::Reply& reply) { OnRedeemed(reply); });

    caiji.Body().Add<ui::Parchment>().Add<ui::Label>("rules", kGatheringRules).LinePitch(28);
    caiji.Body().Add<ui::Label>("hint", "点击任意处关闭", ui::kCaption).Muted().Centred();
    // This pop-up is given no close button; a press anywhere closes it, including one on the
    // pop-up itself.
    caiji.EachFrame([this](float) {
        if (game_.scene.PointerPressed()) CloseCaiji();
    });
}

void TanchuangManager::AddReportLookup() {
    ui::Row& row = shezhi.Body().Add<ui::Row>().Height(56).Padding(ui::theme::kWide, 0).Skin("skin/well");
    ui::InputField& zbidinput = row.Add<ui::InputField>("zbidinput", "输入战报编号").Grow();
    // The captured reference names the input field itself and not the local variable, so it stays
    // valid after this method returns.
    const auto lookUp = [this, &zbidinput] {
        // Closes first, so that whatever the listener opens does not end up under the cover.
        CloseCaiji();
        reportAsked.Emit(zbidinput.Text());
    };
    row.Add<ui::Button>("ZhanbaoChaxun", "查询", lookUp).Compact().Width(72);
}

void TanchuangManager::OpenShezhi() {
    caiji.Hide();
    shezhi.Show();
    zhedang.Show();
    // The sound and the id are read afresh on each opening, so the pop-up follows changes made
    // elsewhere.
    ShowSound();
    id.SetText("ID:" + game_.state.id);
}

void TanchuangManager::OpenCaiji() {
    shezhi.Hide();
    caiji.Show();
    zhedang.Show();
}

// The pop-up under the cover keeps its own shown state, which is why both Open methods hide the
// other one.
void TanchuangManager::CloseCaiji() { zhedang.Hide(); }

void TanchuangManager::OnclickYinxiao() {
    game_.sound.SetOn(!game_.sound.IsOn());
    ShowSound();
}

void TanchuangManager::ShowSound() { yinxiao.SetGlyph(game_.sound.IsOn() ? "icon/sound-on" : "icon/sound-off"); }

void TanchuangManager::OnClickduihuan() {
    const std::string code = chatinput.Text();
    // The text was copied above, so the field can be emptied at once. It is cleared even when the
    // code is then refused.
    chatinput.SetText("");
    if (code.empty()) return game_.tips.Add("不能为空");
    if (Utf16Length(code) > kLongestCode) return game_.tips.Add("不能超过40个字符");
    // Replacement comes after the length check, so the limit applies to what the player typed.
    game_.channel.SetAction2000("duihuanma", core::MsgStrReplace(code));
}

void TanchuangManager::OnRedeemed(const core::Reply& reply) {
    // Any other status changes nothing on screen here.
    if (reply.actionstatus != kOpensGrantScreen) return;
    game_.screens.chongzhiInter.Show();
    game_.screens.kwgame.Hide();
    // The cover belongs to kwgame, which is already hidden. Hiding the pop-up and the cover too
    // keeps them from reappearing when that screen returns.
    shezhi.Hide();
    zhedang.Hide();
}

}  // namespace kw::city
