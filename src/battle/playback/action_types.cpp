/*
 * Plays the battle's queued actions one by one. A table maps each action's type to a handler and
 * to flags for the shared updates that follow it: bars, points and buffs. Handlers read the text
 * payload bposanddmgandres, split into entries and then into fields at "+", and find figures by
 * position code. A strike hands its action on to HitAnim, or to HitOver when nobody has to run,
 * while casts set a rest on the playhead. PlayNextAction drives it all and also plays the
 * followers of a damage action.
 */
#include "battle/playback/action_types.h"

#include "base/log.h"
#include "base/lookup.h"
#include "base/text.h"
#include "battle/playback/control_codes.h"
#include "battle/playback/turn/turn_rules.h"
#include "battle/playback/zhandou_manager.h"
#include "core/shell/game.h"
#include "core/shell/sound_manager.h"
#include "ui/widgets.h"

namespace kw::battle {
namespace {

using Action = core::ZhandouAction;
using Screen = ZhandouManager;

// How long the playback rests on an action, and a striker before he runs.
constexpr float kGlance = 0.1f, kShort = 0.5f, kLong = 1;
// The quick one is for a highlighted lead striker.
constexpr float kWindUp = 0.3f, kQuickWindUp = 0.1f;

/// Calls `use` with the fields of each entry that is not empty.
template <class Use>
void ForEachEntry(std::string_view entries, char separator, Use use) {
    // Empty entries, such as the one between two separators in "a+1||b+2", are skipped, so `use`
    // runs twice there.
    for (const std::string_view entry : Fields(entries, separator)) {
        if (!entry.empty()) use(Fields(entry, '+'));
    }
}

/// The same for entries that begin with a position, with the figure that stands there.
template <class Use>
void ForEachFigure(Screen& screen, std::string_view entries, char separator, Use use) {
    // Field 0 is the position code. An entry whose position has no figure is passed over without a
    // word.
    ForEachEntry(entries, separator, [&](const Fields& entry) {
        if (Figure* figure = screen.field.GetZDWJMByPoscode(entry.Int(0))) use(*figure, entry);
    });
}

// Gives a reference, so there is no null to test. Where a position may be empty, the handlers use
// GetZDWJMByPoscode instead.
Figure& Actor(Screen& screen, const Action& action) { return screen.field.FigureAt(action.aposcode); }

void UpdateCP(Screen& screen, const Action& action) {
    Figure& actor = Actor(screen, action);
    core::ZhandouWujiang& unit = actor.zdwj;
    // The name and the current figure follow the actor even when the action brings no status; the
    // early return below skips just the points and cooldowns.
    if (!unit.IsEnemySide()) {
        screen.field.nwj = &actor;
        screen.hud.wujiangnamelabel.SetText(unit.name);
    }
    if (action.status.empty()) return;
    const core::ActionStatus status(action.status);
    if (unit.IsEnemySide()) {
        unit.cp = status.cp;
    } else if (screen.match.Has(kSharedPool) || unit.teamcode == screen.match.teamcode) {
        screen.match.cpower = status.cp;
        screen.hud.cp.SetText(status.cp);
    }
    // A status without cooldowns leaves the old ones standing. Otherwise its values go to the
    // skills in the order of kSkillSlots.
    for (std::size_t slot = 0; status.cooldowns && slot < kSkillSlots.size(); ++slot) {
        (unit.*kSkillSlots[slot]).nowcd = (*status.cooldowns)[slot];
    }
    actor.UpdateCP();
}

// Strikes.

void StrikeOnce(Screen& screen, const Action& action) {
    Figure& actor = Actor(screen, action);
    // Here the payload is a single entry, with the target's position in field 1.
    const Figure* target = screen.field.GetZDWJMByPoscode(Fields(action.bposanddmgandres, '+').Int(1));
    actor.tips.SkillTipAnim(action.skname);
    // With nobody to run at, the action is settled at once.
    if (!target) return screen.field.HitOver(action);
    actor.HitAnim(*target, kWindUp, action);
    screen.game.sound.PlaySound("舞枪");
}

void HitAtOnce(Screen& screen, const Action& action) { screen.field.HitOver(action); }

void SingleHit(Screen& screen, const Action& action) {
    // Three cases: a blow without a skill lands at once, a named skill makes the striker run, and
    // "奇门" is cast from where he stands. That last one never reaches HitAnim, so it updates the
    // troops and sets the rest itself.
    if (action.skname.empty()) return HitAtOnce(screen, action);
    if (action.skname != "奇门") return StrikeOnce(screen, action);
    Actor(screen, action).Cast(action.skname);
    screen.field.UpdateHp(action);
    screen.playhead.NoAnimparse(kShort);
}

/// One entry "攻击动作+striker+target+skill".
struct Blow {
    Figure* striker;
    Figure* target;
    std::string skill;
    bool highlighted;
};

std::vector<Blow> ReadBlows(Screen& screen, const Action& action) {
    std::vector<Blow> blows;
    ForEachEntry(action.bposanddmgandres, '|', [&](const Fields& entry) {
        // Other kinds of entry may share the payload and are left to other readers.
        if (!IsOneOf(entry.View(0), "攻击动作", "攻击动作1")) return;
        const Blow blow{screen.field.GetZDWJMByPoscode(entry.Int(1)), screen.field.GetZDWJMByPoscode(entry.Int(2)),
                        entry.Has(3) ? entry.Text(3) : "", entry.View(0).ends_with('1')};
        // Keeps the rule that both pointers of a Blow are set, so later code uses them untested.
        if (blow.striker && blow.target) blows.push_back(blow);
    });
    return blows;
}

void Highlight(Screen& screen, const Action& action, const Blow& lead) {
    std::vector<Figure*> lit{lead.target};
    ForEachEntry(action.bposanddmgandres, '|', [&](const Fields& entry) {
        // Looks at every entry, not just the blows. A field that is missing or not a number counts
        // as position 0.
        const auto pos = entry.Has(1) ? TryParseInt(entry.View(1)) : std::nullopt;
        if (Figure* figure = screen.field.GetZDWJMByPoscode(pos.value_or(0))) lit.push_back(figure);
    });
    screen.field.UpdateAttackAnzhi(lit);
    screen.field.backdrop.PlayTexiaoBg(lead.striker->zdwj);
    if (!lead.skill.empty()) screen.field.backdrop.Name(lead.skill);
}

void Attack(Screen& screen, const Action& action) {
    const std::vector<Blow> blows = ReadBlows(screen, action);
    // No usable blow still settles the action, so its results are not lost.
    if (blows.empty()) return HitAtOnce(screen, action);
    const Blow& lead = blows.front();
    // A plain blow starts without delay and one with a skill waits 0.3 s. A highlighted lead waits
    // 0.1 s in either case, while the other strikers keep this value.
    const float windUp = lead.skill.empty() ? 0 : kWindUp;
    if (lead.highlighted) {
        Highlight(screen, action, lead);
    } else {
        lead.striker->tips.SkillTipAnim(lead.skill);
    }
    if (!lead.skill.empty()) screen.game.sound.PlaySound("舞枪");
    for (const Blow& blow : blows) {
        // The others get no action, because only the lead may carry it; otherwise one action would
        // be handed on several times. The comparison skips every blow of the lead striker, and his
        // first one is played below.
        if (blow.striker != lead.striker) blow.striker->HitAnim(*blow.target, windUp, std::nullopt);
    }
    lead.striker->HitAnim(*lead.target, lead.highlighted ? kQuickWindUp : windUp, action);
}

// Casts.

template <bool Voiced>
void CastEntries(Screen& screen, const Action& action) {
    bool cast = false;
    ForEachEntry(action.bposanddmgandres, '|', [&](const Fields& entry) {
        if (!IsOneOf(entry.View(0), "施法动作", "复活")) return;
        Figure* figure = screen.field.GetZDWJMByPoscode(entry.Int(1));
        if (!figure) return;
        if (entry.View(0) == "复活") return figure->Fuhuo();
        // The exchange lets just the first casting entry speak, however many follow. Revivals
        // return earlier and do not use up that turn.
        if (!std::exchange(cast, true) && Voiced) figure->Cast(entry.View(3));
    });
    screen.playhead.NoAnimparse(Voiced ? kShort : kGlance);
    screen.field.UpdateHp(action);
}

void CastFor(Screen& screen, const Action& action, float seconds) {
    Actor(screen, action).Cast(action.skname);
    screen.playhead.NoAnimparse(seconds);
}

void CastLong(Screen& screen, const Action& action) { CastFor(screen, action, kLong); }
void CastShort(Screen& screen, const Action& action) { CastFor(screen, action, kShort); }
void CastBriefly(Screen& screen, const Action& action) { CastFor(screen, action, kGlance); }
void Strengthen(Screen& screen, const Action& action) {
    CastFor(screen, action, action.skname == "浑身是胆" ? 0.2f : kLong);
}

void AddTroops(Figure& figure, const Fields& entry) { figure.tips.HpTipAnim(entry.View(1), TroopTip::Kind::Heal); }

void Revive(Screen& screen, const Action& action) {
    CastLong(screen, action);
    // These entries are split at dots, not bars, and read position+troops: "3+500" revives the
    // figure at 3 and shows 500 over him.
    ForEachFigure(screen, action.bposanddmgandres, '.', [](Figure& figure, const Fields& entry) {
        figure.Fuhuo();
        AddTroops(figure, entry);
    });
}

void Heal(Screen& screen, const Action& action) {
    // Each type has its own silent skill, so "智迟" is still announced when the type is not
    // huifuaoe.
    const bool unspoken = action.skname == (action.type == "huifuaoe" ? "智迟" : "同心");
    if (!unspoken) Actor(screen, action).Cast(action.skname);
    screen.playhead.NoAnimparse(kGlance);
    ForEachFigure(screen, action.bposanddmgandres, '.', AddTroops);
}

void Drain(Screen& screen, const Action& action) {
    CastFor(screen, action, IsOneOf(action.skname, "", "灼烧", "溃逃", "幻惑") ? kGlance : kShort);
    // Only the first entry is looked at. "血量变化+4++120" has an empty word in field 2, so 120 is
    // shown over the figure at 4.
    const Fields first(Before(action.bposanddmgandres, '|'), '+');
    // With one of these words the entry shows by itself, and must not count twice.
    if (first.View(0) == "血量变化" && !IsOneOf(first.View(2), "减", "暴击", "增")) {
        Figure* figure = screen.field.GetZDWJMByPoscode(first.Int(1));
        if (figure) figure->tips.HpTipAnim(first.View(3), TroopTip::Kind::Drain);
    }
    screen.field.UpdateHp(action);
}

// The course of the battle.

void Nothing(Screen&, const Action&) {}

void Begin(Screen& screen, const Action& action) {
    if (!screen.match.Is("pvezhanyi")) screen.hud.allui.Show();
    ForEachFigure(screen, action.bposanddmgandres, '|',
                  [](Figure& figure, const Fields& entry) { figure.Cast(entry.View(1)); });
}

void BeginTurn(Screen& screen, const Action& action) {
    // The whole payload is the text of the tip; it is not split.
    Actor(screen, action).tips.SkillTipAnim(action.bposanddmgandres);
}

void ShuaxinHp(Screen& screen, const Action& action) {
    ForEachFigure(screen, action.bposanddmgandres, '|', [](Figure& figure, const Fields& entry) {
        // "3+900+450+1000" sets hpmaxnow to 900, hpnow to 450 and hp to 1000 for the figure at 3.
        // The fields must stay in this order.
        entry.ReadFrom(1, figure.zdwj.hpmaxnow, figure.zdwj.hpnow, figure.zdwj.hp);
        figure.UpdateTroops();
    });
}

void ShuaxinbossHp(Screen& screen, const Action& action) {
    if (screen.match.Is("pvp")) return;
    screen.boss.ShuaxinbossHp(action);
    screen.boss.UpdateBossSkill();
}

void ShuaxinSkill(Screen& screen, const Action& action) { SetCooldowns(screen, action.status, '|', '_'); }

void UpdateInit(Screen& screen, const Action& action) {
    screen.field.UpdateInit(action.status, action.bposanddmgandres);
    screen.boss.InitBossSkill();
}

void End(Screen& screen, const Action& action) { screen.end.Reach(action); }

/// What is read of an action besides its payload, and whether its followers play with it.
enum Also : unsigned { kPoints = 1, kBuffs = 2, kBars = 4, kFollowers = 8 };

struct ActionType {
    std::string_view type;
    void (*play)(Screen&, const Action&);
    // Also bits joined with |; 0 runs the handler and nothing more.
    unsigned also = 0;
};

constexpr unsigned kSkill = kPoints | kBuffs, kDamage = kPoints | kFollowers;

// Damage rows ending in "duan0" make the striker run, and those ending in "01" or "012" just land
// the hit. A new type needs a row here, or its actions are logged and skipped.
constexpr ActionType kActionTypes[] = {
    {"gamestart", Begin},
    {"round", Nothing},
    {"atbefore", BeginTurn, kSkill | kBars},
    {"atafter", Nothing, kBuffs | kBars},
    {"newzhandouattack", Attack, kPoints},
    {"newzhandounoattack", CastEntries<true>, kSkill | kBars},
    {"newzhandounovoice", CastEntries<false>, kSkill | kBars},
    {"ddmg1duan", SingleHit, kDamage},
    {"admg1duan", SingleHit, kDamage},
    {"ddmg2duan0", StrikeOnce, kDamage},
    {"ddmg3duan0", StrikeOnce, kDamage},
    {"admg3duan0", StrikeOnce, kDamage},
    {"ddmg2duan01", HitAtOnce, kDamage},
    {"ddmg2duan012", HitAtOnce, kDamage},
    {"ddmg3duan01", HitAtOnce, kDamage},
    {"ddmg3duan012", HitAtOnce, kDamage},
    {"admg3duan01", HitAtOnce, kDamage},
    {"admg3duan012", HitAtOnce, kDamage},
    {"fuhuodanti", Revive, kSkill},
    {"fuhuoaoe", Revive, kSkill},
    {"huifudanti", Heal, kSkill},
    {"huifuaoe", Heal, kSkill},
    {"latiaonormal", CastLong, kSkill | kBars},
    {"actionnow", CastLong, kSkill | kBars},
    {"chaofengaoe", CastLong, kSkill},
    {"shuimianaoe", CastLong, kSkill},
    {"dunaoe", CastLong, kSkill},
    {"buff", Strengthen, kSkill},
    {"bebuff", CastShort, kPoints},
    {"dehp", Drain, kSkill},
    {"newskilltip", CastBriefly},
    {"newbigskilltip", CastShort},
    {"shuaxinhp", ShuaxinHp},
    {"shuaxinbosshp", ShuaxinbossHp},
    {"shuaxinskill", ShuaxinSkill},
    {"updateinit", UpdateInit},
    {"dead", PlayDeathOrCode},
    {"end", End},
};

void Play(Screen& screen, const ActionType* type, const Action& action) {
    if (!type) return LogWarning("Skipped a battle action of an unknown type");
    Attempt(fmt::format("Playing \"{}\"", type->type), [&] {
        // The handler comes first, since the updates build on what it has done. All of them share
        // one Attempt, so a handler that throws also skips its updates.
        type->play(screen, action);
        if (type->also & kBars) screen.field.UpdateAt(action);
        if (type->also & kPoints) UpdateCP(screen, action);
        if (type->also & kBuffs) screen.field.UpdateBuffs(action);
    });
}

// Null when no row has that type; both callers allow for it.
const ActionType* TypeOf(const Action& action) { return FindRow(kActionTypes, &ActionType::type, action.type); }

}  // namespace

void PlayNextAction(Screen& screen) {
    // Needs a queue that is not empty. The action leaves the queue before it is played, so one
    // that fails cannot be met again.
    const Action currentza = screen.playhead.Take(1).front();
    // isweijiao is the number of followers. When KeepsFollowers says so, none are taken and they
    // stay in the queue as actions of their own.
    const std::vector<Action> followers = screen.playhead.Take(KeepsFollowers(currentza) ? 0 : currentza.isweijiao);
    const ActionType* type = TypeOf(currentza);
    Play(screen, type, currentza);
    // Followers play only as a full set: with isweijiao 2 and one taken, 1 < 2 ends it here. A
    // follower's own isweijiao is not looked at.
    if (!type || !(type->also & kFollowers) || std::ssize(followers) < currentza.isweijiao) return;
    for (const Action& follower : followers) Play(screen, TypeOf(follower), follower);
}

}  // namespace kw::battle
