/*
 * Draws a dialogue: two figures before the scenery, with the speech box and the choices below. Say
 * works out from the speaker's name who is talking, then lights that figure and dims the other.
 * SetPlayer has to come first, since Say compares against the name it stores. Each choice button
 * decodes its own record and keeps what the pick handler needs.
 */
#include "story/scenes/dialogue_stage.h"

#include "core/records/kw_dia_and_choose.h"
#include "core/widgets/figure_frames.h"
#include "core/widgets/grades.h"
#include "story/scenes/scenery.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::story {
namespace {

constexpr float kCharactersPerSecond = 24;
constexpr float kSceneryHeight = 500, kGround = 262, kFigureScale = 1.3f;
constexpr Colour kListening{0.55f, 0.55f, 0.55f};

ui::Sprite& AddFigure(ui::Node& stage, std::string name, float x) {
    const ui::Extent size = ui::picture::kFigureSize * kFigureScale;
    // Subtracting half the height puts the feet kWide above the scenery's lower edge, whatever the
    // scale.
    const ui::Point centre{x, kSceneryHeight - size.height / 2 - ui::theme::kWide};
    return stage.Add<ui::Sprite>(std::move(name)).Size(size.width, size.height).PlaceAt(centre);
}

}  // namespace

// The label is the button's own caption under a new name, so changing it changes the button's
// text.
KWChooseBtnPref::KWChooseBtnPref() : Widget("KWChooseBtnPref", ""), lab(Caption()) { lab.Rename("lab"); }

void KWChooseBtnPref::UpdateShow(int ind, std::string_view info) {
    const auto choice = core::KWDiaAndChoose::ReadChoice(info);
    lab.SetText(choice.label);
    choice.kind == "z" ? lab.SetColour(ui::theme::kYellow) : core::ChangeColor(lab, "MY");
    chooseindex = ind;
    tiaozhengzhuanid = choice.nextDialogue;
}

// Members are initialised in the order of the header's declarations. There lower_ and speech_ must
// stay ahead of the widgets that are added to them here.
DialogueStage::DialogueStage()
    : Widget("diainter"),
      scenery(Add<Scenery>(kSceneryHeight, kGround)),
      player_(AddFigure(*this, "player", 104)),
      other_(AddFigure(*this, "other", 301)),
      lower_(Add<ui::Column>().Grow().Padding(ui::theme::kMargin).Gap(ui::theme::kWide)),
      speech_(lower_.Add<ui::Row>().Skin("skin/popup").Padding(18).Gap(ui::theme::kWide).MinHeight(150)),
      touxiang(speech_.Items(ui::Align::Start).Add<ui::Sprite>("touxiang").Size(72)),
      words(speech_.Add<ui::Column>().Grow().Gap(ui::theme::kTight)),
      dianame(words.Add<ui::Label>("dianame", ui::kStrong).Accent().OneLine()),
      dia(words.Add<ui::Label>("dia").LinePitch(25)),
      choosegrid(lower_.Add<ui::List<KWChooseBtnPref>>("choosegrid", 2)) {
    Fill().AsColumn(0).Skin("skin/page").Opaque().OwnPanel().Clipped().RaisedWhenShown().Hidden();
    other_.SetMirrored(true);
    lower_.Add<ui::Divider>().Dock(ui::Anchor::Top);
    touxiang.Add<ui::Sprite>("rim", "skin/rim").Fill().Tinted(ui::theme::kGold);
    ui::Sprite& more = speech_.Add<ui::Sprite>("more", "icon/down").Size(16).Tinted(ui::theme::kGold);
    more.At(ui::Anchor::Bottom, 0, -8);
    // The arrow invites a press, so it is hidden while text is typing and when a choice has to be
    // picked instead. The capture refers to the sprite itself and stays valid after the
    // constructor returns.
    EachFrame([this, &more](float) { more.SetShown(!dia.IsTyping() && !choosegrid.IsSwitchedOn()); });
}

void DialogueStage::SetPlayer(std::string name, std::string picture) {
    playerName_ = std::move(name);
    player_.SetPicture(std::move(picture));
    // Clears the partner of an earlier talk, so the player stands alone until someone else speaks.
    other_.SetPicture("");
}

void DialogueStage::Say(std::string_view speaker, std::string_view text) {
    const bool narrated = speaker.empty();
    // The test for narration keeps an empty speaker from matching an empty player name.
    const bool playerSpeaks = !narrated && (speaker == playerName_ || speaker == "我" || speaker == "主角");
    const bool otherSpeaks = !narrated && !playerSpeaks;
    // The partner's picture changes only when another person speaks. If "关羽" talks and then "我",
    // he stays in view, dimmed.
    if (otherSpeaks) other_.SetPicture(core::FigurePicture(speaker));
    player_.SetTint(playerSpeaks ? ui::theme::kWhite : kListening);
    other_.SetTint(otherSpeaks ? ui::theme::kWhite : kListening);

    touxiang.SetShown(otherSpeaks);
    if (otherSpeaks) touxiang.SetPicture(ui::picture::Portrait(speaker));
    // The name is set even when it is hidden: the dialogue manager takes an empty one as narration
    // and reads the last speaker from it on closing.
    dianame.SetText(speaker);
    dianame.SetShown(!narrated);
    dia.Typewrite(text, kCharactersPerSecond);
}

}  // namespace kw::story
