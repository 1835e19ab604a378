/*
 * Edits the protagonist's talents. The tree is one text: EditTree parses its nodes into records,
 * passes the edit the whole list and the node that the command names, then stores and answers with
 * the result. Raise pays for a level, and other commands choose a skill, unlock a class or change
 * it.
 */
#include "base/fields.h"
#include "base/text.h"
#include "sandbox/handlers.h"
#include "sandbox/roster.h"

namespace kw::sandbox::talents {
namespace {

/// Lets the edit change the nodes, and answers with the new tree.
void EditTree(Call& call, const std::function<void(RecordList& nodes, Record& named)>& edit) {
    static const Layout kNode("name,lv,lvmax,cost,nodes,general,desc,skill,xishu,isxuanzhong,skillpos,pro");
    // Nodes stand before the '&'. The part after it is not parsed, only carried over into the new
    // text.
    const std::vector<std::string> parts = Split(call.Text("talent_tree"), '&');
    RecordList nodes;
    for (const std::string& text : Split(parts.at(0), '|')) nodes.emplace_back(kNode, text);
    // The named node is a reference into the list, so changes to it land in the stored tree.
    edit(nodes, nodes.At("name", call.command.Argument(0)));
    call.reply.Pstr(call.account.texts["talent_tree"] = nodes.Text() + "&" + parts.at(1));
}

void Raise(Call& call, Record& node) {
    // A node at its top level, or one whose cost cannot be met, stays unchanged, and EditTree
    // still answers with the tree.
    if (node.Int("lv") >= node.Int("lvmax")) return;
    const std::vector<std::string> costs = Split(node.Get("cost"), '_');
    for (const std::string& cost : costs) {
        // All costs are checked before the first is taken, so a shortage never leaves some of them
        // spent. "ax3_bx2" asks for three of "a" and two of "b".
        if (call.account.ItemCount(Before(cost, 'x')) < Fields(cost, 'x').Int(1)) return;
    }
    for (const std::string& cost : costs) call.account.AddItem(Before(cost, 'x'), -Fields(cost, 'x').Int(1));
    node.Add("lv", 1);
    call.SendBlocks("userdaoju");
}

}  // namespace

void Register(Handlers& handlers) {
    handlers.On("tianfutreelvup",
                [](Call& call) { EditTree(call, [&](RecordList&, Record& node) { Raise(call, node); }); });
    handlers.On("tianfutreeskillchoose", [](Call& call) {
        EditTree(call, [](RecordList& nodes, Record& chosen) {
            // Compares addresses, which works because the chosen node is an element of this very
            // list. All others are cleared, so one skill stays selected.
            for (Record& node : nodes) node.Set("isxuanzhong", &node == &chosen ? 1 : 0);
        });
    });
    handlers.On("zhujueprojiesuo", [](Call& call) {
        call.account.SetItem(call.command.Argument(0) + "主角", 1);
        call.reply.Pstr(call.command.Argument(0)).Pstr(2, call.Fill("已解锁${arg0}职天赋"));
        call.SendBlocks("userdaoju");
    });
    handlers.On("tianfuzhuanzhi", [](Call& call) {
        call.account.generals.At("wujiangid", kProtagonistId).Set("pro", call.command.Argument(0));
        call.reply.Pstr(call.Fill("主角已转职为${arg0}职"));
        call.SendBlocks("userwujiang");
    });
}

}  // namespace kw::sandbox::talents
