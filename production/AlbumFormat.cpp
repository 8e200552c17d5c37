/*
 * Derives each album type's settings: its conversion format, its file extension, the rows of
 * output sizes offered with their list names, and how a disc-standard frame maps to the album's
 * picture size. OutputSizes is the one source of the size rows; widths, heights, entries and the
 * disc row all follow from it.
 */
#include "production/AlbumFormat.h"

#include <QDir>
#include <QFileInfo>

#include "platform/ConversionLibrary.h"
#include "platform/ConversionPresets.h"

namespace {
const QVector<QSize>& CommonSizes() {
    static const QVector<QSize> sizes{{320, 176},  {464, 256},  {640, 368},   {800, 480},  {1280, 720},
                                      {1440, 816}, {1600, 896}, {1920, 1080}, {2048, 1152}};
    return sizes;
}

QString ListStem(const QString& type) { return "ComboBox_" + type.toLower(); }
}  // namespace

QStringList AlbumTypes() { return {"VCD", "SVCD", "DVD", "AVI", "MP4", "WMV", "MOV"}; }

int ConversionFormatOf(const QString& type) {
    // This array must stay in the order of AlbumTypes(), because the type's position indexes it.
    // An unknown type answers -1.
    static const int kFormats[] = {kMclVcd, kMclSvcd, kMclDvd, kMclAvi, kMclMp4, kMclWmv, kMclMov};
    const int index = int(AlbumTypes().indexOf(type));
    return index < 0 ? -1 : kFormats[index];
}

QString AlbumFileExtension(const QString& type) {
    const int format = ConversionFormatOf(type);
    return format < 0 ? QStringLiteral(".mpg") : PresetFor(format).extension;
}

QString DvdToVcdFilePath(const QString& albumFile) {
    const QFileInfo album(albumFile);
    return album.dir().filePath(album.completeBaseName() + "_VCD.mpg");
}

QVector<QSize> OutputSizes(const QString& type, TvSystem system) {
    if (!AlbumTypes().contains(type)) return {};
    QVector<QSize> sizes = CommonSizes();
    // VCD offers only the rows up to kDefaultSizeRow.
    if (type == "VCD") sizes.resize(kDefaultSizeRow + 1);
    // Row 7 is 1920×1080; these two types get 1920×1088 there instead.
    if (type == "WMV" || type == "MOV") sizes[7] = QSize(1920, 1088);
    const QSize disc = DiscFrameSize(ConversionFormatOf(type), FormatPresetNumber(system));
    // The disc standard's frame for this TV system, when there is one, becomes the last row.
    if (!disc.isEmpty()) sizes.append(disc);
    return sizes;
}

QStringList OutputWidths(const QString& type, TvSystem system) {
    QStringList widths;
    for (QSize size : OutputSizes(type, system)) widths.append(QString::number(size.width()));
    return widths;
}

QStringList OutputHeights(const QString& type, TvSystem system) {
    QStringList heights;
    for (QSize size : OutputSizes(type, system)) heights.append(QString::number(size.height()));
    return heights;
}

int DiscSizeRow(const QString& type) {
    // Preset 0 only tests whether the type has any disc size. Since that size is appended last,
    // its row is the last one.
    if (DiscFrameSize(ConversionFormatOf(type), 0).isEmpty()) return -1;
    return int(OutputSizes(type).size()) - 1;
}

QString DiscRowNote(const QString& type) {
    if (DiscSizeRow(type) < 0) return {};
    return QStringLiteral("（%1 光盘标准）").arg(type);
}

bool IsDiscFrame(const QString& type, TvSystem system, QSize frame) {
    const QSize disc = DiscFrameSize(ConversionFormatOf(type), FormatPresetNumber(system));
    return !disc.isEmpty() && disc == frame;
}

QSize AlbumPictureSize(const QString& type, TvSystem system, QSize frame) {
    if (!IsDiscFrame(type, system, frame)) return frame;
    // The disc's shown picture in square pixels, and the 16:9 album inside it.
    const StreamPlan plan = PlanStream(ConversionFormatOf(type), FormatPresetNumber(system), frame.width(),
                                       frame.height(), false, 0);
    // (x + 1) / 2 * 2 rounds up to even. For example, a 576-line frame with a shape of 4/3 is
    // shown 768 wide, and 768 × 9 / 16 = 432 fits, giving 768×432. When the 16:9 height would not
    // fit, the frame's height is kept.
    const int shownWidth = (frame.height() * plan.shapeNum / plan.shapeDen + 1) / 2 * 2;
    const int albumHeight = shownWidth * 9 / 16 / 2 * 2;
    return albumHeight < frame.height() ? QSize(shownWidth, albumHeight) : QSize(shownWidth, frame.height());
}

QString WidthListName(const QString& type) { return ListStem(type) + "_1"; }
QString HeightListName(const QString& type) { return ListStem(type) + "_2"; }

QStringList OutputSizeEntries(const QStringList& widths, const QStringList& heights) {
    QStringList entries;
    for (int i = 0; i < widths.size(); ++i)
        entries.append(widths[i] + " × " + heights.value(i));
    return entries;
}
