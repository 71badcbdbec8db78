// The narrator's notice board, which drops in on its chains for one line at a time.
#pragma once

#include "app/kit/typewriter.h"
#include "app/toolkit.h"

namespace brambleden {

struct Notice {
    std::string text;
    std::string clip;  // empty for none
    double hold = 2;   // beyond the text's lineTime()
    Typing typing;
    Callback onSpeak;  // when the board has arrived and the typing starts
    Callback afterTyping;
    // How far the board drops, and how far it rises again.
    double drop = 1100;
    double rise = 1100;
};

struct BoardStyle {
    int z = 5;
    double fontSize = 50;
    double textY = 200;
};

class ChainBoard : public Sprite {
public:
    explicit ChainBoard(const BoardStyle& style = {});

    Label& label() const { return label_; }

    // The whole life of one notice, as a term for this board to run: it drops, is read out and
    // typed, holds, and rises.
    Action line(const Notice& notice);
    // Runs that now.
    void present(const Notice& notice) { run(line(notice)); }
    // Drops and types, and then hangs there.
    void presentAndStay(const Notice& notice) { run(arrival(notice)); }
    // A term for the veil's script: presents the notice, and lasts `veilHold` plus its lineTime().
    Action announce(const Notice& notice, double veilHold = 2.5);

private:
    Action arrival(const Notice& notice);
    void narrate(const Notice& notice);

    Label& label_;
};

}  // namespace brambleden
