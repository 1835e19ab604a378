/*
 * Three popups collect what an item needs to know before it is used, and pass it as one string to
 * the callback given at construction. The first counts souls of one kind, the second acts on a
 * single click, and the third fills five slots before it can be confirmed. Closing only hides a
 * popup, so what it holds lasts until Open or a click changes it. The popups do not know which
 * item is selected; their owner opens the right one.
 */
#include "city/bag/item_choosers.h"

#include "base/text.h"
#include "city/stepper.h"
#include "core/records/wujiang.h"
#include "core/shell/tips.h"
#include "core/widgets/item_cell.h"
#include "core/widgets/portrait.h"
#include "ui/widgets.h"

namespace kw::city {
namespace {

// type_ is an index into this list, so its order is the order in which the kinds are stepped
// through, starting from the first.
constexpr std::string_view kImperialSouls[] = {"帝魄*剑", "帝魄*枪", "帝魄*骑", "帝魄*策", "帝魄*弓"};
constexpr int kColumns = 5;

}  // namespace

/// A general's portrait over his name, or a free slot.
class GeneralChoice : public ui::Widget<GeneralChoice, core::Cell> {
public:
    explicit GeneralChoice(std::string name)
        : Widget(std::move(name)),
          portrait(Add<ui::Stack>().Size(ui::theme::kCellSize).Skin("skin/well").Add<core::Portrait>("portrait")),
          wjname(Add<ui::Label>("wjname", ui::kCaption).OneLine().Centred().Height(20)) {
        AsColumn(2).Padding({.top = 3});
        portrait.Hide();
    }

    /// Null frees it.
    void UpdateShow(std::shared_ptr<core::Wujiang> shown) {
        general = std::move(shown);
        // The empty text is what marks a slot as free, because SlotOf searches by the label. Text
        // and general must therefore change together, as they do here.
        wjname.SetText(general ? general->name : "");
        portrait.SetShown(general != nullptr);
        if (general) portrait.UpdateShow(*general);
    }

