#pragma once
// DiscImage: the disc image of a finished disc album (a VCD, SVCD or DVD album made at its
// disc frame, platform/ConversionPresets.h), authored beside the album by the Debian
// programs that build discs, each run as a separate process under a time limit:
//
//   disc       programs, in order                          made beside <folder>/<name>.mpg
//   DVD        dvdauthor (the title, then the contents),   <name>_DVD/VIDEO_TS/ (and AUDIO_TS/)
//              genisoimage -dvd-video -udf (the image)     <name>.iso
//   VCD, SVCD  vcdimager -t vcd2 / svcd                    <name>.bin and <name>.cue
//
// The ISO holds the VIDEO_TS folder in the UDF bridge format DVD players read; the .cue
// names the .bin beside it. Burning: `growisofs -dvd-compat -Z /dev/dvd=<name>.iso`,
// `cdrdao write <name>.cue`.
//
// Everything is made in a working folder beside the album ("<name>.disc.part") and takes
// its names only once every program has finished well, so a failed or stopped step never
// leaves a half image of the album's name (an older image of that name stays until the new
// one is whole); the working folder is removed in every case. The album file is only read.
//
// Failure: nothing ends the process. A program that is not installed, fails, or runs past
// its limit (a minute plus a second for every 4 MB of album) ends the step with a Chinese
// text naming the image, the program and its complaint (its first error line, else its last
// line), for the message window.

#include <QString>
#include <QStringList>
#include <functional>

enum class DiscKind { Vcd, Svcd, Dvd };

struct DiscImageJob {
    QString album;      // the finished album file
    DiscKind kind = DiscKind::Dvd;
    bool ntsc = false;  // the album's TV system (dvdauthor is told it)
};

struct DiscImageResult {
    QStringList made;     // the paths made: the ISO and the DVD folder, or the .bin and the .cue
    QString error;        // the Chinese text of a failure; empty otherwise
    bool stopped = false; // `step` answered false
    bool ok() const { return error.isEmpty() && !stopped; }
};

// The paths the image of `album` takes (in the order of DiscImageResult::made).
QStringList DiscImagePaths(const QString& album, DiscKind kind);

// Authors the image of `job`. While a program runs, pending events are processed and `step`
// (may be empty) is called every few milliseconds with the share done so far, 0 to 100;
// answering false stops: the program is ended and nothing of the new image stays.
DiscImageResult MakeDiscImage(const DiscImageJob& job, const std::function<bool(int percent)>& step);
