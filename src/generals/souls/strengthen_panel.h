#pragma once

#include "generals/souls/soul_rules.h"
#include "generals/souls/soul_workshop.h"

namespace kw::core {
struct Reply;
}

namespace kw::generals {

class AttributeLines;
class EffectGrantPanel;
class EffectStars;

/// The workshop's half that strengthens the selected soul, and grants or seals its special effect.
class StrengthenPanel {
public:
    StrengthenPanel(core::Game& game, MyWujiangsManager& screen, SoulWorkshop& workshop, EffectGrantPanel& grants);

    /// Opens it for the selected soul.
    void Qianghua();
    void QianghuaJianghun();

    /// Its `action` is the strengthen button.
    SoulWorkshop::Half half;

private:
    void AddSummary();
    void UpdateShowQianghuaJianghun(bool isback);
    void ShowEffect(const core::Jianghun& soul);
    void ShowPreview(bool withLevel);
    void CountMaterial(const std::shared_ptr<core::Jianghun>& soul);
    void ApplyChanges(const core::Reply& reply);
    void OnEffectChanged(const core::Reply& reply, std::string_view tip);

    core::Game& game_;
    MyWujiangsManager& screen_;
    SoulWorkshop& workshop_;
    EffectGrantPanel& grants_;
    /// The souls that were marked since the preview was last reset.
    SoulRecords material_;

    ui::Column& content_;
    ui::Row& soulLine_;
    ui::Column& emblem_;
    ui::Sprite& icon_;
    ui::Label& jianghunqianghuatype;
    ui::Stars& stars_;
    ui::Parchment& sheet_;
    AttributeLines& jhqhmpro;
    AttributeLines& jhqhpros;
    ui::Plate& effectLine_;
    ui::Label& effectCaption_;
    ui::Row& texiaog;
    ui::Label& jhtexiaoname;
    EffectStars& texiaostars;
    ui::Button& fengyinbtn;
    ui::Button& fuyubtn;

    ui::Label* jhqhlv1 = nullptr;
    ui::Sprite* arrow_ = nullptr;
    ui::Label* jhqhlv2 = nullptr;
    ui::Label* tianjiafushuxing = nullptr;
    ui::Label* jhqhnm = nullptr;
    ui::ProgressBar* bar_ = nullptr;
    ui::Label* jhqhexpn = nullptr;
    ui::Label* jhqhexp = nullptr;
};

}  // namespace kw::generals
