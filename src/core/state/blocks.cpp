/*
 * Turns the text blocks of a server reply into the records of the store. GetMyWujiangs applies
 * whichever blocks are filled in a fixed order, and an empty block leaves the held state as it is.
 * UpdateInfo and UpdateJianghunYe are narrower ways in for replies that carry only some of the
 * blocks.
 */
#include "base/log.h"
#include "core/records/achieve.h"
#include "core/records/jianghunye.h"
#include "core/records/kw_zhujiemian.h"
#include "core/records/mail_info.h"
#include "core/records/map_info.h"
#include "core/records/task.h"
#include "core/records/user_friends.h"
#include "core/records/userzhudi.h"
#include "core/records/yindao_task_chain.h"
#include "core/records/zhuxian_pian.h"
#include "core/state/kw_manager.h"
#include "core/state/story_tables.h"

namespace kw::core {
namespace {

// Puts a new object in place instead of changing the old one, so whoever shares the old record
// keeps it unchanged. If the constructor throws, the held record stays.
template <class Record>
void ReplaceOne(std::shared_ptr<Record>& record, std::string_view block) {
    if (!block.empty()) record = std::make_shared<Record>(block);
}

template <class Record, class... Context>
void ReplaceList(Records<Record>& list, std::string_view block, const Context&... context) {
    if (!block.empty()) list = ReadRecords<Record>(block, '|', context...);
}

/// The block's first part is no mail, which lets the server say that there is none.
Records<MailInfo> ReadMails(std::string_view block) {
    // "0|a|b" gives "a|b", and a lone "0" gives no mails. The npos test is needed because npos + 1
    // wraps to 0, which would read the first part as a mail.
    const auto firstEnd = block.find('|');
    return ReadRecords<MailInfo>(firstEnd == block.npos ? "" : block.substr(firstEnd + 1), '|');
}

}  // namespace

// A block that throws leaves the earlier ones applied and the later ones unread.
void KWManager::GetMyWujiangs(const StateBlocks& blocks) {
    if (!blocks.morenchuzhan.empty()) morenchuzhanteams = Split(blocks.morenchuzhan, '|');
    if (!blocks.zjm.empty()) ApplyStoryHub(blocks.zjm);
    ReplaceOne(userziyuan, blocks.ziyuan);
    // Souls go first, so that the generals wear those of the same reply.
    ReplaceList(jianghuns, blocks.jhs);
    if (!blocks.wjs.empty()) wujiangs = ReadWujiangs(blocks.wjs);
    if (!blocks.map.empty()) ApplyMap(blocks.map);
    ReplaceList(daojus, blocks.dj);
    ReplaceOne(userzhudi, blocks.zhudi);
    ReplaceList(tasks, blocks.tks, *this);
    ReplaceList(achieves, blocks.acs);
    if (!blocks.umail.empty()) mails = ReadMails(blocks.umail);
    if (!blocks.ufd.empty()) ApplyFriends(blocks.ufd);
    UpdateJianghunYe(blocks.jhys);
    ReplaceList(zhuxianpians, blocks.zxps);
    if (!blocks.ydtc.empty()) ApplyGuideTasks(blocks.ydtc);
}

void KWManager::UpdateInfo(std::string_view wjs, std::string_view ziyuan, std::string_view jhs, std::string_view dj) {
    GetMyWujiangs({.jhs = jhs, .wjs = wjs, .ziyuan = ziyuan, .dj = dj});
}

void KWManager::UpdateJianghunYe(std::string_view jhys) { ReplaceList(jianghunyes, jhys); }

void KWManager::ApplyStoryHub(std::string_view block) {
    // A whole form replaces the story state; a part is merged into the held one and so needs a
    // whole before it.
    if (KWZhujiemian::IsWholeForm(block)) {
        userzhujiemian = std::make_shared<KWZhujiemian>(block, true);
        // A flaw in the story's texts must not hold back the blocks that follow.
        Attempt("reading the story", [this] { InitZhujiemian(*this); });
        return;
    }
    if (!userzhujiemian) throw MalformedText("a part of the story state came before the whole");
    userzhujiemian->UpdateZjm(KWZhujiemian(block));
}

void KWManager::ApplyMap(std::string_view block) {
    currentMap = std::make_shared<MapInfo>(block);
    LogDebug("nowzhujue:{},{}", currentMap->zhujue.x, currentMap->zhujue.y);
}

void KWManager::ApplyFriends(std::string_view block) {
    // Parsed first and stored last, so a malformed block leaves the held friends in place.
    auto read = std::make_shared<UserFriends>(block, *this);
    if (const auto table = UserFriends::SoulEffectTable(block); !table.empty()) effects.UpdateJHTXInfo(table);
    userfriends = std::move(read);
}

void KWManager::ApplyGuideTasks(std::string_view block) {
    const Fields parts(block, '&');
    parts.Require(2);
    auto chains = ReadRecords<YindaoTaskChain>(parts.View(0), '|');
    // Read only while the list is empty: later blocks renew the chains but not the finished tasks.
    if (overyindaotasks.empty()) overyindaotasks = ReadRecords<YindaoTask>(parts.View(1), '.');
    yindaotaskchains = std::move(chains);
}

}  // namespace kw::core
