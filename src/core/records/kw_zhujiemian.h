#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/fields.h"
#include "core/records/kw_npc.h"
#include "core/records/kw_task.h"

namespace kw::core {

/// The player's story state: "user id|chapter|scene|task|NPCs", and in the whole form "|dialogues|scenes|tasks".
struct KWZhujiemian {
    KWZhujiemian() = default;
    /// The partial form, or with `hasziliao` the whole form.
    explicit KWZhujiemian(std::string_view text, bool hasziliao = false);

    /// The text has more fields than the partial form.
    static bool IsWholeForm(std::string_view text);

    /// Takes what a partial record carries and keeps the three lists.
    void UpdateZjm(const KWZhujiemian& zjm);
    std::shared_ptr<KWNPC> GeTNPCByid(int id) const;

    int userid = 0;
    int currentzhangjieid = 0;
    int posnum = 0;
    KWTask currenttask;
    Records<KWNPC> npcs;
    /// '.' lists of KWDiaAndChoose, KWChangjing and KWTask texts.
    std::string diainfo;
    std::string cjinfo;
    std::string taskinfo;
};

}  // namespace kw::core
