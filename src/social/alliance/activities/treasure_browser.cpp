/*
 * Lets members page through batches of treasure chests, look into opened ones and pick a shut one.
 * Ask sends the family's command; the reply goes to Init, which stores the batches as text and
 * shows the last. Last and Next move through that stored text without asking the server again.
 * Pick shows an open chest's contents at once, but for a shut one it sends a command, and the
 * reply brings the contents and perhaps new batches.
 */
#include "social/alliance/activities/treasure_browser.h"

#include "base/log.h"
#include "base/text.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/widgets/grades.h"
#include "core/widgets/zhandou_result_item.h"
#include "social/alliance/activities/activity_rules.h"
#include "social/alliance/commands.h"
#include "social/alliance/scenery.h"

namespace kw::social {

// clang-format off
const TreasureFamily kBaguaTreasure{
    "八卦宝藏", "getbaguabaozanginfo", "openbaguabaozang", "baguabaozang", "baozanginfoInter", "bagua", "",
    "LastBaguaBaoxiang", "NextBaguaBaoxiang", "CloseBaozang", "CloseBaoxianginfo"};
const TreasureFamily kExpeditionTreasure{
    "远征宝藏", "getyuanzhengbaozanginfo", "openyuanzhengbaozang", "yuanzhengbaozang", "yuanzhengbaozanginfoInter",
    "yuanzheng", "yuanzheng",
    "LastYuanzhengBaoxiang", "NextYuanzhengBaoxiang", "CloseYuanzengBaozang", "CloseYuanzhengBaoxianginfo"};
const TreasureFamily kConquestTreasure{
    "上洛宝藏", "getshangluobaozanginfo", "openshangluobaozang", "shangluobaozang", "shangluobaozanginfoInter",
    "shangluo", "shangluo",
    "LastShangluoBaoxiang", "NextShangluoBaoxiang", "CloseShangluoBaozang", "CloseShangluoBaoxianginfo"};
const TreasureFamily kWarTreasure{
    "战利品", "getlmzbaoxianginfo", "openlmzbaoxiang", "lmzbaozang", "lmzbaozanginfoInter", "lmz", "lmz",
    "LastlmzBaoxiang", "NextlmzBaoxiang", "CloselmzBaozang", "CloselmzBaoxianginfo"};
// clang-format on

/// A chest: shut, or open with the name of the member who picked it.
class BaguaBaoxiangPref : public ui::Widget<BaguaBaoxiangPref, ui::Pressable> {
public:
    // The chest is copied into the widget, because the batch it comes from lives only as long as
    // the ShowBatch call that adds it.
    BaguaBaoxiangPref(const TreasureChest& shown, int position, const core::EffectCatalogue& effects)
        : Widget("BaguaBaoxiangPref"), chest(shown), index(position) {
        AsColumn(2).Padding(ui::theme::kTight, ui::theme::kGap).Skin("skin/plate");
        // Only an open chest has its content graded, and that grade picks the tile's frame. A shut
        // one takes the plain well instead.
        const std::string_view grade = IsOpen() ? GetUR(chest.content, effects) : "";
        ui::Stack& tile = Add<ui::Stack>().Size(68).Skin(IsOpen() ? core::GradeFrame(grade) : "skin/well");
        tile.Add<ui::Sprite>("chest", IsOpen() ? "icon/chest-open" : "icon/chest").Size(52);
        ui::Label& baoxiangname = Add<ui::Label>("baoxiangname", ui::kCaption).OneLine().Centred();
        core::ShowGraded(baoxiangname, IsOpen() ? "开启的宝箱" : "未知的宝箱", grade);
        // A shut chest has no holder to name; the fixed height keeps its cell as tall as that of
        // an open one.
        Add<ui::Label>("holdername", chest.fromname, ui::kSmall).Muted().OneLine().Centred().Height(17);
    }

    // The picker's name is the only sign that a chest is open, so a record without one counts as
    // shut whatever its content.
    bool IsOpen() const { return !chest.fromname.empty(); }

