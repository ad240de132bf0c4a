#pragma once
// The meaning multiple-choice exercise: the asked hanzi and five meanings,
// one of them its own. A right pick at the first try passes the character's
// meaning exercise (ScoreRecord slot 0).
namespace KanjiMeaningMC {

// doAll 1: opened by the Do All Exercises sequence, which goes on when the
// window closes; 0: opened alone, the Learning List is audited at closing.
void open(int doAll);
// The main window's "Autoprogress this exercise" while the window is open.
void setAutoprogress(int on);

}  // namespace KanjiMeaningMC