    std::shared_ptr<core::Wujiang> general;
    core::Portrait& portrait;
    ui::Label& wjname;
};

// The members are initialised in the order of their declaration, and the later ones are added to
// the popup and to typeLine_, so those must stay declared first.
ImperialSoulChooser::ImperialSoulChooser(ui::Node& parent, UseItemOn use)
    : zixuandipointer(parent.Add<ui::Popup>("zixuandipointer", "帝魄转化", "CloseZixuan", [this] { Close(); })),
      icon_(zixuandipointer.Body().Add<core::ItemIcon>("icon", 76)),
      typeLine_(AddChoiceLine(zixuandipointer.Body(), "种类")),
      zixuandipotype(typeLine_.Add<ui::Label>("zixuandipotype", ui::kStrong).Accent().OneLine()),
      zixuandiponuml(AddStepper(AddChoiceLine(zixuandipointer.Body(), "数量"), "zixuandiponuml",
                                {"DeDipoNum", "icon/minus", [this] { DeDipoNum(); }},
                                {"AddDipoNum", "icon/plus", [this] { AddDipoNum(); }})) {
    typeLine_.Add<ui::Button>("ChangeDipoType", "切换", [this] { ChangeDipoType(); }).Compact();
    // Kind and count are read when the button is pressed, not when it is made. With the second
    // kind and a count of 3 the callback gets "帝魄*枪,3". This handler leaves the popup open.
    const auto useYuanpo = [this, use = std::move(use)] {
        use(fmt::format("{},{}", kImperialSouls[type_], zixuandiponum));
    };
    zixuandipointer.Footer().Add<ui::Button>("UseYuanpo", "使用", useYuanpo).Main();
}

void ImperialSoulChooser::Open(int held) {
    // The number held is the upper limit for AddDipoNum. Count and kind start again at each
    // opening, so a count from a larger stock cannot remain.
    held_ = held;
    zixuandiponum = 0;
    type_ = 0;
    zixuandipointer.Show();
    UpdateShow();
}

void ImperialSoulChooser::Close() { zixuandipointer.Hide(); }

void ImperialSoulChooser::AddDipoNum() {
    // Together with DeDipoNum this keeps the count from 0 to held_. At a limit the click changes
    // nothing.
    if (zixuandiponum < held_) ++zixuandiponum;
    UpdateShow();
}

void ImperialSoulChooser::DeDipoNum() {
    if (zixuandiponum > 0) --zixuandiponum;
    UpdateShow();
}

void ImperialSoulChooser::ChangeDipoType() {
    // The count is kept when the kind changes, since the limit is the same for all kinds.
    type_ = Stepped(type_, 1, std::ssize(kImperialSouls));
    UpdateShow();
}

void ImperialSoulChooser::UpdateShow() {
    icon_.UpdateShow(kImperialSouls[type_], "SP");
    zixuandipotype.SetText(kImperialSouls[type_]);
    zixuandiponuml.SetText(fmt::format("{}/{}", zixuandiponum, held_));
}

SealChooser::SealChooser(ui::Node& parent, UseItemOn use)
    : zixuanjianglingInter(
          parent.Add<ui::Popup>("zixuanjianglingInter", "自选将领", "CloseZixuan", [this] { Close(); }).Wide()),
      zixuanjianglingGrid(zixuanjianglingInter.Body().Add<ui::List<GeneralChoice>>("zixuanjianglingGrid", kColumns)) {
    zixuanjianglingGrid.WhenEmpty("暂无可选将领").MinHeight(120).MaxHeight(460);
    // One click on a general uses the seal at once, without a confirm button, and passes the bare
    // name.
    zixuanjianglingGrid.OnPick([use = std::move(use)](GeneralChoice& row) { use(row.general->name); });
    zixuanjianglingInter.Body().Add<ui::Label>("hint", "点击将领即可使用帅印", ui::kCaption).Muted().Centred();
}

void SealChooser::Open(const Records<core::Wujiang>& generals) {
    zixuanjianglingInter.Show();
    zixuanjianglingGrid.Show(generals, "choosezixuan");
}

void SealChooser::Close() { zixuanjianglingInter.Hide(); }

AmuletChooser::AmuletChooser(ui::Node& parent, core::Tips& tips, UseItemOn use)
    : tips_(tips),
      use_(std::move(use)),
      hufusuijiinter(parent.Add<ui::Popup>("hufusuijiinter", "虎符点将", "CloseZixuan", [this] { Close(); }).Wide()),
      zixuanhufulist(hufusuijiinter.Body().Add<ui::Group<GeneralChoice>>("zixuanhufuslots", kSlots)),
      zixuanhufugrid(hufusuijiinter.Body().Add<ui::List<GeneralChoice>>("zixuanhufugrid", kColumns).MaxHeight(400)) {
    hufusuijiinter.Body().Add<ui::Divider>().SetOrder(1);
    hufusuijiinter.Body().Add<ui::Label>("hint", "从下方选出五位将领", ui::kCaption).Muted().Centred().SetOrder(2);
    hufusuijiinter.Footer().Add<ui::Button>("ZixuanHufuSure", "使用", [this] { ZixuanHufuSure(); }).Main();

    // List and slots share this handler, so a chosen general can be dropped by clicking either his
    // row or his slot.
    const auto toggle = [this](GeneralChoice& row) { HufuZixuan(row.general); };
    zixuanhufugrid.OnPick(toggle);
    zixuanhufulist.OnPick(toggle);
    // The slots are made once and only refilled afterwards, which is how the choice survives
    // closing and reopening.
    for (int slot = 0; slot < kSlots; ++slot) zixuanhufulist.Append("slot").wjname.Rename("zixuanhufulist");
}

void AmuletChooser::Open(const Records<core::Wujiang>& generals) {
    hufusuijiinter.Show();
    zixuanhufugrid.Show(generals, "ChooseHufusuiji");
    // Has to follow Show, because it marks the rows that the list has now. The slots may still
    // hold the generals of the last use.
    MarkChosen();
}

void AmuletChooser::Close() { hufusuijiinter.Hide(); }

// Finds a slot by the name it shows. Asked for "", it returns the first free slot; null means that
// no slot matches.
GeneralChoice* AmuletChooser::SlotOf(const std::string& wjname) const {
    const auto holds = [&](const GeneralChoice* slot) { return slot->wjname.Text() == wjname; };
    const auto found = std::ranges::find_if(zixuanhufulist.Rows(), holds);
    return found == zixuanhufulist.Rows().end() ? nullptr : *found;
}

void AmuletChooser::HufuZixuan(std::shared_ptr<core::Wujiang> general) {
    // A click on a free slot arrives here with null.
    if (!general) return;
    // Looking for the name first turns a second click into a removal. If the general is new and
    // all five slots are full, neither branch runs and the choice stays as it was.
    if (GeneralChoice* taken = SlotOf(general->name)) {
        taken->UpdateShow(nullptr);
    } else if (GeneralChoice* free = SlotOf("")) {
        free->UpdateShow(std::move(general));
    }
    MarkChosen();
}

void AmuletChooser::MarkChosen() {
    for (GeneralChoice* row : zixuanhufugrid.Rows()) row->portrait.SetSelected(SlotOf(row->general->name) != nullptr);
}

void AmuletChooser::ZixuanHufuSure() {
    // One free slot is enough to refuse. Otherwise the five names go out in slot order as
    // "A,B,C,D,E", and the slots keep them after closing.
    if (SlotOf("")) return tips_.Add("需要5个位置全部选择才可以使用");
    std::vector<std::string> names;
    for (const GeneralChoice* slot : zixuanhufulist.Rows()) names.push_back(slot->wjname.Text());
    use_(Join(names, ","));
    Close();
}

}  // namespace kw::city
