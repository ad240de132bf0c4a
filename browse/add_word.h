#pragma once
// The Add Word window: find characters among all of them by meaning, pinyin
// or radical number and put them on the Learning List. It lies over the main
// screen until its "Close" button is pressed; one exists at a time.
void openAddWord();
// The "Close" button's action.
void closeAddWord();
bool isAddWordOpen();
