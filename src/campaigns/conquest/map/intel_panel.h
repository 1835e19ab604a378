#pragma once

#include "campaigns/conquest/taofa_manager.h"

namespace kw::campaigns {

class NodeChoice;
class TaofaZhujunPref;

/// The chosen node's intelligence: its yields, its garrison, farming, and the time to its reinforcement.
/// It also takes the replies that update the map, as each of them refreshes or closes it.
class NodeIntelPanel {
public:
    NodeIntelPanel(TaofaManager& manager, NodeChoice& choice);

    /// "cx,cy," and, while the panel is open, the chosen node's place.
    std::string PollArgument() const;

private:
    void AddReplies();
    void Qingbao();
    void InitNodeQingbao(std::string_view info);
    void UpdateNodeQingbao(std::string_view info);
    void CloseNodeQingbao();
    /// Refreshes the node and the labels, and gives the garrison.
    std::vector<GarrisonTroop> ShowNode(TaoFaNode& node, std::string_view info);
    void ShowCountdown();
    void ApplyUpdate(const core::Reply& reply);

    TaofaManager& manager_;
    NodeChoice& choice_;
    std::shared_ptr<TaoFaNode> asked_;

    ui::Popup& qingbao;
    ui::Parchment& sheet_;
    ui::Row& heading_;
    ui::Label& qingbaoNameAndLevel;
    ui::Label& zuobiao;
    ui::Table& facts_;
    ui::Label& guishu;
    ui::Label& lingditype;
    ui::Label& ziyuantype;
    ui::Label& chanliang;
    ui::Label& zhiyechanchu;
    ui::Row& countdown_;
    ui::Label& yjtmel;
    ui::Label& yuanjuntime;
    ui::List<TaofaZhujunPref>& zhujungrid;
    ui::Row& tuntianxuanxiang;
    ui::Label& tuntiannum;
};

}  // namespace kw::campaigns
