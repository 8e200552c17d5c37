#pragma once
// Disc albums for the tests: a short album made through the conversion library; what a
// disc tool or a player sees in its MPEG program stream (the numbers of its sequence header
// and pack headers, how its packs lie, its peak video bit rate), read with libavformat and
// from the bytes themselves; and running the disc tools (dvdauthor, vcdimager, lsdvd,
// vcdxrip) on it.

#include <QImage>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>

#include "tests/support/Tools.h"

// A picture of the album at `size` for frame `frame`: a hard cut to a new colour every
// second, and with `grain` in every other second a fresh grain each frame, so that quiet
// seconds fill the decoder's buffer and the busy ones after them drain it (the peaks a disc
// must bound); without it a plain colour with a square moving across.
QImage TestAlbumPicture(QSize size, int frame, bool grain = true);

struct TestAlbum {
    int format = 2;        // kMclDvd
    int system = 0;        // kMclPal
    QSize frame;           // MclVideoSetFormat
    QSize picture;         // the size the album is painted at
    int frames = 100;      // source frames of 1/25 s
    bool high = true;      // MclVideoSetBitRate(20000, 1, 100000)
    bool grain = true;     // TestAlbumPicture's grain
    QString song;          // empty: silence
};

// Makes `album` into `out` through the library's call sequence, its frame file in `folder`;
// answers the library's error text, empty when made.
QString MakeTestAlbum(const TestAlbum& album, const QString& folder, const QString& out);

struct DiscFacts {
    QString error;              // empty when the file was read
    QString videoCodec, audioCodec;
    int width = 0, height = 0;
    double displayAspect = 0;   // the shape the frame is shown at (sample aspect x width / height)
    int aspectCode = 0;         // the sequence header's aspect_ratio_information
    qint64 vbvBits = 0;         // the sequence header's decoder buffer in bits
    int sampleRate = 0;
    qint64 audioBitRate = 0;
    int frames = 0;
    int longestGop = 0;         // most frames from one key frame to the next
    qint64 peakVideoBitsPerSecond = 0;  // the most video bits of frames decoded in any 1 s
    bool scanOffsets = false;   // SVCD scan information user data present
    qint64 muxRate = 0;         // the first pack header's multiplex rate in bit/s
    qint64 fileSize = 0;
    int packsOffGrid = 0;       // blocks of pack size that start neither a pack nor a zero sector
};

// Reads `path` as an MPEG-1 system or MPEG-2 program stream of `packSize`-byte packs.
DiscFacts ReadDiscFacts(const QString& path, int packSize);

// Runs a program of the system (found on PATH) in `folder` with `environment` added, waiting
// at most `timeoutMs`; its standard error follows its output in `output`.
ToolRun RunSystemTool(const QString& program, const QStringList& arguments, const QString& folder,
                      const QStringList& environment = {}, int timeoutMs = 120000);

// The lines of `output` holding a tool's warning or error ("WARN", "ERR", "bad packet").
QStringList ComplaintLines(const QString& output);
