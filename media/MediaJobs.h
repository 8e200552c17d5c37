#pragma once
// The music and lyric jobs that the progress window Form13 runs from its timers:
//
//   Timer_tianjia_yinyue   添加音乐: measure the MP3 files Form4 chose and record them in
//                          Form4's music table
//   Timer_tianjia_geci     添加歌词: record the lyric files Form5 chose
//
// Each body advances `progress` once per file and closes the progress window when its
// work is done.

#include <QStringList>

class JobProgress;

// Each file is measured through the music player with the switching sequence ending in
// Stop. A file the player cannot load (not audio, empty, unreadable) goes to `skipped`:
// the rows before and after it are kept, and after the window has closed one message names
// every skipped file.
void AddChosenMusicJob(JobProgress& progress, QStringList& skipped);
void AddChosenLyricsJob(JobProgress& progress);
