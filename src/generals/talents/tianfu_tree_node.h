#pragma once

#include "generals/talents/talent_rules.h"
#include "ui/widgets/button.h"

namespace kw::core {
struct Game;
}

namespace kw::generals {

/// A talent (tianfu) on the tree: its disc, name and level, and the box that chooses its skill.
class TianfuTreeNode : public ui::Widget<TianfuTreeNode, ui::Pressable> {
public:
    static constexpr ui::Extent kSize{92, 98};
    static constexpr float kDiameter = 60;

    TianfuTreeNode(core::Game& game, const std::string& talentName);

    /// Draws the store's talent of its name.
    void UpdateShow();
    const std::string& TalentName() const { return n.Text(); }

private:
    void OnClickXuanzhong();

    core::Game& game_;
    ui::Stack& disc_;
    ui::Sprite& halo_;
    ui::Sprite& icon_;
    ui::Sprite& locker;
    ui::Badge& tanhao;
    ui::Label& n;
    ui::Label& lv;
    ui::Pressable& checkboxbg;
    ui::Sprite& checkboxchoose;
};

}  // namespace kw::generals
