#include "maps/exploration/map_dialogue.h"

#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::maps {
namespace {

namespace theme = ui::theme;

constexpr float kCharactersPerSecond = 30, kPauseSeconds = 2, kPortraitSide = 104;

}  // namespace

MapDialogue::MapDialogue(ui::Action onEnd)
    : Widget("dialogue"),
      onEnd_(std::move(onEnd)),
      box_(Add<ui::Column>("box").Dock(ui::Anchor::Bottom).Padding(theme::kMargin).Gap(6)),
      head_(box_.Add<ui::Row>().Items(ui::Align::End).Padding(2, 0)),
      icon_(head_.Add<ui::Sprite>("diaicon").Size(kPortraitSide)),
      ribbon_(head_.Add<ui::Stack>("ribbon").Skin("skin/ribbon").Height(36).MinWidth(130).Padding(28, 0)),
      name_(ribbon_.Add<ui::Label>("dianame", ui::kStrong).Outlined().OneLine()),
      text_(box_.Add<ui::Parchment>().MinHeight(208).Padding(18, 14).Add<ui::Label>("diatext", ui::Font{18})),
      skip_(head_.Add<ui::Button>("Tiaoguo", "跳过", [this] { Tiaoguo(); }).Compact()) {
    Fill().Background(theme::kInk.WithAlpha(0.45f)).OwnPanel().RaisedWhenShown().Hidden();
    head_.Add<ui::Spacer>().SetOrder(2);
    icon_.Add<ui::Sprite>("rim", "skin/rim").Size(kPortraitSide + 4).At(ui::Anchor::Centre).Tinted(theme::kGold);
    OnPress([this](bool down) {
        if (down) text_.IsTyping() ? text_.FinishTyping() : ParseDialogue();
    });
    EachFrame([this](float seconds) { Wait(seconds); });
}

void MapDialogue::Load(const std::vector<DialogueLine>& lines, bool skippable) {
    dialogues.insert(dialogues.end(), lines.begin(), lines.end());
    skip_.SetShown(skippable);
    Show();
}

void MapDialogue::ParseDialogue() {
    if (!IsRunning()) return;
    if (diaindex == dialogues.size()) {
        Reset();
        return onEnd_();
    }
    const DialogueLine& line = dialogues[diaindex++];
    name_.SetText(line.speaker);
    icon_.SetPicture(ui::picture::Portrait(line.speaker, line.profession));
    icon_.SetShown(!line.speaker.empty());
    ribbon_.SetShown(!line.speaker.empty());
    text_.Typewrite(line.text, kCharactersPerSecond);
}

void MapDialogue::Tiaoguo() {
    diaindex = dialogues.size();
    ParseDialogue();
}

void MapDialogue::Reset() {
    dialogues.clear();
    diaindex = 0;
    Hide();
}

void MapDialogue::Wait(float seconds) {
    if (text_.IsTyping() || (diaTimer += seconds) < kPauseSeconds) return;
    diaTimer = 0;
    ParseDialogue();
}

}  // namespace kw::maps
