/*
 * Shows what is known of one stronghold and starts an attack on it or a redeployment in it.
 * OpenJudianQingbao stores the stronghold and chooses the first place; later methods work from
 * that record and the chosen index. Choosing a place sets the caption, from which the names for
 * the animated figures are taken, while a timer changes their frame. An attack takes two steps:
 * the player's generals are requested, and the reply opens the line-up screen. Redeployment is
 * handed to the deployment panel, and enemy notes appear in a popup of their own.
 */
#include "social/alliance/war/intelligence_panel.h"

#include "base/lookup.h"
#include "base/text.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/widgets/figure_frames.h"
#include "core/widgets/grades.h"
#include "social/alliance/commands.h"
#include "social/alliance/scenery.h"
#include "social/alliance/war/war_map.h"
#include "ui/art/pictures.h"

namespace kw::social {
namespace {

constexpr int kGeneralsShown = 3, kFigureFrames = 3;
constexpr int kMostEnemyNotes = 6;

}  // namespace

/// One of the three places of a stronghold's defence.
class LianmengzhanJudianInfochoosePref : public ui::ListRow {
public:
    // The vacant label and the broken veil are built once beside the normal contents, and
    // UpdateShow merely switches them on or off.
    explicit LianmengzhanJudianInfochoosePref(const core::KWManager& state)
        : ListRow("LianmengzhanJudianInfochoosePref"),
          state_(state),
          faces_(Add<LineUpFaces>(state, kGeneralsShown, 42).Width(132)),
          texts_(Add<ui::Column>().Grow().Gap(2)),
          defender_(texts_.Add<ui::Row>()),
          ename(defender_.Add<ui::Label>("ename").Bold().OneLine().Grow()),
          zhiwu(defender_.Add<ui::Label>("zhiwu", ui::kSmall).Muted()),
          zhenrongs(texts_.Add<ui::Row>().Gap(6)),
          vacant_(Add<ui::Label>("vacant", "无人驻守").Muted().At(ui::Anchor::Centre)),
          zhedang(Add<ui::Stack>("zhedang").Fill().Background(ui::theme::kVeil).OwnPanel()) {
        MinHeight(64);
        zhedang.Add<ui::Label>("mark", "击破", ui::kStrong).Centred().Size(64, 32).Skin("skin/seal").SetRotation(-8);
    }

    /// Null shows an empty place.
    void UpdateShow(const KWLianmengzhanJudianZhenrong* zr) {
        vacant_.SetShown(!zr);
        // An empty place gets no veil: the mark needs a line-up that is there and no longer
        // stands.
        zhedang.SetShown(zr && !zr->Stands());
        ename.SetText(zr ? zr->name : "");
        zhiwu.SetText(zr ? zr->zhiwu : "");
        const std::string lineUp = zr ? zr->zhenrong : "";
        faces_.UpdateShow(lineUp);
        // The name labels are made anew on each call, so the old ones must go first or the names
        // would pile up.
        zhenrongs.DestroyChildren();
        const auto names = SplitNonEmpty(lineUp, ' ');
        // Stops at three names even if the line-up has more, and earlier if it has fewer; repeated
        // spaces yield no empty names.
        for (int place = 0; place < kGeneralsShown && place < std::ssize(names); ++place) AddName(names[place]);
    }

private:
    // The colour comes from the general's profession: the state looks it up by name, and its grade
    // picks the colour.
    void AddName(const std::string& name) {
        ui::Label& label = zhenrongs.Add<ui::Label>("zhenrongs", name, ui::kCaption).OneLine();
        core::ChangeColor(label, core::ProfessionGrade(state_.GetProByName(name)));
    }

