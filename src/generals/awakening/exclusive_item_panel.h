#pragma once

#include <array>
#include <string_view>

#include "generals/awakening/growth_host.h"

namespace kw {
class Fields;
}

namespace kw::generals {

/// The selected general's exclusive item (zhuanshu), as the server last described it.
class ExclusiveItemPanel {
public:
    explicit ExclusiveItemPanel(GrowthHost host);

private:
    void AddEffects();
    void OnReply(const core::Reply& reply);
    void GaojieJuexing(std::string_view info);
    /// From "level|attack|troops|expedition level|effect=effect=effect=effect".
    void UpdateGaojieJuexing(std::string_view info);
    /// From "effect=effect=effect=effect|expedition level text".
    void UpdateShangluoOrYuanzhengXiaoguo(std::string_view info);
    void ShowEffects(const Fields& effects);

    GrowthHost host_;
    ui::Plate& gaojiejuexing;
    ui::Row& top_;
    ui::Label& zhuanshulv;
    ui::Label& zhuanshuyuanzhenglv;
    ui::Label& zhuanshustrhp;
    ui::Parchment& effectSheet_;
    ui::Row& modes_;
    PayRow& pay_;
    MaterialNeed& material_;
    std::array<ui::Label*, 4> effects_{};
};

}  // namespace kw::generals
