/*
 * Fills one sub-page of the console with three forms whose buttons send commands about fights. All
 * but one of the buttons in the first form send the current player's id along with the operator's
 * account and password; the other commands go through SendCommand without them. Values are read
 * when a button is tapped, not when the page is built. The console adds the footer button that
 * opens the page, and the back action returns through it.
 */
#include "operator/console/bet_fight_page.h"

#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "operator/common/form.h"
#include "operator/console/guanli_manager.h"

namespace kw::console {

// The back action names jingcai while that reference is still being bound. This works because the
// action captures `this` and reads the member only when it runs. It also means that the object
// must stay at its address.
BetFightPage::BetFightPage(core::Game& game, GuanliManager& console)
    : game_(game), jingcai(game.screens.guanli.Add<ui::Page>("jingcai", "竞猜管理", "Jingcaiback", [this, &console] {
          console.BackFrom(jingcai);
      })) {
    console.AddSubPage("Jingcai", "竞猜管理", jingcai);
    ui::Node& forms = AddFormList(jingcai);
    AddFightForm(forms, console);
    AddScheduleForm(forms);
    AddStoreForm(forms);
}

void BetFightPage::AddFightForm(ui::Node& forms, GuanliManager& console) {
    // The inner closure copies the word, since `send` itself is gone once the form is built. The
    // word is a view, so pass a literal. The player id is fetched on each tap and so follows the
    // latest lookup.
    const auto send = [this, &console](std::string_view word) {
        return [this, &console, word] { SendAsOperator(game_, word, {console.UserId()}); };
    };
    Form& form = forms.Add<Form>("当前对局");
    // A button's name is not always the word it sends: fight100timesjingcai sends "fight100times".
    form.Buttons(3, {{"Refightjingcai", "重打一", send("refightjingcai")},
                     {"Refightjingcai2", "重打二", send("refightjingcai2")},
                     {"Refightjingcai3", "重打三", send("refightjingcai3")},
                     {"ReInitfightjingcai", "重新初始化", send("reinitfightjingcai")},
                     {"fight100timesjingcai", "连打一百场", send("fight100times")},
                     {"Fight2", "再战一场", [this] { SendCommand(game_, "fight2", {}); }}});
    form.Buttons(2, {{"getqiguxiangdang", "旗鼓相当", send("getqiguxiangdang")},
                     {"getqlqiguxiangdang", "强力旗鼓相当", send("getqiangliqiguxiangdang")}});
}

void BetFightPage::AddScheduleForm(ui::Node& forms) {
    Form& form = forms.Add<Form>("排期");
    const ui::InputField* ye = form.Line("时间").Input("ye", "年");
    const ui::InputField* mo = form.Input("mo", "月");
    const ui::InputField* da = form.Input("da", "日");
    const ui::InputField* ho = form.Input("ho", "时");
    const ui::InputField* raremin = form.Line("稀有").Input("raremin", "最低");
    const ui::InputField* raremax = form.Input("raremax", "最高");
    // The closures copy the input pointers, and the texts are read on each tap. The order of the
    // arguments is fixed: 2030, 5, 1 and 18 go out as "2030,5,1,18", and the draw puts the two
    // rarity bounds before them.
    const auto settle = [=, this] { SendCommand(game_, "setjiesuantime", {ye, mo, da, ho}); };
    const auto draw = [=, this] { SendCommand(game_, "getfightinitbyrare", {raremin, raremax, ye, mo, da, ho}); };
    form.Buttons(2, {{"Setjiesuantime", "设为结算时间", settle}, {"GetQiangliInitByRare", "按稀有度抽取", draw}});
}

void BetFightPage::AddStoreForm(ui::Node& forms) {
    Form& form = forms.Add<Form>("存档");
    const ui::InputField* jingcaiid = form.Line().Input("jingcaiid", "存档编号");
    // Saving sends no arguments; the typed id matters only for loading and deleting.
    form.Buttons(3,
                 {{"Savejingcaiinfo", "保存当前", [this] { SendCommand(game_, "savejingcaiinfo", {}); }},
                  {"Loadjingcaiinfo", "读取", [=, this] { SendCommand(game_, "loadjingcaiinfo", {jingcaiid}); }},
                  {"Removejingcaiinfo", "删除", [=, this] { SendCommand(game_, "deletejingcaiinfo", {jingcaiid}); }}});
}

}  // namespace kw::console
