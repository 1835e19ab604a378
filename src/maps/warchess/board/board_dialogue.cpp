#include "maps/warchess/board/board_dialogue.h"

#include "base/lookup.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "maps/warchess/board/board_state.h"
#include "maps/warchess/chapters/chapter_rules.h"
#include "maps/warchess/rules/record_lists.h"
#include "ui/art/pictures.h"
#include "ui/scene.h"
#include "ui/widgets.h"

namespace kw::maps {
namespace {

using namespace ui::theme;

constexpr float kCharactersPerSecond = 30, kPortraitSide = 104;
/// New players read every word; so does everyone at the opening of one chapter.
constexpr int kChaptersBeforeHurrying = 8, kUnhurriedChapter = 7;

ui::Label& AddNamePlate(ui::Row& speaker, std::string name) {
    ui::Stack& ribbon = speaker.Add<ui::Stack>("ribbon").Skin("skin/ribbon").Height(36).MinWidth(130).Padding(28, 0);
    return ribbon.Add<ui::Label>(std::move(name), ui::kStrong).Outlined().OneLine();
}

}  // namespace

BoardDialogue::Box::Box(ui::Node& parent, int number)
    : frame(parent.Add<ui::Column>(fmt::format("diainter{}", number)).Dock(ui::Anchor::Bottom).Padding(kMargin).Gap(6)),
      speaker(frame.Add<ui::Row>().Items(ui::Align::End).Padding(2, 0)),
      icon(speaker.Add<ui::Sprite>(fmt::format("diaicon{}", number)).Size(kPortraitSide)),
      name(AddNamePlate(speaker, fmt::format("dianame{}", number))),
      content(frame.Add<ui::Parchment>().MinHeight(140).Padding(18, 14).Add<ui::Label>(
          fmt::format("diacontent{}", number), ui::Font{18})) {
    icon.Add<ui::Sprite>("rim", "skin/rim").Size(kPortraitSide + 4).At(ui::Anchor::Centre).Tinted(kGold);
    frame.Add<ui::Sprite>("more", "icon/down").Size(14).At(ui::Anchor::BottomRight, -26, -24).Tinted(kParchmentAccent);
    if (number == 1) return;
    icon.SetMirrored(true);
    icon.BringToFront();
    speaker.Justify(ui::Align::End);
}

BoardDialogue::BoardDialogue(ui::Node& screen, core::Game& game, BoardState& state)
    : game_(game),
      state_(state),
      diainter(screen.Add<ui::Panel>("diainter").Background(kInk.WithAlpha(0.35f)).Blocking().OwnPanel().Hidden()),
      boxes_{Box(diainter, 1), Box(diainter, 2)} {
    game.scene.pressed.Connect(diainter.Life(), [this](ui::Point) {
        if (diainter.IsShown()) OnPress();
    });
}

void BoardDialogue::Play(std::string_view lines) {
    dialist = ReadValues<ZhanqiDia>(lines, '=');
    diaindex = 0;
    for (Box& box : boxes_) box.frame.Hide();
    diainter.Show();
    BofangDia();
}

void BoardDialogue::Reset() { diainter.Hide(); }

BoardDialogue::Box* BoardDialogue::BoxOf(const ZhanqiDia& line) { return ElementAt(boxes_, line.pos - 1); }

void BoardDialogue::BofangDia() {
    if (diaindex == dialist.size()) {
        diainter.Hide();
        state_.isParsing = false;
        return;
    }
    const ZhanqiDia& line = dialist[diaindex++];
    Box* chosen = BoxOf(line);
    if (!chosen) return;
    for (Box& box : boxes_) box.frame.SetShown(&box == chosen);
    chosen->speaker.SetShown(!line.name.empty() || !line.icon.empty());
    chosen->name.SetText(line.name);
    chosen->icon.SetPicture(ui::picture::Portrait(line.icon));
    chosen->content.Typewrite(line.content, kCharactersPerSecond);
}

void BoardDialogue::OnPress() {
    Box* box = BoxOf(dialist[diaindex - 1]);
    if (!box || !box->content.IsTyping()) return BofangDia();
    if (!box->name.Text().empty() && MayHurry()) box->content.FinishTyping();
}

bool BoardDialogue::MayHurry() const {
    const bool unhurried =
        state_.zhanqimap->id == kUnhurriedChapter && state_.turn == 1 && game_.state.zhanqitype == "zhuxian";
    return !unhurried && game_.state.GetDaojuNumByName(kMainLineProgress) >= kChaptersBeforeHurrying;
}

}  // namespace kw::maps
