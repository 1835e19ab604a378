/*
 * Tours of the guide tasks, the tutorials, the hero's departure and the story scenes. A tutorial
 * is started by its name, on a player at the level given and from the screen its first step needs.
 * It then puts a button over the control to press, and a tour waits for that button, takes a
 * picture and taps it. CloseYindao ends a tutorial early, so that another can start or the page
 * under it can be seen.
 */
#include "core/shell/tutorial_port.h"
#include "platform/memory_device.h"
#include "support/battles.h"
#include "support/story_steps.h"
#include "support/tour.h"

namespace kw::test {
namespace {

TOUR(GuideTasks, Player()) {
    client.Tap("zhanqiyxqc");
    client.Shot("guide-tasks");
    client.Tap("OnClickTiaozhan");
    client.Tap("text:探索");
    client.Shot("guide-challenges");
    client.Tap("OpenYingxiongBaozang");
    client.Shot("guide-treasure");
    client.Tap("CloseYXBZInter");
    client.Tap("CloseYindaoTask");
    // Finished tasks reach the client as a block inside an answer. The getmoney request is just
    // the carrier, and the wait lets the notice come up.
    client.Server().Once("getmoney", sandbox::Reply().Block("useryindaotaskchain", kTwoFinishedTasks));
    client.Send("getmoney");
    client.Wait(2.5);
    client.Shot("guide-task-finished");
}

TOUR(Tutorial, Player().Level(25)) {
    client.Tap("zhanqiyxqc");
    client.Game().tutorial.Start("初始十连引导");
    client.Shot("tutorial-dialogue");
    client.Tap("zhedang1");
    client.WaitUntilShown("zhanqiyindaobtn");
    client.Shot("tutorial-pointer");
    // Each press moves the tutorial on, and the wait makes sure that a button is there again for
    // the next press and for the picture.
    for (int press = 0; press < 2; ++press) {
        client.Tap("zhanqiyindaobtn");
        client.WaitUntilShown("zhanqiyindaobtn");
    }
    client.Shot("tutorial-hint");
}

TOUR(TutorialPanels, Player().Level(25)) {
    client.Tap("OpenKWzhujiemian");
    client.Game().tutorial.Start("关羽引导");
    client.WaitUntilShown("zbqianghuajhyindaobtn");
    client.Shot("tutorial-scene-button");
    client.Tap("zbqianghuajhyindaobtn");
    client.Shot("tutorial-panel");
}

TOUR(TutorialGuideButtons, Player().Level(25)) {
    client.Game().tutorial.Start("招降引导");
    client.WaitUntilShown("zhaoxiangbtnpos");
    client.Shot("tutorial-capture-button");
    // Queued before the tap that asks for it. The text ends each entry with |: 华雄 has a name
    // alone, while 李儒 also has SR, 犹豫 and 策.
    client.Server().Once("getzhuojiangshow", sandbox::Reply().Pstr("华雄,|李儒,SR,犹豫,策|"));
    client.Tap("zhaoxiangbtnpos");
    client.Shot("tutorial-capture-page");
    // Takes the tutorial away so that the list under it can be pictured, and so that the next one
    // does not start on top of it.
    client.Game().tutorial.CloseYindao();
    client.Shot("tutorial-capture-list");
    client.Tap("CloseZhuojiangShow");

    // The second tutorial points at the way back from a battle, so it needs a finished battle on
    // the screen.
    AtTheResultOfAShrineBattle(client);
    client.Game().tutorial.Start("装备将魂引导");
    client.Tap("zhedang1");
    client.WaitUntilShown("zbqianghuajhyindaobtn");
    client.Tap("zbqianghuajhyindaobtn");
    client.WaitUntilShown("chuzhengbackbtn");
    client.Wait(0.2);
    client.Shot("tutorial-back-button");
}

TOUR(TutorialBattlePanels, Player().Level(25)) {
    OpenBattle(client, "${battle_start_pvezhanyi}", "${battle_turn}");
    client.WaitUntilShown("wujianginfoframe");
    // The turn has begun, but its controls need a moment before the tutorial can point at them.
    client.Wait(2);
    client.Game().tutorial.Start("战斗引导一");
    client.WaitUntilShown("zbqianghuajhyindaobtn");
    client.Shot("tutorial-battle-skills");
    client.Tap("zbqianghuajhyindaobtn");
    // Both steps use a button of the same name, first over a skill and then over a target. The
    // wait cannot tell them apart; their order does.
    client.WaitUntilShown("zbqianghuajhyindaobtn");
    client.Shot("tutorial-battle-target");
    client.Game().tutorial.CloseYindao();
    client.Game().tutorial.Start("战斗引导二");
    // A fixed wait here, as this step is not awaited by the name of a button.
    client.Wait(0.5);
    client.Shot("tutorial-battle-order-bar");
    client.Game().tutorial.CloseYindao();
    client.Game().tutorial.Start("进攻谋略引导");
    client.Tap("zhedang1");
    client.WaitUntilShown("zhanqiyindaobtn");
    client.Shot("tutorial-battle-strategy");
}

TOUR(HeroDeparture, Player().Level(30)) {
    client.Tap("yingxiongqichengbtn");
    client.Shot("hero-departure");
    client.Tap("openyingxiongbaozang");
    client.Shot("hero-departure-preview");
}

// The scenes lead into each other: the village opens first, going back gives the county, and the
// labels lead from there to the village chief and his lines.
TOUR(StoryScenes, Player()) {
    client.Tap("OpenKWzhujiemian");
    client.Shot("story-village");
    client.Tap("backbtn");
    client.Shot("story-county");
    client.Tap("text:楼桑村");
    client.Tap("text:张村长");
    client.Wait(2);
    client.Shot("story-narrated-line");
    // Reads three lines on to reach the choices. If the conversation gets longer, this number has
    // to grow with it.
    ReadOn(client, 3);
    client.Wait(2);
    client.Shot("story-choices");
}

TOUR(Narration, Beginner(0)) {
    // Asks for yindaoswitch directly, which starts the narration for this beginner. The long wait
    // lets the text run on before the picture.
    client.Send("yindaoswitch");
    client.Wait(9.5);
    client.Shot("story-narration");
}

TOUR_FROM_LAUNCH(Opening) {
    client.Remember(Player::Guest().Name("云中子龙"));
    // Set after Remember and before Launch, so that the start finds 0 here whatever Remember has
    // stored.
    client.Device().keys.SetInt("kaichang", 0);
    client.Launch();
    client.LogIn();
    client.WaitUntilShown("tapg");
    client.Shot("story-opening");
}

}  // namespace
}  // namespace kw::test
