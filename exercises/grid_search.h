#pragma once
// The grid search: 40 hanzi in 10 columns and 4 rows, and below them the
// meaning or the pinyin of one of them; the user taps the matching hanzi. A
// right pick at the first try passes the character's grid search
// (ScoreRecord slot 4). It is the last exercise of the Do All Exercises
// sequence.
namespace KanjiGrid {

// doAll 1: opened by the Do All Exercises sequence, which ends with the
// audit when the window closes; 0: opened alone, the Learning List is
// audited at closing.
void open(int doAll);
// The main window's "Autoprogress this exercise" while the window is open.
void setAutoprogress(int on);

}  // namespace KanjiGrid
