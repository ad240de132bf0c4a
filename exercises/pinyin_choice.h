#pragma once
// The pinyin multiple-choice exercise: the asked hanzi and five pinyin texts,
// one of them its own, drawn so that no two choices share a reading. A right
// pick at the first try passes the character's pinyin exercise (ScoreRecord
// slot 1).
namespace OnPronunMC {

// doAll 1: opened by the Do All Exercises sequence, which goes on when the
// window closes; 0: opened alone, the Learning List is audited at closing.
void open(int doAll);
// The main window's "Autoprogress this exercise" while the window is open.
void setAutoprogress(int on);

}  // namespace OnPronunMC