    const TreasureChest chest;
    const int index;
};

namespace {

std::string Named(const char* prefix, const char* stem) { return std::string(prefix) + stem; }

ui::Label& AddBatchNumber(ui::Row& heading, std::string name) {
    heading.Add<ui::Label>("caption", "批次").Muted();
    return heading.Add<ui::Label>(std::move(name), ui::kStrong).Accent().OneLine().Grow();
}

}  // namespace

// The family is held by reference and must outlive the browser, as the constants above do. The
// heading has to be built before its two labels, and the contents pop-up before its list.
TreasureBrowser::TreasureBrowser(core::Game& game, ui::Node& page, const TreasureFamily& family)
    : panel(AddListPopup(page, family.panel, family.title, family.close).WindowHeight(560)),
      game_(game),
      family_(family),
      heading_(panel.Body().Add<ui::Row>().Padding(ui::theme::kWide, ui::theme::kTight).Skin("skin/pill")),
      currentcishu(AddBatchNumber(heading_, Named(family.labelPrefix, "currentcishu"))),
      choosestatus(heading_.Add<ui::Label>(Named(family.labelPrefix, "choosestatus"))),
      chests_(panel.Body().Add<ui::List<BaguaBaoxiangPref>>(Named(family.gridPrefix, "baoxiangGrid"), 3)),
      contentsPanel_(
          panel.Add<ui::Popup>(family.contentsPanel, "宝箱", family.closeContents, [this] { contentsPanel_.Hide(); })),
      contents_(contentsPanel_.Body().Add<ui::List<core::ZhandouResultItem>>(
          Named(family.gridPrefix, "baoxianginfoGrid"), 4)) {
    panel.Footer().Add<ui::Button>(family.last, "上一批", [this] { Last(); });
    panel.Footer().Add<ui::Button>(family.next, "下一批", [this] { Next(); });
    chests_.OnPick([this](BaguaBaoxiangPref& chest) { Pick(chest); });
    contents_.Content().Gap(ui::theme::kTight).Justify(ui::Align::Centre);

    OnReplyText(game, family.askWord, ReplyWhen::HasText, [this](const std::string& text) { Init(text); });
    // The first text holds the contents of the chest just opened, the second, if there is one, the
    // batches after the pick. Init then turns to the last batch, even if the member picked from an
    // earlier one.
    game.channel.OnReply(family.openWord, [this](const core::Reply& reply) {
        if (reply.pstr.empty()) return;
        ShowContents(reply.pstr);
        if (!reply.pstr2.empty()) Init(reply.pstr2);
    });
}

void TreasureBrowser::Ask() { game_.channel.SetAction2000(family_.askWord); }

// Batches are parted by colons, the newest at the end. Three of them set baozangindex to 2. The
// last one must be shown before the vector is moved into batches_, since the move empties it.
void TreasureBrowser::Init(std::string_view text) {
    LogDebug("{}", text);
    std::vector<std::string> batches = Split(text, ':');
    ShowBatch(batches.back());
    batches_ = std::move(batches);
    baozangindex = static_cast<int>(batches_.size()) - 1;
    panel.Show();
}

// Sets baozangid and mayPick_ along with the chests, so that Pick sends the number of the batch on
// screen. Positions start at 0 in each batch.
void TreasureBrowser::ShowBatch(std::string_view text) {
    const TreasureBatch batch(text);
    baozangid = batch.id;
    mayPick_ = batch.mayPick;
    currentcishu.SetText(batch.id);
    choosestatus.SetText(mayPick_ ? "可选取" : "不可选");
    choosestatus.SetColour(mayPick_ ? ui::theme::kGood : ui::theme::kMuted);
    chests_.Clear();
    for (int position = 0; const TreasureChest& chest : batch.chests) {
        chests_.Append(chest, position++, game_.state.effects);
    }
}

// Index 0 is the oldest batch. From index 2 two taps reach it, and a third gives the tip.
void TreasureBrowser::Last() {
    if (baozangindex <= 0) return game_.tips.Add("已经是最早的宝藏了");
    ShowBatch(batches_[--baozangindex]);
}

// The size is signed here, so with no batches yet the test reads 0 >= -1 and gives the tip. An
// unsigned size would wrap round and let the index run past the end.
void TreasureBrowser::Next() {
    if (baozangindex >= std::ssize(batches_) - 1) return game_.tips.Add("已经是最近的宝藏了");
    ShowBatch(batches_[++baozangindex]);
}

// Anyone may look into an open chest; the right to pick matters only for a shut one. The command
// carries batch and position, so the third chest of batch 7 is sent as "7,2". Nothing changes on
// screen until the reply arrives.
void TreasureBrowser::Pick(const BaguaBaoxiangPref& chest) {
    if (chest.IsOpen()) return ShowContents(chest.chest.content);
    if (!mayPick_) return game_.tips.Add("没有选取的资格");
    game_.channel.SetAction2000(family_.openWord, fmt::format("{},{}", baozangid, chest.index));
}

// Rewards are joined by plus signs, and empty pieces are skipped. The list is replaced before the
// pop-up is shown, so the contents of an earlier chest don't appear.
void TreasureBrowser::ShowContents(std::string_view content) {
    std::vector<core::Reward> rewards;
    for (const std::string& item : SplitNonEmpty(content, '+')) rewards.push_back(core::Reward::FromNameAndCount(item));
    contents_.Show(rewards, game_);
    contentsPanel_.Show();
}

}  // namespace kw::social
