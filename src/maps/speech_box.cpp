/*
 * Builds a talk box with a portrait and a name ribbon over a parchment of words. The widgets are
 * made once, and Say refills them for each line, so the side chosen by FaceLeft lasts.
 */
#include "maps/speech_box.h"

#include "ui/widgets.h"

namespace kw::maps {
namespace {

using namespace ui::theme;

constexpr float kCharactersPerSecond = 30, kPortraitSide = 104;

}  // namespace

// head must be declared before the portrait, ribbon and name, which are built inside it.
SpeechBox::SpeechBox(Names names, float wordsHeight)
    : Widget(std::move(names.box)),
      head(Add<ui::Row>().Items(ui::Align::End).Padding(2, 0)),
      icon_(head.Add<ui::Sprite>(std::move(names.icon)).Size(kPortraitSide)),
      ribbon_(head.Add<ui::Stack>("ribbon").Skin("skin/ribbon").Height(36).MinWidth(130).Padding(28, 0)),
      name(ribbon_.Add<ui::Label>(std::move(names.speaker), ui::kStrong).Outlined().OneLine()),
      words(Add<ui::Parchment>()
                .MinHeight(wordsHeight)
                .Padding(18, 14)
                .Add<ui::Label>(std::move(names.words), ui::Font{18})) {
    Dock(ui::Anchor::Bottom).Padding(kMargin).Gap(6);
    icon_.Add<ui::Sprite>("rim", "skin/rim").Size(kPortraitSide + 4).At(ui::Anchor::Centre).Tinted(kGold);
    Add<ui::Sprite>("more", "icon/down").Size(14).At(ui::Anchor::BottomRight, -26, -24).Tinted(kParchmentAccent);
}

void SpeechBox::FaceLeft() {
    icon_.SetMirrored(true);
    icon_.BringToFront();
    head.Justify(ui::Align::End);
}

void SpeechBox::Say(std::string_view speaker, std::string portrait, std::string_view text) {
    ribbon_.SetShown(!speaker.empty());
    name.SetText(speaker);
    // Has to come before the next line, which moves the portrait's name away and would leave
    // nothing to test.
    icon_.SetShown(!portrait.empty());
    icon_.SetPicture(std::move(portrait));
    words.Typewrite(text, kCharactersPerSecond);
}

}  // namespace kw::maps
