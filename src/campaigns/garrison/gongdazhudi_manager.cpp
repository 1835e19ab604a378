/*
 * Builds the attack tab once and refills it from the player's garrison record each time the tab is
 * shown. The constructor lays out the standing and three groups of three cards, keeping pointers
 * to the labels and cards that change later. UpdateShowGongdaZhudi then reads the shared state,
 * takes rewards from the garrison rules and hands each opponent's record to the card at the same
 * index. A tap on a card that is still open to attack requests that opponent's details and notes
 * the id in the shared state.
 */
#include "campaigns/garrison/gongdazhudi_manager.h"

#include <fmt/format.h>

#include "base/log.h"
#include "base/lookup.h"
#include "base/text.h"
#include "campaigns/garrison/garrison_rules.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/userzhudi.h"
#include "core/shell/game.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/widgets/grades.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::campaigns {
namespace {

// The label arrays in the header and the reward arrays in BreakRewards are also fixed at three, so
// a larger kGroups would index past their ends.
constexpr int kGroups = 3, kPerGroup = 3;

/// The mark of a high tier.
struct TierBadge {
    std::string_view initial;
    const char *name, *picture;
};
constexpr TierBadge kBadges[] = {
    {"钻", "dia", "icon/gem"}, {"英", "yx", "icon/swords"}, {"传", "chuanqi", "icon/star"}};

// Returns the score and its reward as pointers, in that order, so that the caller can tie them
// straight to two members.
std::pair<ui::Label*, ui::Label*> AddScore(ui::Node& parent, std::string_view caption, const char* name,
                                           const char* rewardName) {
    ui::Row& row = parent.Add<ui::Row>();
    row.Add<ui::Label>("caption", caption, ui::kCaption).Muted();
    ui::Label& score = row.Add<ui::Label>(name).Bold();
    return {&score, &row.Add<ui::Label>(rewardName, ui::kCaption).Accent().Grow().RightAligned().OneLine()};
}

}  // namespace

/// An opponent's garrison.
class GongdazhudiPref : public ui::Widget<GongdazhudiPref, ui::Pressable> {
public:
    // The card starts hidden and appears with its first UpdateShow, so a place that never had an
    // opponent stays blank.
    explicit GongdazhudiPref(core::Game& game)
        : Widget("GongdazhudiPref", [this] { Gongda(); }),
          game_(game),
          scene_(Add<ui::Stack>("scene").Height(70).Clipped().Skin(ui::picture::Stage("day"))),
          badge_(scene_.Add<ui::Sprite>("badge").Size(20).At(ui::Anchor::TopRight, -4, 4)),
          uname(Add<ui::Label>("uname", ui::kCaption).Bold().Centred().OneLine()),
          facts_(Add<ui::Row>().Justify(ui::Align::Centre)),
          lv(facts_.Add<ui::Label>("lv", ui::kSmall).Muted()),
          star(facts_.Add<ui::Label>("star", ui::kSmall).Bold().OneLine()),
          gongdal(Add<ui::Label>("gongdal", ui::kCaption).Bold().Centred().Size(88, 28)),
          rim_(Add<ui::Sprite>("rim", "skin/rim").Fill()) {
        AsColumn(2).Padding({3, 3, 8, 3}).Skin("skin/plate").Hidden();
        scene_.Add<ui::Sprite>("keep", "icon/hall").Size(88, 50).At(ui::Anchor::Bottom, 0, -3);
    }

    void UpdateShow(const Opponent& opponent) {
        const bool over = opponent.broken || opponent.failed;
        const std::string_view grade = CardGrade(opponent.tier);
        // The tier is already in its shown form, such as "钻石Ⅱ", but the first character is the
        // same as in the raw form, so both this search and CardGrade still match.
        const TierBadge* badge = FindRow(kBadges, &TierBadge::initial, FirstCharacter(opponent.tier));
        Show();
        uid = opponent.id;
        uname.SetText(opponent.name);
        lv.SetText("Lv." + opponent.level);
        core::ShowGraded(star, opponent.tier, grade);
        core::ChangeSpriteColor(rim_, grade);
        // Both the name and the picture are set back when the tier has no badge, so a card that is
        // filled again does not keep the mark of its previous opponent.
        badge_.Rename(badge ? badge->name : "badge");
        badge_.SetPicture(badge ? badge->picture : "");

        // Gongda reads this text back to decide what a tap does, so the three words here and the
        // ones compared there must change together.
        gongdal.SetText(opponent.broken ? "已击破" : opponent.failed ? "失败" : "攻打");
        gongdal.SetColour(over ? ui::theme::kBad : ui::theme::kParchmentText);
        gongdal.SetSkin(over ? "" : "skin/button-reward");
        // The label with the outcome is left out of the dimming, so "已击破" or "失败" stays at full
        // strength on a faded card.
        for (ui::Node* part : std::initializer_list<ui::Node*>{&scene_, &uname, &facts_, &rim_}) {
            part->SetOpacity(over ? 0.4f : 1);
        }
    }

private:
    void Gongda() {
        if (gongdal.Text() != "攻打") return game_.tips.Add(gongdal.Text() == "失败" ? "无法再次挑战" : "已击破");
        // A tap that the gate refuses must not change whom the answer to the last one is about.
        if (game_.channel.SetAction2000("getzhudiinfo", uid)) game_.state.targetid = uid;
    }

