#pragma once
// `lumora make`, the run: the real program, headless, doing what a person's clicks do.
//
// The program starts under Qt's offscreen platform (whatever QT_QPA_PLATFORM says) with a
// scripted desktop that answers its dialogs: the loading chain reads the library and
// the main window opens, as at every start. Inside the main window the command then runs the
// main window's own commands in a person's order, each window acting as when clicked:
//
//   画面质量 (Form6)   the TV system and the quality clicked, closed
//   同步效果 (Form7)   the synchronisation clicked, closed
//   添加照片 (Form3)   添加照片 answered with the photos; the add job checks every file
//   添加音乐 (Form4)   the songs, measured by the add job
//   添加歌词 (Form5)   the lyric files
//   VCD ... MOV        the type's make command: 选择相册类型 (Form24) gets the size row and
//                      the name and starts; the folder dialog answers the save folder; a
//                      file of the album's name is replaced (the question answered OK);
//                      the making window (Form25) makes the album and closes itself
//
// then ends the program through the exit command. Every message box is closed as a person
// would close it and its text kept: one shown before the making (a damaged photo skipped, a
// song that cannot be read) is printed at once as a warning; one shown by the make command
// or the making (no photos, a refused name, a folder that cannot be written, a full disk)
// ends the command with status 1 and its text on standard error.
//
// Standard output gets one line per stage, the progress bar while the frames are made
// (rewritten in place on a terminal, a new line every 5 % otherwise), and at the end the
// album file's path, length, streams and speed. SIGINT or SIGTERM presses 停止制作 once
// the making window allows it, so the album's partial file is removed and no file of the
// album's name is left; the command then ends with 128 + the signal. A second signal ends
// the process at once (the partial file, named "<album>.part", stays; the next making of
// that name removes it).
//
// The program's single-instance lock is taken as the program takes it (in the data folder
// given with --data, so that copies over one data folder meet one lock); while another copy
// holds it, the command ends with status 1 and says so. The making window may stay open at
// most twelve hours; every other wait is the program's own, each with its time limit.

// Runs `lumora make ARGUMENTS...` (argv[1] is "make"); answers the exit status (MakeExit,
// app/MakeCommand.h).
int RunMakeCommand(int argc, char** argv);
