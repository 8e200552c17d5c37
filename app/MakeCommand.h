#pragma once
// `lumora make`: an album in one command line, the rules without windows.
//
//     lumora make PHOTO... [--music SONG]... [--lyrics FILE.lrc]... [--type TYPE]
//                 [--size WxH | --disc] [--tv pal|ntsc] [--quality standard|high]
//                 [--sync templates|music] [-o FILE] [--data DIR]
//
// This file holds what can be decided from the command line alone: reading the arguments
// into MakeOptions (with the Chinese message of the first fault), turning folders given as
// photos into their JPG files in name order, and the lines printed while the album is made
// (the progress bar, the time left, the closing summary). The run itself, the real program
// under the offscreen platform doing what a person's clicks do, is app/MakeRun.h.
//
// Exit status of the command (MakeExit): 0 when the album was made; 1 when the program
// refused or failed the making (its own message on standard error); 2 when the command line
// is wrong (an unknown option, a value out of its range, a file that is not there, no
// photo); 128 + the signal when SIGINT or SIGTERM stopped the making.

#include <QSize>
#include <QString>
#include <QStringList>

namespace MakeExit {
inline constexpr int kMade = 0;
inline constexpr int kFailed = 1;
inline constexpr int kBadArguments = 2;
}  // namespace MakeExit

struct MakeOptions {
    QStringList photos;            // JPG files, folders already read (ExpandPhotoArguments)
    QStringList songs;             // MP3 files, in the order given
    QStringList lyrics;            // LRC files, in the order given
    QString type = "DVD";          // one of AlbumTypes()
    QSize size;                    // a row of the type's size list; empty: the default row
    bool disc = false;             // the disc row of the size list (VCD, SVCD, DVD)
    bool ntsc = false;             // TV system NTSC, else PAL
    bool highQuality = true;       // 高清, else 标清
    bool followMusic = false;      // 随音乐文件同步, else 随模板文件同步
    QString folder;                // absolute folder the album is saved in
    QString albumName;             // the album's name: its file name without the extension
    QString dataFolder;            // the program's data folder; empty: beside the program
    bool help = false;             // --help: print MakeHelpText and end
};

struct MakeArguments {
    MakeOptions options;
    QStringList warnings;  // folders without JPG photos, shown before the making
    QString error;         // the first fault, Chinese; empty when the line is usable
};

// Reads the arguments after "make". Options take their value as the next argument or after
// "=" ("--type=MP4"); "--" ends the options. The type is taken from -o's extension when
// --type is not given (".mp4" makes MP4, ".mpg" DVD); the album file is -o (default
// "相册" plus the type's extension in the current folder), the type's extension added when
// the name lacks it. Files and the save folder must exist; folders are read for their JPG
// files. Relative paths are taken from `currentFolder`. A size must be one of the type's
// rows (under NTSC, where the disc row's size differs, the album type window checks it).
MakeArguments ParseMakeArguments(const QStringList& arguments, const QString& currentFolder);

// The JPG files (".jpg", ".jpeg", any case) of `folder`, not its sub-folders, in name order.
QStringList JpgFilesOf(const QString& folder);

// The help of `lumora make --help`, in Chinese and then in English.
QString MakeHelpText();

// The bar line shown while the album is made, 60 characters or so:
//   "[##########----------]  50%  1200/2400 帧  剩余 00:00:31"
// The time left is estimated from the frames made in `elapsedMs`; "剩余 --:--:--" until
// there is a frame to go by.
QString MakeProgressLine(qint64 done, qint64 total, qint64 elapsedMs);
