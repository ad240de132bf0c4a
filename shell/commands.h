#pragma once
// Every command of the program, each number in one place: the menu items,
// the menu bar's buttons and the shortcut keys send them (the low 16 bits of
// a Command message's parameter).
enum Command : int {
    // Ctrl+Q sends it: the program quits.
    CommandCtrlQ = 1,
    // The menu bar's buttons, each opening one pop-up.
    CommandExercisesMenu = 40001,
    CommandOptionsMenu = 40002,
    CommandAboutMenu = 40004,
    // The About pop-up.
    CommandAbout = 41001,
    CommandHelp = 41003,
    // The Exercises pop-up: 50001 to 50005 are the exercises in ExerciseType
    // order.
    CommandDoAll = 50000,
    CommandMeaning = 50001,
    CommandPinyin = 50002,
    CommandTones = 50003,
    CommandStrokeOrder = 50004,
    CommandGridSearch = 50005,
    CommandStrokePractice = 50006,
    // The Options pop-up.
    CommandAutoprogress = 50008,
    CommandResetDatabase = 50009,
    CommandSpeakPinyin = 50010,
    CommandReviewCompleted = 50020,
    CommandProgress = 50021,
    // No menu item: the main window posts it to itself to show the note
    // after a round once the grid search's window is gone.
    CommandRoundNote = 50022,
    CommandTraditionalCharacters = 50015,
};
