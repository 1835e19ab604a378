/*
 * Plays the opening as a chain of steps counted by kaichangdonghuaindex: 0 is the flash, 1 to 4
 * are the strikes and 5 is the dawn. Each step starts the next when it ends, the flash from its
 * frame work and a strike from its figure's finished callback. The figures are built once, in the
 * order of kCast, so one slot number serves both kCast and images.
 */
#include "core/start/opening.h"

#include "core/records/wujiang.h"
#include "core/widgets/wujiang_ui_pref.h"
#include "ui/art/pictures.h"
#include "ui/widgets/boxes.h"
#include "ui/widgets/sprite.h"

namespace kw::core {
namespace {

struct Part {
    std::string_view figure, profession;
    bool mirrored;
    std::string_view mode;
    ui::Point feet;
    float scale;
};

// Four stand in the dawn, three play at the foot of the night stage, and four strike there in turn.
constexpr int kFirstOnStage = 4, kFirstStriker = 7;
// The order matters: slots 0 to 3 stand in the dawn, 4 to 6 play on the night stage and 7 to 10
// strike. A new figure may shift kFirstOnStage and kFirstStriker, and another striker also moves
// kDawnStep.
constexpr Part kCast[]{{"赵云", "骑", false, "onlyidle", {90, 614}, 1.2f},
                       {"吕布", "枪", true, "onlyidle", {315, 614}, 1.25f},
                       {"青龙", "", true, "onlyidle", {302, 404}, 1},
                       {"白虎", "", false, "onlyidle", {88, 414}, 1.05f},
                       {"黄盖", "剑", false, "attack", {70, 630}, 0.8f},
                       {"甘宁", "剑", true, "attack", {335, 630}, 0.8f},
                       {"貂蝉", "策", true, "onlyattack", {202, 630}, 0.7f},
                       {"长坂坡赵云", "骑", false, "onlyOneattack", {190, 450}, 2.2f},
                       {"青龙", "", true, "onlyOneattack", {210, 450}, 3},
                       {"吕布", "枪", true, "onlyOneattack", {215, 450}, 2},
                       {"白虎", "", false, "onlyOneattack", {195, 450}, 3}};

constexpr int kFlashStep = 0, kDawnStep = 5;
constexpr float kFlashHeight = 300, kFlashLine = 2, kFlashHoldSeconds = 0.3f, kDawnSeconds = 0.6f;

/// The flash closes fast at first, then slowly, by the frame.
float Shrunk(float height) {
    // From 300 the height falls by 30 a frame to 90, then by 5 to 15, then by 2 until it would be
    // 3, which becomes the line of 2. That takes 28 frames. At 2 it stays 2, so the hold can be
    // timed.
    const float shrunk = height - (height >= 100 ? 30 : height >= 20 ? 5 : 2);
    return shrunk <= 4 ? kFlashLine : shrunk;
}

void Cue(WujiangUIPref& image, const Part& part) {
    Wujiang figure = Wujiang::Figure(part.figure, part.mirrored);
    figure.pro = part.profession;
    image.Init(figure, part.mode);
}

}  // namespace

Opening::Opening(ui::Node& parent)
    : stage_(parent.Add<ui::Panel>("stage").Skin(ui::picture::Background("night")).Opaque().Clipped()),
      texiaobg(stage_.Add<ui::Stack>("texiaobg").Dock(ui::Anchor::Centre).Background(ui::theme::kGoldLight).Hidden()),
      kwbg(parent.Add<ui::Sprite>("kwbg", "scene/start").Fill().Hidden()),
      kaichangbg(parent.Add<ui::Panel>("kaichangbg").Clipped().Hidden()) {
    for (const Part& part : kCast) {
        // Taken before the push, so it is the index this figure gets in images.
        const auto slot = std::ssize(images);
        ui::Node& ground = slot < kFirstOnStage ? kaichangbg : stage_;
        WujiangUIPref& image = ground.Add<WujiangUIPref>("WujiangUIPref", part.scale).StandAt(part.feet);
        images.push_back(&image);
        if (slot < kFirstStriker) {
            // The first seven are set playing at once, while a striker waits for its step.
            Cue(image, part);
        } else {
            image.Hidden().OnFinished([this, &image] {
                image.Hide();
                NextStep();
            });
        }
    }
    texiaobg.EachFrame([this](float seconds) { ShrinkFlash(seconds); });
}

// Nothing here sets the index back, so a call after the dawn has begun plays only the dawn again.
void Opening::KaichangDonghuaBofang() {
    if (kaichangdonghuaindex == kFlashStep) return PlayTexiaoBg();
    if (kaichangdonghuaindex >= kDawnStep) return ShowDawn();
    // Step 1 gives slot 7 and step 4 gives slot 10, the last one.
    const int slot = kFirstStriker + kaichangdonghuaindex - 1;
    images[slot]->Show();
    Cue(*images[slot], kCast[slot]);
}

void Opening::NextStep() {
    ++kaichangdonghuaindex;
    KaichangDonghuaBofang();
}

void Opening::PlayTexiaoBg() {
    texiaobgtimer = 0;
    texiaobg.Height(kFlashHeight).Show();
}

// The shrinking goes by frames but the hold by seconds, so only the hold is independent of the
// frame rate. The frame that reaches the line already counts towards the 0.3 seconds.
void Opening::ShrinkFlash(float seconds) {
    const float height = Shrunk(texiaobg.GetLayout().height);
    texiaobg.Height(height);
    if (height > kFlashLine) return;
    texiaobgtimer += seconds;
    if (texiaobgtimer < kFlashHoldSeconds) return;
    texiaobg.Hide();
    NextStep();
}

void Opening::ShowDawn() {
    const auto brighten = [this](float share) {
        kwbg.SetOpacity(share);
        kaichangbg.SetOpacity(share);
    };
    // Both are made fully transparent before they are shown, so the dawn does not appear at full
    // strength for a moment.
    brighten(0);
    kwbg.Show();
    kaichangbg.Show();
    kwbg.Animate(kDawnSeconds, brighten, [this] {
        // The night stage stays until the dawn has fully covered it; hiding it earlier would leave
        // nothing behind the half-transparent picture.
        stage_.Hide();
        kwbg.Opaque();
    });
}

}  // namespace kw::core