    core::Game& game_;
    std::string uid;
    ui::Stack& scene_;
    ui::Sprite& badge_;
    ui::Label& uname;
    ui::Row& facts_;
    ui::Label &lv, &star, &gongdal;
    ui::Sprite& rim_;
};

GongdazhudiManager::GongdazhudiManager(core::Game& game, ui::Node& parent)
    : zhudimain(parent.Add<ui::Column>("zhudimain").Grow().Gap(ui::theme::kTight).Justify(ui::Align::Stretch)),
      game_(game) {
    AddStanding();
    for (int group = 0; group < kGroups; ++group) AddGroup(group);
    // The labels and cards must all exist before this callback can run, since the update uses
    // their pointers without a check.
    zhudimain.WhenShown([this] { UpdateShowGongdaZhudi(); });
}

void GongdazhudiManager::AddStanding() {
    ui::Row& standing = zhudimain.Add<ui::Plate>().Fretted().Add<ui::Row>().Gap(ui::theme::kWide);
    tier_ = &standing.Add<ui::Label>("tier", ui::kHeading).Width(84).Centred().OneLine();
    ui::Column& scores = standing.Add<ui::Column>().Grow().Gap(ui::theme::kTight);
    std::tie(jiponum, jipojiangli) = AddScore(scores, "击破", "jiponum", "jipojiangli");
    std::tie(zhudijifen, zhudijifenjiangli) = AddScore(scores, "积分", "zhudijifen", "zhudijifenjiangli");
}

void GongdazhudiManager::AddGroup(int group) {
    constexpr std::array kCaptions{"前军", "中军", "后军"};
    ui::Column& column = zhudimain.Add<ui::Column>().Gap(ui::theme::kTight);
    ui::Row& heading = column.Add<ui::Row>().Padding(ui::theme::kTight, 0);
    heading.Add<ui::Label>("caption", kCaptions[group]).Bold().Accent().Grow();
    zhudigongdary[group] = &heading.Add<ui::Label>(fmt::format("zhudigongdary{}", group + 1), ui::kCaption).Muted();
    zhudigongdajifen[group] =
        &heading.Add<ui::Label>(fmt::format("zhudigongdajifen{}", group + 1), ui::kCaption).Muted();

    ui::Grid& cards = column.Add<ui::Grid>("opponents", kPerGroup);
    // Cards are appended group by group, so the index of a card is group * 3 + place: the second
    // card of the middle group is number 4. The update relies on the opponents' records having the
    // same order.
    for (int place = 0; place < kPerGroup; ++place) zhudienemyprefs.push_back(&cards.Add<GongdazhudiPref>(game_));
}

void GongdazhudiManager::UpdateShowGongdaZhudi() {
    // The garrison record is dereferenced unchecked, so it must be in the state before the tab is
    // shown or updated.
    const core::Userzhudi& garrison = *game_.state.userzhudi;
    core::ShowGraded(*tier_, TierText(garrison.duanwei), CardGrade(garrison.duanwei));
    // Takes the raw tier, because the reward table is keyed by forms such as "黄金*2"; the text from
    // TierText would miss and fall back to the lowest rewards.
    const BreakRewards rewards = BreakRewardsOf(garrison.duanwei);
    for (int group = 0; group < kGroups; ++group) {
        zhudigongdary[group]->SetText(fmt::format("荣誉+{}", rewards.honour[group]));
        zhudigongdajifen[group]->SetText(fmt::format("积分+{}", rewards.points[group]));
    }
    const Milestone milestone = NextMilestone(garrison.duanwei, garrison.jiponum);
    jiponum->SetText(milestone.progress);
    jipojiangli->SetText(milestone.reward);
    zhudijifen->SetText(garrison.point);
    zhudijifenjiangli->SetText(PointsReward(garrison.point));

    for (int index = 0; index < std::ssize(zhudienemyprefs); ++index) {
        const std::string record = ElementOr(garrison.zhudienemys, index);
        // A missing or empty record leaves its card as it was: hidden if it was never filled,
        // otherwise still showing the earlier opponent.
        if (record.empty()) continue;
        Attempt("An opponent's card", [&] { zhudienemyprefs[index]->UpdateShow(Opponent(record)); });
    }
}

}  // namespace kw::campaigns
