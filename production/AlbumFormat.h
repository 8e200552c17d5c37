#pragma once
// Album types, output sizes, TV system and picture quality: the rules behind the album
// type window Form24 and the quality window Form6. No window in it.
//
// Size rows of every type (width x height):
//
//   row   0          1          2          3          4           5           6           7            8
//         320 x 176  464 x 256  640 x 368  800 x 480  1280 x 720  1440 x 816  1600 x 896  1920 x 1080  2048 x 1152
//
// VCD has rows 0 to 4 only; row 7 of WMV and MOV is 1920 x 1088. Row 4 is the default of
// every type. A size row is shown as width + " × " + height (OutputSizeEntries below).
//
// VCD, SVCD and DVD have one row more after these, the disc row (row 5 of VCD, row 9 of
// SVCD and DVD): the disc standard's frame in the chosen TV system (DiscFrameSize,
// platform/ConversionPresets.h), shown with a note after the size:
//
//   type  PAL        NTSC       text (PAL)                  album painted at (PAL / NTSC)
//   VCD   352 x 288  352 x 240  "352 × 288（VCD 光盘标准）"   384 x 216 / 320 x 180, letterboxed in 4:3
//   SVCD  480 x 576  480 x 480  "480 × 576（SVCD 光盘标准）"  768 x 432 / 640 x 360, letterboxed in 4:3
//   DVD   720 x 576  720 x 480  "720 × 576（DVD 光盘标准）"   1024 x 576 / 854 x 480, 16:9 widescreen
//
// At the disc row the conversion makes the disc standard's stream, the album is painted at
// its 16:9 picture as the disc shows it, in square pixels (AlbumPictureSize), and a disc
// image is authored beside the album (platform/DiscImage.h).

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

// The album type words, in the order the windows list them.
QStringList AlbumTypes();  // VCD SVCD DVD AVI MP4 WMV MOV

// The conversion library's format preset of `type` (kMclVcd ... kMclWmv,
// platform/ConversionLibrary.h); -1 for a word that is not an album type.
int ConversionFormatOf(const QString& type);
// The extension of the album file of `type`: ".mpg" for VCD, SVCD and DVD, ".avi", ".mp4",
// ".wmv", ".mov"; ".mpg" for a word that is not an album type.
QString AlbumFileExtension(const QString& type);
// The file the DVD-to-VCD pass writes beside the album file `albumFile`: the album's name
// with "_VCD.mpg" ("相册.mpg" -> "相册_VCD.mpg"), in the same folder.
QString DvdToVcdFilePath(const QString& albumFile);

// The TV system as the conversion's format preset takes it: 0 for PAL, 1 for NTSC.
enum class TvSystem { Pal = 0, Ntsc = 1 };
inline int FormatPresetNumber(TvSystem system) { return int(system); }

// The size rows of `type` in `system` (the disc row's size follows it); none for a word that
// is not an album type.
QVector<QSize> OutputSizes(const QString& type, TvSystem system = TvSystem::Pal);
// The two parallel lists Form24 keeps per type (its hidden combo boxes), as decimal text.
QStringList OutputWidths(const QString& type, TvSystem system = TvSystem::Pal);
QStringList OutputHeights(const QString& type, TvSystem system = TvSystem::Pal);

// The disc row of `type` (5 for VCD, 9 for SVCD and DVD); -1 for the other types.
int DiscSizeRow(const QString& type);
// The note the disc row's text carries after its size: "（DVD 光盘标准）"; empty for the
// other types.
QString DiscRowNote(const QString& type);
// Whether `frame` is the disc row of `type` in `system`.
bool IsDiscFrame(const QString& type, TvSystem system, QSize frame);
// The size the album's pictures are painted at for the frame `frame`: the frame itself,
// and at the disc row the 16:9 album as the disc shows it, in square pixels (above).
QSize AlbumPictureSize(const QString& type, TvSystem system, QSize frame);
// The names of those combo boxes: "ComboBox_vcd_1" (widths), "ComboBox_vcd_2" (heights).
QString WidthListName(const QString& type);
QString HeightListName(const QString& type);
// The entries of Form24's size list: width[i] + " × " + height[i] for every width; a
// missing height reads empty.
QStringList OutputSizeEntries(const QStringList& widths, const QStringList& heights);

inline constexpr int kDefaultSizeRow = 4;

// The picture quality words of Form6's hidden field.
inline const QString kStandardQualityWord = QStringLiteral("biaoqing");
inline const QString kHighQualityWord = QStringLiteral("gaoqing");

// The bit rate the conversion sets at high quality; standard quality leaves the preset's.
struct QualityBitRate {
    int rate = 20000;
    int mode = 1;
    int maximum = 100000;
};
