/*
 * Runs the choice of a reward in one popup with two pages. The first page offers three options,
 * and pressing one sends it over the channel; the page changes when the reply comes, not at the
 * press. The reply's status then decides whether a jade or a soul is shown on the second page,
 * whose button closes the popup and calls the owner's leave action.
 */
#include "battle/playback/panels/bagua_reward.h"

#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/state/kw_manager.h"
#include "core/widgets/grades.h"
#include "core/widgets/zhandou_result_item.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::battle {
namespace {

constexpr std::string_view kWord = "baguajianglichoose";
constexpr int kOptions = 3;

enum Status { kJade = 1, kSoul = 2, kJadeDisc = 3 };

/// One kind of reward that can be asked for.
class BaguaChooseJiangliPref : public ui::Widget<BaguaChooseJiangliPref, ui::Pressable> {
public:
    BaguaChooseJiangliPref(core::KWGameManager& channel, const std::string& option)
        : Widget("BaguaChooseJiangliPref", [&channel, option] { channel.SetAction2000(kWord, option); }) {
        AsColumn().Skin("skin/plate").Padding(ui::theme::kTight, ui::theme::kWide);
        Add<ui::Sprite>("", ui::picture::Soul(option, ui::theme::kGold)).Size(ui::theme::kCellSize);
        Add<ui::Label>("choosetype", option).Centred().OneLine();
    }
};

std::string_view PromptFor(std::string_view kind) {
    // Any kind other than the two named falls through to the prompt for souls.
    return kind == "yu" ? "请选择玉的种类" : kind == "yubi" ? "请选择璧的种类" : "请选择将魂的种类";
}

}  // namespace

BaguaReward::BaguaReward(core::Game& game, ui::Node& screen, ui::Action onLeave)
    : game_(game),
      baguajianglichoosebg(screen.Add<ui::Popup>("baguajianglichoosebg", "破阵奖励")),
      baguajianglichooseg(baguajianglichoosebg.Body().Add<ui::Column>("baguajianglichooseg")),
      baguajianglitypedesc(baguajianglichooseg.Add<ui::Label>("baguajianglitypedesc").Centred()),
      baguajianglichoose3x1(baguajianglichooseg.Add<ui::Row>("baguajianglichoose3x1").Even()),
      baguajianglijieguog(baguajianglichoosebg.Body().Add<ui::Column>("baguajianglijieguog")),
      prize_(baguajianglijieguog.Add<core::ZhandouResultItem>(game).Aligned(ui::Align::Centre)),
      baguajiangliyu(baguajianglijieguog.Add<ui::Column>("baguajiangliyu")),
      baguajiangliyul(baguajiangliyu.Add<ui::Label>("baguajiangliyul", ui::kStrong).Centred()) {
    // Closes the popup before the owner's action runs, so that action finds it already hidden.
    const auto leave = [this, onLeave = std::move(onLeave)] {
        Close();
        onLeave();
    };
    baguajianglijieguog.Add<ui::Button>("BaguaOut", "离开", leave).Main();
    game.channel.OnReply(kWord, [this](const core::Reply& reply) { ShowBaguajiangli(reply); });
}

void BaguaReward::Openbaguajianglichoose(std::string_view text) {
    const Fields fields(text, '|');
    // One kind and three options are required before anything on the page is changed.
    fields.Require(1 + kOptions);
    baguajianglitypedesc.SetText(PromptFor(fields.View(0)));
    // Without this, opening the choice a second time would leave six options in the row.
    baguajianglichoose3x1.DestroyChildren();
    for (int option = 1; option <= kOptions; ++option) {
        baguajianglichoose3x1.Add<BaguaChooseJiangliPref>(game_.channel, fields.Text(option));
    }
    ShowResult(false);
    baguajianglichoosebg.Show();
}

void BaguaReward::ShowBaguajiangli(const core::Reply& reply) {
    // With any other status the page stays as it is, so the options can still be pressed.
    if (reply.actionstatus < kJade || reply.actionstatus > kJadeDisc) return;
    // The reward is given, so the way out shows even if its text cannot be read.
    ShowResult(true);
    // The check above leaves 1, 2 and 3, so whatever is not a soul is a jade or a jade disc, and
    // both are read in the same way.
    reply.actionstatus == kSoul ? ShowSoul(reply.pstr) : ShowJade(reply.pstr);
    // Comes last because ShowResult hid the prize; it appears once it has been filled.
    prize_.Show();
}

void BaguaReward::ShowJade(std::string_view jade) {
    const Fields parts(jade, '*');
    // The first three parts make up the name and the fourth gives the grade: "a*b*c*d" shows
    // "a*b*c" graded by "d". The prize gets the whole text.
    const std::string name = fmt::format("{}*{}*{}", parts.View(0), parts.View(1), parts.View(2));
    core::ShowGraded(baguajiangliyul, name, parts.View(3));
    baguajiangliyu.Show();
    prize_.UpdateShow(jade, 1);
}

void BaguaReward::ShowSoul(std::string_view text) {
    // The state receives the whole text, while the page shows just the part before the first '|'.
    // The prize and the information view share that one object.
    game_.state.JianghunAdds(text);
    const auto soul = std::make_shared<core::Jianghun>(Fields(text, '|').View(0));
    prize_.UpdateShow(soul->type, 1, soul);
    game_.navigator.OpenJianghunInfo(soul);
}

void BaguaReward::ShowResult(bool shown) {
    baguajianglichooseg.SetShown(!shown);
    baguajianglijieguog.SetShown(shown);
    // Both parts of the result are hidden on either page, so a soul does not appear beside the
    // jade line of an earlier reward.
    baguajiangliyu.Hide();
    prize_.Hide();
}

void BaguaReward::Close() { baguajianglichoosebg.Hide(); }

}  // namespace kw::battle
