#pragma once

#include "ui/widgets/canvas.h"

namespace kw::core {

struct Wujiang;

/// A general's or a beast's whole figure, breathing and now and then striking.
/// Its box is the body, with the feet in the middle of the bottom edge; banner and weapon reach beyond it.
class WujiangUIPref : public ui::Widget<WujiangUIPref> {
public:
    static constexpr float kOnShow = 1.25f;

    /// An ordinary general is about 140 × `scale` tall; beasts and ancients keep their proportion to him.
    explicit WujiangUIPref(std::string name = "WujiangUIPref", float scale = kOnShow);

    /// Puts the feet at that point of the parent.
    WujiangUIPref& StandAt(ui::Point feet);

    /// The modes are "onlyidle", "onlyattack", "onlyOneattack" and "attack", which strikes every few seconds.
    void Init(const Wujiang& wujiang, std::string_view mode);
    /// Called when the strike of "onlyOneattack" is over and the figure has vanished.
    void OnFinished(ui::Action action) { onFinished_ = std::move(action); }

    /// The picture of the current frame; empty before Init.
    const std::string& Picture() const { return image.Drawn().picture; }

private:
    /// One frame of the figure, as large as it stands.
    struct Pose {
        std::string picture;
        float scale = 1;
        bool mirrored = false;
        bool operator==(const Pose&) const = default;
    };

    static void PaintFigure(ui::Painter& painter, ui::Extent box, const Pose& pose);
    void WJAnim(float seconds);
    void NextFrame();
    void NextCycle();
    void ShowFrame();
    int FramesInCycle() const { return attacking_ ? atkcount : mancount; }

    ui::Canvas<Pose>& image;
    std::string animt = "onlyidle";
    int index = 1, mancount = 0, atkcount = 0;
    /// Cycles played; it and the timer run on from one general to the next.
    int animtypeindex = 0;
    float timer = 0;
    float bossdaxiao = 1;

    float scale_;
    std::string figure_, profession_;
    bool attacking_ = false, mirrored_ = false;
    ui::Action onFinished_;
};

}  // namespace kw::core
