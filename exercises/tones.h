#pragma once
// The tones exercise: the asked hanzi and its pinyin syllables without their
// tone digits, each with a small drop-down box offering the tones "1" to
// "5". "Enter Answer" judges the boxes; right tones at the first try pass the
// character's tones exercise (ScoreRecord slot 2). Only characters with a
// pinyin text are asked.
namespace PinYinTones {

// doAll 1: opened by the Do All Exercises sequence, which goes on when the
// window closes; 0: opened alone, the Learning List is audited at closing.
void open(int doAll);
// The main window's "Autoprogress this exercise" while the window is open.
void setAutoprogress(int on);

}  // namespace PinYinTones
