#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace kw::core {
struct Game;
struct KWDiaAndChoose;
struct KWNPC;
struct Reply;
}  // namespace kw::core

namespace kw::story {

class DialogueStage;
class KWChooseBtnPref;
class KWZhujiemianManager;

/// Plays a story dialogue line by line, and acts on the choice that ends it.
class KWDiaAndChooseManager {
public:
    KWDiaAndChooseManager(core::Game& game, KWZhujiemianManager& hub);

    /// Opens the panel if need be. An unknown id changes nothing.
    void OpenDia(int id);
    void CloseDia();

    DialogueStage& diainter;

private:
    void UpdateShow(std::shared_ptr<core::KWDiaAndChoose> dc);
    void ShowLine();
    void OnPress();
    void NextDia();
    void BuildChoose();

    void OnClick(const KWChooseBtnPref& choice);
    /// Reports the story task as done if this choice completes it.
    bool CompleteTask(int chooseindex);
    void Give(const core::KWNPC& npc);
    /// False when the NPC refuses.
    bool Spar(const core::KWNPC& npc);
    void OpenFight(std::string_view kind, int places, std::string_view allowedGenerals);
    void OnTaskOver(const core::Reply& reply);

    core::Game& game_;
    KWZhujiemianManager& hub_;
    std::shared_ptr<core::KWDiaAndChoose> diaachoose;
    std::size_t diaindex = 0;
    /// A tip that waits for the end of a dialogue.
    std::string diadelayget;
};

}  // namespace kw::story