    const core::KWManager& state_;
    LineUpFaces& faces_;
    ui::Column& texts_;
    ui::Row& defender_;
    ui::Label &ename, &zhiwu;
    ui::Row& zhenrongs;
    ui::Label& vacant_;
    ui::Stack& zhedang;
};

// The callbacks that close the popups name members still under construction, which is fine because
// they run only when the player closes the popup.
IntelligencePanel::IntelligencePanel(core::Game& game, ui::Node& page)
    : game_(game),
      judianinfoInter(
          page.Add<ui::Popup>("judianinfoInter", "", "CloseJudianInfo", [this] { judianinfoInter.Hide(); }).Wide()),
      field_(AddScenery(judianinfoInter.Body(), ui::picture::Stage("dusk")).Height(190)),
      xianfengzr(field_.Add<ui::Label>("xianfengzr").Accent().Outlined().OneLine().At(ui::Anchor::Bottom, 0, -4)),
      zhengzaigongdainfo(
          field_.Add<ui::Label>("zhengzaigongdainfo", ui::kCaption).Outlined().At(ui::Anchor::TopRight, -8, 6)),
      jingongbtn(judianinfoInter.Footer().Add<ui::Button>("jingongbtn", "进攻", [this] { Jingong(); }).Main()),
      bufangbtn(judianinfoInter.Footer().Add<ui::Button>("bufangbtn", "布防", [this] { OnClickBufang(); }).Main()),
      judianeinfointer(
          page.Add<ui::Popup>("judianeinfointer", "敌情", "CloseJdEinfo", [this] { judianeinfointer.Hide(); })),
      judianeinfos(judianeinfointer.Body().Add<ui::Column>()),
      lmzbufangInter(page.Add<ui::MessagePopup>("lmzbufangInter", "军令", "CloseLmzBufang")),
      deployment_(game, page) {
    judianinfoInter.Title().Rename("judianname");
    for (const float x : {70.0f, 176.0f, 282.0f}) {
        zhudixiangxilist.push_back(&AddProp(field_, "", {x, 170}, ui::picture::kFigureSize * 0.85f));
        zhudixiangxilist.back()->Rename("zhudixiangxilist");
    }
    // There is a row for each possible place, filled or not, so a row's number is also the index
    // into zhenrongs. The callback copies index, as the loop variable is gone by the time of a
    // tap.
    for (int index = 0; index < KWLianmengZhanJudian::kMostLineUps; ++index) {
        judianzrchooselist.push_back(&judianinfoInter.Body().Add<LianmengzhanJudianInfochoosePref>(game.state));
        judianzrchooselist.back()->OnTap([this, index] { ChooseZhenrongQingbao(index); });
    }
    AddButtons();
    judianinfoInter.Every(1, [this] {
        // Frames run 1, 2, 3 and back to 1: at 3 the remainder is 0, and adding 1 gives 1.
        zhudixiangxiindex = zhudixiangxiindex % kFigureFrames + 1;
        UpdateShowZhudixiangxiWjFrame();
    });
    OnReplyText(game, "getlmzwjs", ReplyWhen::Successful, [this](const std::string& generals) {
        // The generals are stored before the line-up screen is opened, so that they are in the
        // state by then.
        game_.state.UpdateLmzWjs(generals);
        JingongAction();
    });
    OnReplyText(game, "getjdeinfo", ReplyWhen::HasText, [this](const std::string& text) { OpenJdEinfo(text); });
}

// These buttons join a footer that already holds the attack and deployment buttons, so their
// places are given by SetOrder and not by the order of adding.
void IntelligencePanel::AddButtons() {
    ui::Row& footer = judianinfoInter.Footer().Gap(ui::theme::kGap).Padding(0);
    footer.Add<ui::Button>("LmzBufang", "军令", [this] { LmzBufang(); }).SetOrder(0);
    footer.Add<ui::Button>("GetJudineInfo", "敌情", [this] { SendForStronghold("getjdeinfo"); }).SetOrder(1);
    lmzbufangInter.Footer().Add<ui::Button>("Aijingong", "演练进攻", [this] { SendForStronghold("lmzaijingongtest"); });
}

// The record must be stored first, since the steps that follow dereference it. Each opening starts
// again at the first place, whatever was chosen for the last stronghold.
void IntelligencePanel::OpenJudianQingbao(std::shared_ptr<const KWLianmengZhanJudian> stronghold) {
    currentjudian = std::move(stronghold);
    judianinfoInter.Show();
    UpdateJudianQingbao();
    ChooseZhenrongQingbao(0);
}

// Does nothing while the popup is closed, which also covers the time before any stronghold has
// been opened. The chosen place is kept.
void IntelligencePanel::Refresh() {
    if (judianinfoInter.IsSwitchedOn()) UpdateJudianQingbao();
}

void IntelligencePanel::UpdateJudianQingbao() {
    judianinfoInter.SetTitle(currentjudian->name);
    // ElementAt gives null past the end: with one line-up, the first row is filled and the others
    // show an empty place.
    for (int index = 0; auto* row : judianzrchooselist) row->UpdateShow(ElementAt(currentjudian->zhenrongs, index++));
    ShowZhenggongda();
    // With no line-ups left, choosing the same place again clears the caption and the figures,
    // which updating the rows does not touch.
    if (currentjudian->zhenrongs.empty()) ChooseZhenrongQingbao(currentchooseindex);
    // The two buttons exclude each other: attack for a foreign stronghold, deployment for our own.
    jingongbtn.SetShown(!currentjudian->IsOurs());
    bufangbtn.SetShown(currentjudian->IsOurs());
}

// An index without a line-up is allowed: its row is still selected, but the caption becomes empty
// and the figures vanish. For "甲 乙" two figures are shown and the third is hidden.
void IntelligencePanel::ChooseZhenrongQingbao(int index) {
    currentchooseindex = index;
    for (int place = 0; auto* row : judianzrchooselist) row->SetSelected(place++ == index);
    xianfengzr.SetText(Chosen() ? Chosen()->zhenrong : "");
    zhudixiangxilistwjname = SplitNonEmpty(xianfengzr.Text(), ' ');
    UpdateShowZhudixiangxiWjFrame();
    ShowZhenggongda();
}

void IntelligencePanel::ShowZhenggongda() {
    const bool underAttack = Chosen() && !Chosen()->zhengzaigongda.empty();
    zhengzaigongdainfo.SetText(underAttack ? Chosen()->zhengzaigongda + "正在攻打" : "");
}

void IntelligencePanel::UpdateShowZhudixiangxiWjFrame() {
    for (int place = 0; ui::Sprite * figure : zhudixiangxilist) {
        // The place advances within the lookup, so the continue below cannot put names and figures
        // out of step.
        const std::string* name = ElementAt(zhudixiangxilistwjname, place++);
        figure->SetShown(name != nullptr);
        if (!name) continue;
        figure->SetPicture(core::FigurePicture(*name, game_.state.GetProByName(*name), ui::picture::Motion::kIdle,
                                               zhudixiangxiindex, kFigureFrames));
    }
}

// Null if the chosen place is empty. The pointer leads into the current stronghold's list, so
// fetch it afresh and do not keep it.
const KWLianmengzhanJudianZhenrong* IntelligencePanel::Chosen() const {
    return ElementAt(currentjudian->zhenrongs, currentchooseindex);
}

// Sends no attack itself. It turns down an empty or broken place with a tip, then asks for the
// generals; their reply leads on to JingongAction.
void IntelligencePanel::Jingong() {
    if (!Chosen()) return game_.tips.Add("此处无人驻守");
    if (!Chosen()->Stands()) return game_.tips.Add("已击破");
    game_.channel.SetAction2000("getlmzwjs");
}

void IntelligencePanel::JingongAction() {
    // The reply is matched by its command word and not by this panel's request, so it may arrive
    // before any stronghold was opened.
    if (!currentjudian) return;
    // The place counts from 0: the third row of stronghold 7 gives "7,2".
    game_.state.targetid = fmt::format("{},{}", currentjudian->id, currentchooseindex);
    game_.screens.OpenLineUp("lianmengzhangongda");
}

void IntelligencePanel::OnClickBufang() {
    // The button is shown for every stronghold of ours, so this check is what limits deployment to
    // the time when chongzhutime is above zero.
    if (currentjudian->chongzhutime <= 0) return game_.tips.Add("只有在攻下据点10分钟内可以布防");
    deployment_.Ask(currentjudian->id);
}

// Hiding the popup leaves currentjudian in place, so the drill button in the message can still
// send its id.
void IntelligencePanel::LmzBufang() {
    judianinfoInter.Hide();
    lmzbufangInter.Open(fmt::format("可令麾下将领对{}演练一次进攻。", currentjudian->name));
}

void IntelligencePanel::OpenJdEinfo(std::string_view text) {
    judianeinfos.DestroyChildren();
    const Fields notes(text, '|');
    // Shows at most six notes and ends at the first missing field: "a|b" makes two plates.
    for (int index = 0; index < kMostEnemyNotes && notes.Has(index); ++index) {
        judianeinfos.Add<ui::Plate>().Add<ui::Label>("judianeinfos", notes.View(index), ui::kCaption);
    }
    judianeinfointer.Show();
}

// Shared by the requests for enemy notes and for the drill, which both carry just the stronghold's
// id. A stronghold must have been opened before.
void IntelligencePanel::SendForStronghold(std::string_view word) {
    game_.channel.SetAction2000(word, std::to_string(currentjudian->id));
}

}  // namespace kw::social
