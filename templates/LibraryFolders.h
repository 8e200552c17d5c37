#pragma once
// Where the program keeps its data and its working files.
//
// The data folder holds the read-only data: the template library (lumdata/), the sample song
// and lyric file (yinyuegeciwenjian/) and the sample photos (samples/photos/). It is
//   - the folder set with SetProgramFolder (a test library, lumora-script --data), else
//   - the executable's folder when lumdata/ lies beside the executable (the build tree), else
//   - ../share/lumora from the executable's folder when lumdata/ lies there (an installed
//     copy: /usr/bin/lumora reads /usr/share/lumora), else the executable's folder (where
//     the loading chain then finds no library).
//
// The working root holds the working folders, in the same layout as the data folder
// (lumdata/wj_0_or_2/wjj_00_j_y, lumdata/wj_y_l, wj_to_wj). It is
//   - the folder set with SetWorkingFolder, else
//   - the data folder itself when the user owns it and may write it, lumdata/ too (the build
//     tree, a test library: everything of the program in one place, as it always was), else
//   - the user's cache folder, $XDG_CACHE_HOME/lumora or ~/.cache/lumora (UserCacheFolder):
//     an installed copy always works there, whoever runs it, so nothing under its prefix
//     ever changes, and each person on a machine has working folders of their own.
//
// A test or benchmark points the program at other folders before the windows are created.
// Every window reads its paths from here and nowhere else. Paths use "/" and carry no
// trailing separator.

#include <QString>

// The data folder (above).
QString ProgramFolder();
// Points the program at the data folder `folder`; an empty text returns to the rule above.
void SetProgramFolder(const QString& folder);

// The working root (above).
QString WorkingFolder();
// Puts the working folders below `folder`; an empty text returns to the rule above.
void SetWorkingFolder(const QString& folder);

namespace Folders {
// Read-only data, in the data folder.
QString Data();               // lumdata
QString ParameterLibrary();   // lumdata/wj_0_or_2/wjj_01: parameter containers
QString MovieLibrary();       // lumdata/wj_0_or_2/wjj_02: movie containers
QString StartupArchive();     // lumdata/wj_0_or_2_2/wj_0_or_2_2_d.rar: the start-up animation
QString ClosingArchive();     // lumdata/wj_0_or_3_3/wj_0_or_3_3_d.rar: the closing movie
QString CombinationLibrary(); // lumdata/wj_0_or_9_9: combination archives
QString InterfacePictures();  // lumdata/jiemian: the pictures of the windows' skin
QString SampleMusic();        // yinyuegeciwenjian: the sample song and its lyric file
QString SampleSong();         // yinyuegeciwenjian/春日.mp3: the sample song
QString SampleLyrics();       // yinyuegeciwenjian/春日.lrc: the sample song's lyric file

// Working folders, in the working root.
QString TemplateWork();       // lumdata/wj_0_or_2/wjj_00_j_y: template working folder
QString PreviewWork();        // lumdata/wj_y_l: preview and making working folders
QString TransferWork();       // wj_to_wj, beside lumdata: wiped when the main window opens
}  // namespace Folders
