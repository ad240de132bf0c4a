#pragma once
// The stroke order exercise: the asked character's strokes as a blue
// skeleton without numbers; the user taps the start of every stroke in
// writing order. Each right tap puts the stroke's number on its start; a
// wrong tap clears the character's scores and the user tries again. Every
// right tap made before any wrong one passes the character's stroke order
// exercise (ScoreRecord slot 3).
namespace StrokeOrderEx {

// doAll 1: opened by the Do All Exercises sequence, which goes on when the
// window closes; 0: opened alone, the Learning List is audited at closing.
void open(int doAll);
// The main window's "Autoprogress this exercise" while the window is open.
void setAutoprogress(int on);

}  // namespace StrokeOrderEx
