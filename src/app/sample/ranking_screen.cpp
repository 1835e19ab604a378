/*
 * Asks a ranking service for one page and lists the reply, or adds a numbered entry. The head
 * formater installed on the connection decides the form of the page request: a packed message for
 * the custom one, named parameters otherwise. Each request first points the shared writer at its
 * address.
 */
#include "app/sample/ranking_screen.h"

#include <fmt/format.h>

#include "net/sample/custom_head_formater.h"
#include "net/sample/messages.h"

namespace kw::app::sample {
namespace {

using namespace net::sample;

constexpr int kPageIndex = 1, kPageSize = 20, kSampleScore = 90;

}  // namespace

TestGUI::TestGUI(Sample& sample) : Popup("TestGUI", "Ranking"), sample_(sample) {
    const Options& options = sample.options;
    // The formater belongs to the connection, so it stays in place after this screen is gone.
    if (options.useCustomAction) sample.net.HeadFormater = std::make_shared<CustomHeadFormater>();
    // The handlers may hold options by reference because it names the sample's own options, which
    // outlive the screen.
    Body().Add<ui::Button>("GetHttp", "Get ranking for Http", [this, &options] { GetRanking(options.rankingHttp); });
    Body().Add<ui::Button>("GetSocket", "Get ranking for Socket",
                           [this, &options] { GetRanking(options.rankingSocket); });
    Body().Add<ui::Button>("AddRanking", "Add ranking for Socket", [this] { AddRanking(); });
    rankList = &Body().Add<ui::ScrollView>("rankView").Content().Add<ui::Table>("rankList", 1);
}

void TestGUI::GetRanking(const std::string& address) {
    sample_.net.Writer().SetUrl(address);
    sample_.net.Send(kRankPageAction, std::bind_front(&TestGUI::OnRankingCallback, this), GetReuqest1001());
}

void TestGUI::AddRanking() {
    sample_.net.Writer().SetUrl(sample_.options.rankingSocket);
    // Successive presses add Cocos1, Cocos2 and so on, each with a score of 90. No callback is
    // given, so the table changes only when a page is asked for again.
    const RankData entry{fmt::format("Cocos{}", index++), kSampleScore};
    sample_.net.Send(kAddRankAction, {}, net::ActionParam::Around(entry));
}

net::ActionParam TestGUI::GetReuqest1001() const {
    // Testing the installed formater instead of the option keeps the body in step with the head.
    if (dynamic_cast<const CustomHeadFormater*>(sample_.net.HeadFormater.get())) {
        return net::ActionParam::Around(Request1001Pack{kPageIndex, kPageSize});
    }
    return {{"PageIndex", std::to_string(kPageIndex)}, {"PageSize", std::to_string(kPageSize)}};
}

void TestGUI::OnRankingCallback(const net::ActionResult& result) {
    // A reply without a page leaves the old lines in the table.
    const auto* page = result.GetValue<Response1001Pack>();
    if (!page) return;
    std::vector<ui::Table::Line> lines{{"UserName", "Score"}};
    for (const RankData& entry : page->Items)
        lines.push_back({entry.UserName.value_or(""), std::to_string(entry.Score)});
    rankList->SetLines(lines);
}

}  // namespace kw::app::sample
