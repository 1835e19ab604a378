/*
 * Lets the buyer of soul goods settle a set type and a slot, by stepping or by tapping a chip. The
 * texts of the two value labels are the choice itself: the steppers and chips write them,
 * MarkChoice derives the checked chips and the bonus line from them, and Choice joins them for the
 * request. UpdateShow first decides which chips the goods offer and adjusts the defaults, then
 * copies the defaults into the labels. Hiding a column does not clear its label, so Choice gives
 * both parts even then.
 */
#include "city/shop/soul_options.h"

#include "base/lookup.h"
#include "base/text.h"
#include "city/stepper.h"
#include "core/records/soul_tables.h"
#include "ui/widgets/boxes.h"
#include "ui/widgets/toggle.h"

namespace kw::city {
namespace {

constexpr std::string_view kSlots[] = {"一", "二", "三", "四", "五", "六"};
constexpr std::string_view kAnySlot[] = {"随机"}, kEvenSlots[] = {"二", "四", "六"};
constexpr std::string_view kLowOddSlots[] = {"一", "三"}, kFifthSlot[] = {"五"};
constexpr float kChipWidth = 58;
constexpr std::string_view kRandomSoul = "随机五或六星将魂", kChosenSlotSoul = "六星指定位置";

/// Five set types that are sold together. The first is the default.
struct Family {
    std::string_view goods;
    const char* panel;
    std::array<std::string_view, 5> types;
};

// The rows match families_ by index, and that array has room for exactly these four.
constexpr Family kFamilies[] = {
    {"神火类将魂", "jianghuntaozhuanginterzhurong", {"祝融", "玄武", "雏凤", "神农", "冢虎"}},
    {"女娲类将魂", "jianghuntaozhuanginternvwa", {"女娲", "七杀", "伏羲", "贪狼", "应龙"}},
    {"魔血类将魂", "jianghuntaozhuanginterchiyou", {"蚩尤", "青龙", "朱雀", "伏龙", "共工"}},
    {"鸿蒙类将魂", "jianghuntaozhuanginterpangu", {"盘古", "麒麟", "破军", "幼麟", "白虎"}}};

bool IsRare(std::string_view goodsName) { return IsOneOf(goodsName, "稀有原魂", "稀有将魂", "特殊原魂"); }

// Goods for which the rows of all four families are shown, as opposed to goods that name a single
// family.
bool OffersEveryFamily(std::string_view goodsName) {
    return IsRare(goodsName) || IsOneOf(goodsName, kChosenSlotSoul, "六星将魂", kRandomSoul);
}

}  // namespace

// AddChoices already runs in the initialiser list and appends to choices_, so choices_ must stay
// declared ahead of the rows.
SoulOptions::SoulOptions()
    : Widget("SoulOptions"),
      jianghuntypeinter(Add<ui::Column>("jianghuntypeinter").Gap(ui::theme::kTight)),
      window2Zhonglei(AddStepper(AddChoiceLine(jianghuntypeinter, "套装"), "window2Zhonglei",
                                 {"ZlDe", "icon/left", [this] { StepType(-1); }},
                                 {"ZlAd", "icon/right", [this] { StepType(1); }})),
      setBonus_(jianghuntypeinter.Add<ui::Label>("setBonus", ui::kCaption).Accent().Centred().OneLine()),
      jianghunposinter(Add<ui::Column>("jianghunposinter").Gap(ui::theme::kTight)),
      window2Weizhi(AddStepper(AddChoiceLine(jianghunposinter, "位置"), "window2Weizhi",
                               {"WzDe", "icon/left", [this] { StepSlot(-1); }},
                               {"WzAd", "icon/right", [this] { StepSlot(1); }})),
      slots_(AddChoices(jianghunposinter, "slots", kAnySlot)),
      jianghunpos246(AddChoices(slots_, "jianghunpos246", kEvenSlots)),
      oddSlots_(slots_.Add<ui::Row>().Gap(ui::theme::kTight)),
      jianghunpos13(AddChoices(oddSlots_, "jianghunpos13", kLowOddSlots).Hidden()),
      jianghunpos5(AddChoices(oddSlots_, "jianghunpos5", kFifthSlot).Hidden()) {
    AsColumn(ui::theme::kTight);
    ui::Column& sheet = jianghuntypeinter.Add<ui::Column>().Gap(0);
    for (std::size_t index = 0; const Family& family : kFamilies) {
        families_[index++] = &AddChoices(sheet, family.panel, family.types);
    }
}

// Puts each chip in choices_ as well, which is how MarkChoice reaches chips from every row. The
// handler keeps just a view of the word, so the words must outlive the row, as the constant tables
// do.
ui::Row& SoulOptions::AddChoices(ui::Node& parent, std::string name, std::span<const std::string_view> words) {
    ui::Row& row = parent.Add<ui::Row>(std::move(name)).Gap(ui::theme::kTight).Justify(ui::Align::Centre);
    for (const std::string_view word : words) {
        auto& chip = row.Add<ui::Toggle>("Jianghuntypechoose", word, [this, word](bool) { Choose(word); });
        chip.Width(kChipWidth).Caption().Rename("jhtype");
        choices_.push_back(&chip);
    }
    return row;
}

void SoulOptions::UpdateShow(std::string_view goodsName) {
    zlindex = 0;
    wzindex = 0;
    jianghuntypeinter.SetShown(goodsName != kRandomSoul);
    // Both calls may change a default, so they come before the labels are set.
    OfferSlots(goodsName);
    OfferFamilies(goodsName);
    window2Zhonglei.SetText(morenzhonglei);
    window2Weizhi.SetText(morenweizhi);
    MarkChoice();
}

void SoulOptions::OfferSlots(std::string_view goodsName) {
    jianghunpos246.SetShown(goodsName == kChosenSlotSoul);
    oddSlots_.SetShown(goodsName != kChosenSlotSoul);
    // Other goods leave the slot column as it was. Goods of one family, 六星将魂 and the random soul
    // hide it.
    if (OffersEveryFamily(goodsName) || FindRow(kFamilies, &Family::goods, goodsName)) {
        jianghunposinter.SetShown(IsRare(goodsName) || goodsName == kChosenSlotSoul);
    }
    if (!IsRare(goodsName)) return;
    // Of the rare goods, 稀有原魂 offers 一, 三 and 五, 稀有将魂 just 一 and 三, and 特殊原魂 just 五, which
    // therefore becomes the default below. The chip 随机 stands beside them in each case.
    jianghunpos13.SetShown(goodsName != "特殊原魂");
    jianghunpos5.SetShown(goodsName != "稀有将魂");
    if (goodsName == "特殊原魂") morenweizhi = "五";
}

void SoulOptions::OfferFamilies(std::string_view goodsName) {
    const Family* only = FindRow(kFamilies, &Family::goods, goodsName);
    if (!only && !OffersEveryFamily(goodsName)) return;
    // One family shows its own row alone; the index advances just in that case, the only one that
    // reads it.
    for (std::size_t index = 0; ui::Node * line : families_) line->SetShown(only ? only == &kFamilies[index++] : true);
    // A default that belongs to the family is kept: 应龙 stays for 女娲类将魂 but gives way to 祝融 for
    // 神火类将魂.
    if (only && !IsIn(morenzhonglei, only->types)) morenzhonglei = only->types.front();
}

// Stepping changes the label and not the default, so the next UpdateShow does not remember it,
// whereas Choose sets both.
void SoulOptions::StepType(int step) {
    zlindex = Stepped(zlindex, step, std::ssize(core::jianghuninfos));
    window2Zhonglei.SetText(core::jianghuninfos[zlindex].type);
    MarkChoice();
}

void SoulOptions::StepSlot(int step) {
    // Wraps at both ends: from 0 a step of -1 gives (0 - 1 + 6) % 6 = 5, which is 六.
    wzindex = Stepped(wzindex, step, std::ssize(kSlots));
    window2Weizhi.SetText(kSlots[wzindex]);
    MarkChoice();
}

void SoulOptions::Choose(std::string_view word) {
    // The word alone tells which half it belongs to, since no set type shares a word with a slot.
    const bool slot = IsIn(word, kSlots) || IsIn(word, kAnySlot);
    (slot ? morenweizhi : morenzhonglei) = word;
    (slot ? window2Weizhi : window2Zhonglei).SetText(word);
    MarkChoice();
}

void SoulOptions::MarkChoice() {
    const std::string &type = window2Zhonglei.Text(), &slot = window2Weizhi.Text();
    // A chip is checked when its caption equals either label, so a stepped value marks its chip
    // just as a tap does.
    for (ui::Toggle* chip : choices_) chip->SetChecked(IsOneOf(chip->Caption().Text(), type, slot));
    const core::SoulSet& set = core::jianghuninfos[core::GetJianghunTypeNum(type)];
    setBonus_.SetText(fmt::format("{}件套：{}", set.pieces, set.bonus));
}

std::string SoulOptions::Choice() const { return window2Zhonglei.Text() + "," + window2Weizhi.Text(); }

}  // namespace kw::city
