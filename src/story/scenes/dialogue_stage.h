#pragma once

#include "ui/fwd.h"
#include "ui/widgets/button.h"

namespace kw::story {

class Scenery;

/// One of the choices that end a dialogue.
class KWChooseBtnPref : public ui::Widget<KWChooseBtnPref, ui::Button> {
public:
    KWChooseBtnPref();

    void UpdateShow(int ind, std::string_view info);

    ui::Label& lab;
    /// Its place among the choices, from 1.
    int chooseindex = 1;
    /// The dialogue that it leads to, or -1.
    int tiaozhengzhuanid = -1;
};

/// The picture of a dialogue: the player and the speaker in their scene, over the words and the choices.
class DialogueStage : public ui::Widget<DialogueStage, ui::Pressable> {
public:
    DialogueStage();

    /// Types the line out. With no speaker it is narration.
    void Say(std::string_view speaker, std::string_view text);
    /// The player's name, and the figure that stands for them.
    void SetPlayer(std::string name, std::string picture);

    Scenery& scenery;

private:
    void UpdateLook() override {}

    ui::Sprite& player_;
    ui::Sprite& other_;
    ui::Column& lower_;
    ui::Row& speech_;
    std::string playerName_;

public:
    ui::Sprite& touxiang;
    ui::Column& words;
    ui::Label& dianame;
    ui::Label& dia;
    ui::List<KWChooseBtnPref>& choosegrid;
};

}  // namespace kw::story
