/*
 * Builds a tab with one card for each of three seasonal activities and connects the buttons to
 * commands and reply handlers. The expedition and the conquest share one flow, driven by an
 * Activity row: a check command goes out first, and its reply either opens a question or sends the
 * entry command directly. The 八卦阵 card has its own flow, where checking and entering are separate
 * buttons. The pop-ups are added to the alliance page, not to the cards.
 */
#include "social/alliance/activities/activities_tab.h"

#include "base/text.h"
#include "core/shell/tips.h"
#include "social/alliance/commands.h"
#include "social/alliance/lianmeng_manager.h"
#include "social/alliance/scenery.h"
#include "ui/art/pictures.h"

namespace kw::social {

/// The command words and the node names of an activity that is entered through a first-entry check.
struct ActivitiesTab::Activity {
    const char* title;
    // Rows are filled by position with plain strings, so two swapped entries still compile and
    // show up only as a wrong command or node name.
    const char *checkWord, *enterWord, *getDifficultyWord, *setDifficultyWord;
    // The button that sends checkWord, then the question with its refusing and its confirming
    // button.
    const char *checkButton, *question, *cancelButton, *enterButton;
    const char *difficultyButton, *difficultyPanel, *difficultyLabel, *closeDifficulty, *easyButton, *normalButton;
};

namespace {

// The status of a "checkbaguafirst" reply that opens the question; the other two activities
// compare with kAllianceSuccess instead.
constexpr int kFirstBaguaEntry = 10;

struct Card {
    ui::Stack& scene;
    ui::Row& buttons;
};

// Lays out one card and returns the two places that the caller fills: the scene, for props and
// figures, and the button row at the bottom right. Both are references into the interface tree, so
// a Card serves only while the tab is being built.
Card AddCard(ui::Column& cards, std::string_view title, std::string_view motto, std::string_view sky) {
    ui::Stack& card = cards.Add<ui::Stack>().Grow();
    ui::Stack& scene = AddScenery(card, ui::picture::Stage(sky)).Fill();
    card.Add<ui::Sprite>("frame", "skin/rim").Fill().Tinted(ui::theme::kGoldDark);
    ui::Column& texts = card.Add<ui::Column>().Gap(2).At(ui::Anchor::TopRight, -16, 14);
    texts.Add<ui::Label>("title", title, ui::Font{30, true}).Accent().Outlined().RightAligned();
    texts.Add<ui::Label>("motto", motto, ui::kCaption).Outlined().RightAligned();
    return {scene, card.Add<ui::Row>().Gap(6).At(ui::Anchor::BottomRight, -ui::theme::kMargin, -ui::theme::kGap)};
}

std::string FirstEntryQuestion(std::string_view title) { return fmt::format("确定要参加本期{}吗？", title); }

}  // namespace

ActivitiesTab::ActivitiesTab(core::Game& game, LianmengManager& manager)
    : game_(game), lianmengmain(manager.lianmengmain) {
    // Holds the manager by reference, so the manager must outlive the tab's button.
    const auto choose = [&manager] { manager.ShowTab(LianmengManager::Tab::Activities); };
    ui::Column& cards = AddMarginColumn(manager.AddTab("activities", "OpenActivities", "活动", choose));
    // The column takes the cards in the order of these calls.
    AddExpedition(cards);
    AddBagua(cards);
    AddConquest(cards);
}

void ActivitiesTab::AddExpedition(ui::Column& cards) {
    constexpr Activity kExpedition{"远征",
                                   "checkyuanzhengisfirst",
                                   "yuanzheng",
                                   "getyuanzhengnandu",
                                   "setyuanzhengnandu",
                                   "CheckYuanzhengIsFirst",
                                   "yuanzhengsure",
                                   "CloseYuanzhengSure",
                                   "Yuanzheng",
                                   "GetYuanzhengNandu",
                                   "yuanzhengnandu",
                                   "currentyuanzhengnandu",
                                   "CloseYuanzhengNandu",
                                   "SetYuanzhengNanduEasy",
                                   "SetYuanzhengNanduNormal"};
    const Card card = AddCard(cards, kExpedition.title, "七日一期 · 逐关推进", "dawn");
    AddProp(card.scene, "icon/tent", {215, 172}, {64, 56});
    AddExtra(card.scene, {"马超", "骑"}, {92, 224}, 1.1f);
    // Added here and not in AddEntry, because the conquest card has no such button.
    card.buttons.Add<ui::Button>("openYuanzheng", "开启", Sends(game_, "openyuanzheng")).Compact();
    AddDifficulty(card.buttons, kExpedition);
    AddEntry(card.buttons, kExpedition);
}

void ActivitiesTab::AddBagua(ui::Column& cards) {
    const Card card = AddCard(cards, "八卦阵", "十四日一期 · 破阵越快评级越高", "night");
    AddProp(card.scene, "icon/bagua", {92, 226}, {200, 200});
    AddExtra(card.scene, {"诸葛亮", "策"}, {92, 216}, 1.1f);
    card.buttons.Add<ui::Button>("OpenBaguazhen", "开启", Sends(game_, "openbaguazhen")).Compact();
    card.buttons.Add<ui::Button>("CheckBaguaEnterFirst", "报名", Sends(game_, "checkbaguafirst")).Compact();
    // Sends the same command as the question's confirming button, but without the check before it.
    card.buttons.Add<ui::Button>("Baguazhen", "进入", Sends(game_, "baguazhen")).Compact().Reward();

    auto& question = lianmengmain.Add<ui::MessagePopup>("baguazhenentersureInter", "八卦阵", "CloseBaguaEntersure");
    question.Asking("CloseBaguaEntersure", "EneterBagua", Sends(game_, "baguazhen"));
    // A reply with another status opens nothing; the player can still enter with the button above.
    game_.channel.OnReply("checkbaguafirst", [&question](const core::Reply& reply) {
        if (reply.actionstatus == kFirstBaguaEntry) question.Open(FirstEntryQuestion("八卦阵"));
    });
    // Entry can come from the card or from the question, so the reply, not the tap, hides the
    // question.
    OnReplyText(game_, "baguazhen", ReplyWhen::SuccessfulWithText,
                [&question](const std::string&) { question.Hide(); });
}

void ActivitiesTab::AddConquest(ui::Column& cards) {
    constexpr Activity kConquest{"上洛",
                                 "checkshangluoisfirst",
                                 "entershangluo",
                                 "getshangluonandu",
                                 "setshangluonandu",
                                 "CheckShangluoIsFirst",
                                 "shangluosure",
                                 "CloseShangluoSure",
                                 "EnterShangluo",
                                 "GetShangluoNandu",
                                 "shangluonandu",
                                 "currentshangluonandu",
                                 "CloseShangluoNandu",
                                 "SetShangluoNanduEasy",
                                 "SetShangluoNanduNormal"};
    const Card card = AddCard(cards, kConquest.title, "十四日一期 · 攻城略地", "dusk");
    AddProp(card.scene, "icon/fort", {116, 222}, {204, 144});
    AddDifficulty(card.buttons, kConquest);
    AddEntry(card.buttons, kConquest);
}

void ActivitiesTab::AddEntry(ui::Node& buttons, const Activity& activity) {
    buttons.Add<ui::Button>(activity.checkButton, "进入", Sends(game_, activity.checkWord)).Compact().Reward();
    auto& question = lianmengmain.Add<ui::MessagePopup>(activity.question, activity.title, activity.cancelButton);
    question.Asking(activity.cancelButton, activity.enterButton, Sends(game_, activity.enterWord));

    // The row is captured by value: kExpedition and kConquest are locals of the methods that build
    // the cards, and are gone when a reply arrives. The question is captured by reference, because
    // it was added to the page and stays there.
    game_.channel.OnReply(activity.checkWord, [this, &question, activity](const core::Reply& reply) {
        // Released on both paths, and ahead of the entry command that the second path sends at
        // once.
        game_.channel.ReleaseGate();
        if (reply.actionstatus == kAllianceSuccess) return question.Open(FirstEntryQuestion(activity.title));
        // No question is needed here, so the entry command goes out without another tap.
        question.Hide();
        game_.channel.SetAction2000(activity.enterWord);
    });
}

void ActivitiesTab::AddDifficulty(ui::Node& buttons, const Activity& activity) {
    buttons.Add<ui::Button>(activity.difficultyButton, "难度", Sends(game_, activity.getDifficultyWord)).Compact();
    auto& panel = lianmengmain.Add<ui::MessagePopup>(activity.difficultyPanel, "当前难度", activity.closeDifficulty,
                                                     activity.difficultyLabel);
    panel.Message().Accent().SetFont(ui::kTitle);
    // The label is also the argument: this button sends setDifficultyWord with "简单".
    panel.Footer().Add<ui::Button>(activity.easyButton, "简单", Sends(game_, activity.setDifficultyWord, "简单"));
    panel.Footer().Add<ui::Button>(activity.normalButton, "普通", Sends(game_, activity.setDifficultyWord, "普通"));

    // Both words share this handler, so the panel opens with the reply's text after a query and
    // again after a change.
    OnReplyText(game_, {activity.getDifficultyWord, activity.setDifficultyWord}, ReplyWhen::Successful,
                [&panel](const std::string& difficulty) { panel.Open(difficulty); });
    // A second handler for the same word: a change also adds a tip, which a mere query does not.
    OnReplyText(game_, activity.setDifficultyWord, ReplyWhen::Successful,
                [this](const std::string&) { game_.tips.Add("设置成功"); });
}

}  // namespace kw::social
