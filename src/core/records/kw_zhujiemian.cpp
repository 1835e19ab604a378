/*
 * Reads the player's story state and merges a partial record into it. The constructor takes the
 * three list texts just on request, so a partial record leaves them empty.
 */
#include "core/records/kw_zhujiemian.h"

#include "base/lookup.h"

namespace kw::core {

KWZhujiemian::KWZhujiemian(std::string_view text, bool hasziliao) {
    const Fields fields(text, '|');
    userid = fields.Int(0);
    currentzhangjieid = fields.Int(1);
    posnum = fields.Int(2);
    currenttask = KWTask(fields.View(3));
    npcs = ReadNonEmptyRecords<KWNPC>(fields.View(4), '.');
    if (!hasziliao) return;
    diainfo = fields.Text(5);
    cjinfo = fields.Text(6);
    taskinfo = fields.Text(7);
}

// A sixth field, at index 5, marks the whole form.
bool KWZhujiemian::IsWholeForm(std::string_view text) { return Fields(text, '|').Has(5); }

void KWZhujiemian::UpdateZjm(const KWZhujiemian& zjm) {
    userid = zjm.userid;
    currentzhangjieid = zjm.currentzhangjieid;
    posnum = zjm.posnum;
    currenttask = zjm.currenttask;
    // Copies pointers, so both states then share the same NPC objects.
    npcs = zjm.npcs;
}

std::shared_ptr<KWNPC> KWZhujiemian::GeTNPCByid(int id) const { return FindRecord(npcs, &KWNPC::id, id); }

}  // namespace kw::core
