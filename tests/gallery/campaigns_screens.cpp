/*
 * Takes pictures of the ways out to battle: storyline, relics, campaign, garrison and ladder. Each
 * tour starts afresh from the main screen and goes deeper tap by tap; a page has to be left or
 * closed before a sibling can be opened.
 */
#include "support/tour.h"

namespace kw::test {
namespace {

// The progress is set partway, so that the tour finds both a volume just reached, Qunxiong, and an
// earlier one, Huangjin, with chapters and stages to open.
TOUR(Storyline, Player().Resource("pianIndex", 3).Resource("zhangjieIndex", 4)) {
    client.Tap("chuzhengbtn");
    client.Shot("departure");
    client.Tap("Zhuxian");
    client.Shot("storyline-volumes");
    client.Tap("Qunxiong");
    client.Shot("storyline-reached");
    client.Tap("Fanhui");
    client.Tap("Huangjin");
    client.Shot("storyline-chapters");
    client.Tap("OpenZhuxianJiangliYualn");
    client.Shot("storyline-rewards");
    client.Tap("CloseZhuxianjiangliYulan");
    client.Tap("zhuojiangshowbtn");
    client.Shot("storyline-captures");
    client.Tap("CloseZhuojiangShow");
    client.Tap("ZhangjieClick#2");
    client.Shot("storyline-stage");
    client.Tap("OpenChallenges");
    client.Tap("tiaozhan1");
    client.Shot("storyline-challenges");
}

TOUR(Relics, Player()) {
    client.Tap("chuzhengbtn");
    client.Tap("juexingbtn");
    client.Shot("relics-shrine");
    client.Tap("Fanhui");
    client.Tap("jianghunbtn");
    client.Shot("relics-ancient-land");
    // Numbered from zero, so this is the seventh entry.
    client.Tap("ZhangjieClick#6");
    client.Shot("relics-floor");
    client.Tap("gongluebtn");
    client.Shot("relics-guide");
    client.Tap("OnClickZhenrong");
    client.Shot("relics-guide-line-ups");
}

TOUR(Campaign, Player()) {
    client.Tap("zhanyibtn");
    client.Shot("campaign-chapters");
    // Without an index the first chapter in the list is opened, which is the newest one. The tour
    // then goes back and takes the third for its stages.
    client.Tap("ZhanyizhangjiePref");
    client.Shot("campaign-newest");
    client.Tap("Fanhui");
    client.Tap("ZhanyizhangjiePref#2");
    client.Shot("campaign-stages");
    client.Tap("OnClickZhanyijiangliinfo");
    client.Shot("campaign-rewards");
}

TOUR(Garrison, Player()) {
    client.Tap("GongdaZhudi");
    client.Shot("garrison");
    client.Tap("GongdazhudiPref#3");
    client.Shot("garrison-target");
    // Switched before setting out, so that the attack runs by itself and the next picture can show
    // its result.
    client.Tap("zhudizidongjingongbtn");
    client.Tap("chuzhanbtn");
    client.Shot("garrison-result");
    client.Tap("CloseZhudixiangxi");
    client.Tap("OnClickZhudizhanbao");
    client.Shot("garrison-reports");
    client.Tap("OnClickZhudipaihang");
    client.Shot("garrison-ranking");
    client.Tap("OpenZhudiMeizhoujiangli");
    client.Shot("garrison-weekly");
}

TOUR(Ladder, Player()) {
    client.Tap("chuzhengbtn");
    client.Tap("guoguanzhanjiangbtn");
    client.Shot("ladder");
}

}  // namespace
}  // namespace kw::test
