/*
 * Runs one pop-up in two modes, chosen by whether the detail text carries a result. Without one it
 * shows the defenders and the two attack buttons, both of which close the pop-up, record the
 * chosen way in the shared state and open the line-up. With one it shows the outcome and the
 * rewards, and offers a replay if a report came along. A timer steps the figures through their
 * frames.
 */
#include "campaigns/garrison/target_detail.h"

#include <fmt/format.h>

#include "base/lookup.h"
#include "core/records/zhanbao.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::campaigns {
namespace {

constexpr int kAutomaticLevel = 60, kMostDefenders = 5, kFrames = 3;

// The detail text gives the defenders by name only, so a temporary general with a fixed pro is
// filled in just to get the sprite's name.
std::string FigureOf(std::string_view name) {
    core::Wujiang general;
    general.name = name;
    general.pro = "剑";
    return general.GetWJSprite();
}

}  // namespace

TargetDetail::TargetDetail(core::Game& game, ui::Node& page)
    : game_(game),
      zhudixiangxiInter(
          page.Add<ui::Popup>("zhudixiangxiInter", "驻地守军", "CloseZhudixiangxi", [this] { CloseZhudixiangxi(); })
              .Wide()),
      targetlvandname(zhudixiangxiInter.Body().Add<ui::Label>("targetlvandname", ui::kStrong).Accent().Centred()),
      defenders_(zhudixiangxiInter.Body().Add<ui::Row>("defenders").Height(170).Gap(0).Even().Clipped()),
      targetzhenrong(zhudixiangxiInter.Body().Add<ui::Parchment>().Add<ui::Label>("targetzhenrong").Centred()),
      result_(zhudixiangxiInter.Body().Add<ui::Plate>("result").Gap(2)),
      zhudixiangxivicordef(result_.Add<ui::Label>("zhudixiangxivicordef", ui::kTitle).Centred()),
      zhudixiangxijiangli(result_.Add<ui::Label>("zhudixiangxijiangli").Centred()),
      zhudizidongjingongbtn(zhudixiangxiInter.Footer().Add<ui::Button>("zhudizidongjingongbtn", "自动进攻")),
      zhudiputongjingongbtn(zhudixiangxiInter.Footer().Add<ui::Button>("zhudiputongjingongbtn", "进攻").Main()),
      replayButton_(zhudixiangxiInter.Footer().Add<ui::Button>("HuifangZhudi", "回放", [this] { HuifangZhudi(); })) {
    zhudizidongjingongbtn.OnTap([this] { OnClickzidonggongdazhudi(); });
    zhudiputongjingongbtn.OnTap([this] { OnClickPutonggongdazhudi(); });
    defenders_.Padding(ui::theme::kGap, 0).Items(ui::Align::Stretch).Skin(ui::picture::Stage("dusk"));
    for (int place = 0; place < kMostDefenders; ++place) {
        // Each figure stands in a stack of its own, and it is this stack that the frame update
        // hides when there are fewer than five defenders.
        auto& figure = defenders_.Add<ui::Stack>().Add<ui::Sprite>("zhudixiangxilist");
        zhudixiangxilist.push_back(&figure.Size(150, 128).At(ui::Anchor::Bottom, 0, -6));
    }
    zhudixiangxiInter.Every(1, [this] {
        // Runs 1, 2, 3 and back to 1, since 3 % 3 + 1 = 1; the pictures are numbered from 1.
        zhudixiangxiindex = zhudixiangxiindex % kFrames + 1;
        UpdateShowZhudixiangxiWjFrame();
    });
}

void TargetDetail::Updatezhudixiangxi(std::string_view detail, std::string_view report) {
    const Fields fields(detail, ',');
    const std::string_view result = fields.View(3);
    const bool fought = !result.empty();
    zhudixiangxijiangli.SetText(fought ? fields.View(4) : "");
    // Assigned on every update, so the report of an earlier fight cannot linger; null also hides
    // the replay button further down.
    zidongzhudizhanbao = fought && !report.empty() ? std::make_shared<core::Zhanbao>(report, game_.state) : nullptr;

    zhudixiangxiInter.Show();
    targetlvandname.SetText(fmt::format("Lv.{} {}", fields.View(0), fields.View(1)));
    targetzhenrong.SetText(fields.View(2));
    zhudixiangxilistwjname = SplitNonEmpty(fields.View(2), ' ');
    // Draws the new defenders at once; otherwise the previous ones would stay until the next tick.
    UpdateShowZhudixiangxiWjFrame();

    zhudiputongjingongbtn.SetShown(!fought);
    zhudizidongjingongbtn.SetShown(!fought);
    replayButton_.SetShown(zidongzhudizhanbao != nullptr);
    result_.SetShown(fought);
    zhudixiangxivicordef.SetText(result);
    zhudixiangxivicordef.SetColour(result == "胜利" ? ui::theme::kGreen : ui::theme::kRed);
}

void TargetDetail::UpdateShowZhudixiangxiWjFrame() {
    for (int place = 0; ui::Sprite * figure : zhudixiangxilist) {
        const std::string* name = ElementAt(zhudixiangxilistwjname, place++);
        figure->Parent()->SetShown(name != nullptr);
        if (name) figure->SetPicture(fmt::format("{}_0{}", FigureOf(*name), zhudixiangxiindex));
    }
}

void TargetDetail::CloseZhudixiangxi() {
    zhudixiangxiInter.Hide();
    zidongzhudizhanbao = nullptr;
}

void TargetDetail::OnClickPutonggongdazhudi() { Attack(false); }

void TargetDetail::OnClickzidonggongdazhudi() {
    // Level 60 itself is enough. The tip spells the number out, so it has to change along with
    // kAutomaticLevel.
    game_.state.userziyuan->lv < kAutomaticLevel ? game_.tips.Add("等级60级才可以自动进攻") : Attack(true);
}

void TargetDetail::Attack(bool automatic) {
    CloseZhudixiangxi();
    // Both ways open the line-up with the same purpose, so this flag is what tells them apart, and
    // it is set before the line-up opens.
    game_.state.iszhudizidong = automatic;
    game_.screens.OpenLineUp("gongdazhudi");
}

void TargetDetail::HuifangZhudi() {
    // The local copy shares ownership, so the report outlives the call even if the pop-up is
    // closed meanwhile and drops its own pointer.
    if (const auto report = zidongzhudizhanbao) game_.screens.OpenPvpZhandou(report->initstr, report->actionstr, true);
}

}  // namespace kw::campaigns
