/*
 * Builds the pages of the campaign mode and joins them to the departure menu, so that a tap on a
 * button wired here runs the entry method of the page behind it. Several pages hold references to
 * the same departure menu and stage description, which makes the order of construction matter. One
 * link joins two members directly: when the description asks for a guide, the beast guide answers.
 */
#include "campaigns/campaigns.h"

#include "campaigns/chapters/campaign_chapters.h"
#include "campaigns/conquest/conquest.h"
#include "campaigns/conquest/conquest_page.h"
#include "campaigns/departure/departure_menu.h"
#include "campaigns/forge/forge_page.h"
#include "campaigns/garrison/garrison_panel.h"
#include "campaigns/ladder/ladder_panel.h"
#include "campaigns/relics/relic_screen.h"
#include "campaigns/relics/shanggushenshou_gonglue_manager.h"
#include "campaigns/stages/guanqia_desc_manager.h"
#include "campaigns/stages/zhuxian_guanqia_desc_manager.h"
#include "campaigns/storyline/storyline.h"
#include "generals/generals.h"
#include "ui/widgets/page.h"

namespace kw::campaigns {

// Initialisers run in the order of the members in the header, whatever order is written here. The
// description dereferences challenges and the storyline reads challenges->popup, so both need
// challenges built first. generals.equipDetails must be set by then too.
Campaigns::Campaigns(core::Game& game, generals::Generals& generals, maps::Maps&)
    : departure(std::make_unique<DepartureMenu>(game)),
      challenges(std::make_unique<ZhuxianGuanqiaDescManager>(game)),
      description(std::make_unique<GuanqiaDescManager>(game, *challenges)),
      storyline(std::make_unique<Storyline>(game, *departure, *description, challenges->popup)),
      relics(std::make_unique<Relics>(game, *departure, *description)),
      beastGuide(std::make_unique<ShanggushenshouGonglueManager>(game)),
      chapters(std::make_unique<CampaignChapters>(game)),
      garrison(std::make_unique<GarrisonPanel>(game, *departure)),
      ladder(std::make_unique<LadderPanel>(game, *departure)),
      conquestPage(std::make_unique<ConquestPage>(game)),
      conquest(std::make_unique<Conquest>(game, *conquestPage)),
      forge(std::make_unique<ForgePage>(game, *generals.equipDetails)) {
    // The handlers keep this; the const unique_ptr members make the object impossible to copy or
    // move, so its address holds for its lifetime.
    departure->zhuxianbtn.OnTap([this] { storyline->Zhuxian(); });
    departure->juexingbtn.OnTap([this] { relics->Juexing(); });
    departure->jianghunbtn.OnTap([this] { relics->Jianghun(); });
    departure->gongdazhudibtn.OnTap([this] { garrison->GongdaZhudi(); });
    departure->guoguanzhanjiangbtn.OnTap([this] { ladder->Guoguanzhanjiang(); });
    description->guideAsked.Connect([this] { beastGuide->GetShangguGonglue(); });
}

// Defaulted here because deleting the members needs their complete types, which the includes above
// supply.
Campaigns::~Campaigns() = default;

}  // namespace kw::campaigns
