#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::battle {

/// One scene of a battle event (zhanyi shijian): "text_type,label_type,label…".
struct ZhanyishijianDia {
    struct Choice {
        std::string clicktype, label;
    };

    /// A scene without choices gets the one that closes it.
    explicit ZhanyishijianDia(std::string_view text);

    std::string showl;
    std::vector<Choice> chooses;
};

/// The panel of a battle event: a short scene and its choices. It may open over a battle, which then waits.
class ZhanyishijianManager {
public:
    explicit ZhanyishijianManager(core::Game& game);

    void InitZhandoushijian(const ZhanyishijianDia& scene);
    bool IsShown() const;

private:
    void UpdateShow(const ZhanyishijianDia& scene);
    void OnClick(const std::string& clicktype);

    core::Game& game_;
    ui::Popup& zhandoushiijan;
    ui::Label& dia;
    ui::Column& choosegrid;
};

}  // namespace kw::battle
