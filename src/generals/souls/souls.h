/*
 * Owns the soul panels as one bundle, with forward declarations in place of their headers.
 */
#pragma once

#include <memory>

namespace kw::core {
struct Game;
}

namespace kw::generals {

class EffectGrantPanel;
class JianghunInfoManager;
class JianghunyeManager;
class MyWujiangsManager;
class OneClickTools;
class RecastPanel;
class RecyclePanel;
class RefinePanel;
class SoulPage;
class SoulWorkshop;
class StrategyPanel;
class StrengthenPanel;
class YuanpeiDuanhunManager;

/// Everything about souls. Each panel's header is in generals/souls/.
struct Souls {
    Souls(core::Game& game, MyWujiangsManager& screen);
    // Defined in the source file, because unique_ptr can delete a panel only where its type is
    // complete.
    ~Souls();

    // Keep this order: fields are built from top to bottom, and later ones take earlier ones by
    // reference, as workshop does with page and info.
    const std::unique_ptr<JianghunInfoManager> info;
    const std::unique_ptr<SoulPage> page;
    const std::unique_ptr<OneClickTools> oneClick;
    const std::unique_ptr<SoulWorkshop> workshop;
    const std::unique_ptr<EffectGrantPanel> effectGrants;
    const std::unique_ptr<StrengthenPanel> strengthening;
    const std::unique_ptr<RecyclePanel> recycling;
    const std::unique_ptr<RefinePanel> refining;
    const std::unique_ptr<RecastPanel> recasting;
    const std::unique_ptr<JianghunyeManager> presets;
    const std::unique_ptr<StrategyPanel> strategies;
    const std::unique_ptr<YuanpeiDuanhunManager> effectItems;
};

}  // namespace kw::generals
