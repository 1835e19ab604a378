/*
 * Builds one page that holds the interface widgets in a range of states, then takes its picture
 * bare and again under a popup and a tip. Three helpers fill the page's body from top to bottom:
 * controls to press, then values and inputs, then texts. They work on references to widgets that
 * the page holds, so nothing here owns or frees one.
 */
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "support/tour.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::test {
namespace {

using namespace ui;

// Stands in as the action of the buttons and tabs, so pressing one changes nothing in the picture.
void Nothing() {}

void AddButtons(Column& body) {
    Grid& buttons = body.Add<Grid>("buttons", 3);
    buttons.Add<Button>("main", "确定", Nothing).Main();
    buttons.Add<Button>("plain", "取消", Nothing);
    buttons.Add<Button>("reward", "领取", Nothing).Reward();
    buttons.Add<Button>("locked", "确定", Nothing).SetLocked(true);
    buttons.Add<Button>("compact", "一键装备", Nothing).Compact();
    buttons.Add<Button>("price", "300", Nothing).Icon("icon/gem");

    Tabs& chips = body.Add<Tabs>("chips", Toggle::Style::Chip);
    for (const char* profession : {"剑", "枪", "骑", "弓", "策"}) chips.AddTab("chip", profession, Nothing);

    Row& rounds = body.Add<Row>().Justify(Align::Stretch);
    // Add returns the new child, so the badge hangs on the button and not on the row. This badge
    // is shown without a count, the next one with 12.
    rounds.Add<RoundButton>("round", "邮", Nothing).Disc().Add<Badge>("badge").Show();
    rounds.Add<RoundButton>("round", "活", Nothing).Red().Captioned("活动").Disc().Add<Badge>("badge").SetCount(12);
    rounds.Add<RoundButton>("round", "出征", Nothing).Grand();
    rounds.Add<Stars>("stars").SetStars(3, 6);
    rounds
        .Add<Toggle>(
            "box", "声音", [](bool) {}, Toggle::Style::Box)
        .SetChecked(true);
}

void AddValues(Column& body) {
    ListRow& row = body.Add<ListRow>("row");
    row.Add<Sprite>("item", picture::Item("将印")).Size(60).Skin(picture::GradeFrame(Colour::Hex(0xFF66FF)));
    Column& middle = row.Add<Column>().Grow();
    middle.Add<Label>("goal", "累计招募十次");
    // 10 of 10 shows the bar full; the bars further down stop part of the way, at 60 of 100 and 24
    // of 60.
    middle.Add<ProgressBar>("progress").SetProgress(10, 10);
    row.Add<Button>("claim", "领取", Nothing).Reward();

    Row& inputs = body.Add<Row>().Even();
    inputs.Add<InputField>("account", "请输入账号");
    inputs.Add<InputField>("nickname");

    Row& bars = body.Add<Row>().Even();
    bars.Add<ProgressBar>("experience").SetProgress(60, 100);
    ProgressBar& troops = bars.Add<ProgressBar>("troops", ProgressBar::Hue::Red).Height(10);
    // The value is a fraction here, with a ceiling of 0.8 beyond it, so the picture has a fill and
    // a limit that differ.
    troops.SetValue(0.5f);
    troops.SetCeiling(0.8f);
    bars.Add<ProgressBar>("fragments", ProgressBar::Hue::Gold).SetProgress(24, 60);
    body.Add<Slider>("slider", [](float) {}).SetValue(0.4f);
}

void AddTexts(Column& body) {
    body.Add<Parchment>().Add<Table>("stats").SetLines(
        {{"攻击", "+1260"}, {"暴击", "+42%"}, {"防御", "+186"}, {"暴击伤害", "+65%"}});
    Plate& plate = body.Add<Plate>().Fretted();
    plate.Add<Label>("name", "诸葛亮", kHeading).Outlined().SetGradient(Colour::Hex(0xFFD600), Colour::Hex(0xFF6000));
    // 分久必合, between [ff6040] and [-], takes its own colour, while the rest of the text keeps the
    // muted one.
    plate.Add<Label>("story", "天下大势，[ff6040]分久必合[-]，合久必分。周末七国分争，并入于秦。", kCaption).Muted();
}

TOUR(Toolkit, Player()) {
    Page& page = client.Game().screens.pages.Add<Page>("sheet", "组件", "back", Nothing);
    page.Corner().Add<RoundButton>("help", "?", Nothing);
    AddButtons(page.Body());
    AddValues(page.Body());
    AddTexts(page.Body());
    page.Footer().Add<Button>("left", "回收", Nothing);
    page.Footer().Add<Button>("right", "一键装备", Nothing).Main();
    for (const char* caption : {"情报", "将魂", "觉醒", "装备"}) page.TabBar().AddTab("tab", caption, Nothing);
    page.TabBar().Tab(2).Add<Badge>("badge").Show();
    page.Show();
    // The page has to be shown before anything can be typed into it. The account field stays empty
    // with its hint, so the picture has one field of each sort.
    client.Type("nickname", "云中子龙");
    client.Shot("toolkit");

    page.Add<MessagePopup>("question", "提示", "close").Asking("no", "yes", Nothing).Open("确定要回收所选将魂吗？");
    client.Game().tips.CenterShow2("需要20级才能进入竞技场");
    client.Wait(0.5);
    client.Shot("toolkit-popup");
}

}  // namespace
}  // namespace kw::test
