/*
 * Draws one stronghold of the war map as a small column with its fort, holder, name, defence bar
 * and countdown. The constructor builds it hidden, and UpdateShow fills it from a shared
 * stronghold or hides it again.
 */
#include "social/alliance/war/lianmeng_zhan_judian_pref.h"

#include "base/text.h"
#include "social/alliance/war/war_map.h"
#include "ui/widgets.h"

namespace kw::social {
namespace {

/// Red enough to tell at a glance, and light enough to leave the walls their shape.
constexpr Colour kEnemyTint{1, 0.55f, 0.5f};

}  // namespace

LianmengZhanJudianPref::LianmengZhanJudianPref()
    : Widget("LianmengZhanJudianPref"),
      fort_(Add<ui::Sprite>("fort", "icon/fort").Size(85, 60)),
      holder_(fort_.Add<ui::Label>("holder", ui::kSmall).Bold().Centred().Size(24).At(ui::Anchor::TopLeft, -4, 6)),
      judianname(Add<ui::Label>("judianname", ui::kCaption).OneLine().Centred().Size(80, 22).Skin("skin/pill")),
      hpbar(Add<ui::ProgressBar>("hpbar").Size(64, 8)),
      sytime(fort_.Add<ui::Label>("sytime", ui::kCaption).Accent().Bold().Outlined().At(ui::Anchor::TopRight, 14, 0)) {
    AsColumn(1).Width(92).Hidden();
}

// The pointer is stored before the null check, so a hidden widget holds no stronghold; its labels
// keep their old text unseen.
void LianmengZhanJudianPref::UpdateShow(std::shared_ptr<const KWLianmengZhanJudian> stronghold) {
    jd = std::move(stronghold);
    SetShown(jd != nullptr);
    if (!jd) return;
    const bool ours = jd->IsOurs();
    fort_.SetTint(ours ? ui::theme::kWhite : kEnemyTint);
    holder_.SetText(ours ? "我" : "敌");
    holder_.SetSkin(ours ? "skin/round-jade" : "skin/round-red");
    judianname.SetText(jd->name);
    hpbar.SetHue(ours ? ui::ProgressBar::Hue::Jade : ui::ProgressBar::Hue::Red);
    // With two of three line-ups not dead the ratio is 2 to 3; a stronghold without line-ups
    // counts 0.
    hpbar.SetValue(Ratio(jd->GetHuoNum(), KWLianmengZhanJudian::kMostLineUps));
    sytime.SetShown(jd->chongzhutime > 0);
    // 575 seconds read as 9:35.
    sytime.SetText(fmt::format("{}:{}", jd->chongzhutime / 60, jd->chongzhutime % 60));
}

}  // namespace kw::social
