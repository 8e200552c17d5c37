/*
 * Keeps the file and settings tables in step and turns a settings record into a LyricLook:
 * converted text, scaled font, colour and a box, clipped to the area. PaintLyricLine then draws
 * that look with an outline. Records are string lists read by column through LyricSettingsColumn,
 * and numeric cells that fail to parse read as 0. Style words map to list texts and to bold and
 * italic through kStyles. CharacterAdvances caches per-character widths for both LyricTextSize and
 * ClipToArea, so long lines are measured without shaping them whole.
 */
#include "media/LyricSettings.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <limits>

#include "platform/ChineseText.h"
#include "platform/TextTable.h"

namespace {
namespace C = LyricSettingsColumn;

// The default tops: the height of the sample screen less a seventh of it.
constexpr int kDefaultTop = kLyricScreenHeight - kLyricScreenHeight / 7;

struct Style {
    const char* word;
    const char* text;
    bool bold;
    bool italic;
};
// The order here is the order of the style list that LyricStyleTexts returns.
const Style kStyles[] = {
    {"changgui", "常规", false, false},
    {"xieti", "倾斜", false, true},
    {"cuti", "粗体", true, false},
    {"cutixieti", "粗体 倾斜", true, true},
};

// Returns null for an unknown word, which makes StyleIsBold and StyleIsItalic false and
// StyleTextOfWord empty.
const Style* StyleOfWord(const QString& word) {
    for (const Style& s : kStyles)
        if (word == QLatin1String(s.word)) return &s;
    return nullptr;
}

void Renumber(TextTable& table) {
    for (int row = 0; row < table.rowCount(); ++row) table.setCell(row, 0, QString::number(row + 1));
}

// A missing column gives an empty string and so 0.
int Number(const QStringList& record, int column) { return record.value(column).toInt(); }
}  // namespace

QStringList LyricFileCaptions() { return {"序号", "歌词名称", "类型", "位置"}; }

QStringList LyricSettingsCaptions() {
    return {"序号", "歌词内容", "类型", "位置", "默认_or_自定义", "默认显示_Top位置", "自定义_Left", "自定义_Top",
            "字体", "字形", "大小", "自定义_居中", "===", "颜色", "颜色数字", "简体繁体"};
}

QStringList DefaultLyricSettings(int caption, const QString& path) {
    const QFileInfo file(path);
    // For "/a/song.lrc" the name is "song" and the type ".lrc"; a file without a suffix gets an
    // empty type, not a lone dot.
    const QString suffix = file.suffix().isEmpty() ? QString() : "." + file.suffix();
    // The cell order must match LyricSettingsColumn; "16777215" is the ColourNumber of clWhite
    // (255, 255, 255).
    return {QString::number(caption), file.completeBaseName(), suffix, path, kDefaultPosition,
            QString::number(kDefaultTop), "0", QString::number(kDefaultTop), "黑体", "cuti", "10", kNoCentring,
            "暂时不用", "clWhite", "16777215", kSimplified};
}

void AppendLyricFile(TextTable& files, TextTable& settings, const QString& path) {
    // The caption is one past the current count, and the first four cells of the record form the
    // file row.
    const QStringList record = DefaultLyricSettings(files.rowCount() + 1, path);
    files.addRow(record.mid(0, 4));
    settings.addRow(record);
}

void DeleteLyricFile(TextTable& files, TextTable& settings, int row) {
    if (row < 0 || row >= files.rowCount()) return;
    settings.removeRow(row);
    files.removeRow(row);
    // Both tables are renumbered after removal so their captions stay 1..n and keep matching row
    // for row.
    Renumber(settings);
    Renumber(files);
}

void DeleteAllLyricFiles(TextTable& files, TextTable& settings) {
    settings.clear();
    files.clear();
}

QString LyricFilePath(const TextTable& files, int row) { return files.cell(row, LyricFileColumn::kPath); }
QString LyricFileName(const TextTable& files, int row) { return files.cell(row, LyricFileColumn::kName); }

QStringList LyricStyleTexts() {
    QStringList texts;
    for (const Style& s : kStyles) texts.append(QString::fromUtf8(s.text));
    return texts;
}

QString StyleTextOfWord(const QString& word) {
    const Style* s = StyleOfWord(word);
    return s ? QString::fromUtf8(s->text) : QString();
}

QString StyleWordOfText(const QString& text) {
    for (const Style& s : kStyles)
        if (text == QString::fromUtf8(s.text)) return QString::fromLatin1(s.word);
    return QString();
}

bool StyleIsBold(const QString& word) {
    const Style* s = StyleOfWord(word);
    return s && s->bold;
}

bool StyleIsItalic(const QString& word) {
    const Style* s = StyleOfWord(word);
    return s && s->italic;
}

QStringList LyricFormTexts() { return {"简体", "繁体"}; }
// Any word other than kTraditional, including an empty one, reads as simplified; FormWordOfText
// below treats texts the same way.
QString FormTextOfWord(const QString& word) { return word == kTraditional ? "繁体" : "简体"; }
QString FormWordOfText(const QString& text) { return text == QStringLiteral("繁体") ? kTraditional : kSimplified; }

const QVector<NamedColour>& LyricColours() {
    // Built once on first use and shared by every caller.
    static const QVector<NamedColour> colours = {
        {"clBlack", QColor(0, 0, 0)},          {"clMaroon", QColor(128, 0, 0)},
        {"clGreen", QColor(0, 128, 0)},        {"clOlive", QColor(128, 128, 0)},
        {"clNavy", QColor(0, 0, 128)},         {"clPurple", QColor(128, 0, 128)},
        {"clTeal", QColor(0, 128, 128)},       {"clGray", QColor(128, 128, 128)},
        {"clSilver", QColor(192, 192, 192)},   {"clRed", QColor(255, 0, 0)},
        {"clLime", QColor(0, 255, 0)},         {"clYellow", QColor(255, 255, 0)},
        {"clBlue", QColor(0, 0, 255)},         {"clFuchsia", QColor(255, 0, 255)},
        {"clAqua", QColor(0, 255, 255)},       {"clWhite", QColor(255, 255, 255)},
        {"clMoneyGreen", QColor(192, 220, 192)}, {"clSkyBlue", QColor(166, 202, 240)},
        {"clCream", QColor(255, 251, 240)},    {"clMedGray", QColor(160, 160, 164)},
    };
    return colours;
}

qint64 ColourNumber(const QColor& colour) {
    // For example, red (255, 0, 0) gives 255 and blue (0, 0, 255) gives 0xFF0000.
    return qint64(colour.red()) | qint64(colour.green()) << 8 | qint64(colour.blue()) << 16;
}

QColor ColourOfNumber(qint64 number) {
    // Bits above the low 24 are ignored.
    return QColor(int(number & 0xff), int(number >> 8 & 0xff), int(number >> 16 & 0xff));
}

QFont LyricFont(const QString& face, int points, const QString& styleWord) {
    QFont font(face);
    // Points at 96 dots per inch, rounded as the sizes were on the screens they were set on.
    font.setPixelSize(qMax(1, (points * 96 + 36) / 72));
    font.setBold(StyleIsBold(styleWord));
    font.setItalic(StyleIsItalic(styleWord));
    return font;
}

namespace {
// The advances of a long line's characters, measured once per distinct character (a line
// of thousands of characters repeats a few dozen).
class CharacterAdvances {
public:
    explicit CharacterAdvances(const QFont& font) : metrics_(font) {}
    // The advance of the character (one or two UTF-16 units) at `i`; `count` gets its units.
    int at(const QString& text, int i, int& count) {
        // A high surrogate at the very end, without its partner, counts as one unit.
        count = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const uint key = count == 2 ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        auto known = advances_.constFind(key);
        // Each distinct code point is measured once; later lookups hit the hash.
        if (known == advances_.constEnd()) known = advances_.insert(key, metrics_.horizontalAdvance(text.mid(i, count)));
        return *known;
    }

private:
    QFontMetrics metrics_;
    QHash<uint, int> advances_;
};
}  // namespace

QSize LyricTextSize(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    // A text far wider than any screen is measured character by character: shaping a line
    // of thousands of characters at once costs more than a frame's time.
    if (text.size() > kLongLyricLine) {
        CharacterAdvances advances(font);
        qint64 width = 0;
        // The width is the sum of separate advances, without shaping across characters. It is
        // summed in qint64 and clamped to int on return.
        for (int i = 0, count = 1; i < text.size(); i += count) width += advances.at(text, i, count);
        return {int(std::min<qint64>(width, std::numeric_limits<int>::max())), metrics.height()};
    }
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void ClipToArea(LyricLook& look, int areaWidth) {
    // QRect::right() is left + width - 1, so a box ending exactly at the area's last pixel counts
    // as inside.
    if (look.box.left() >= 0 && look.box.right() < areaWidth)
        return;
    // Keep the characters that reach into the area, with one character's room either side
    // for overhang and the edge; the box starts where the first kept character stands.
    const QFontMetrics metrics(look.font);
    CharacterAdvances advances(look.font);
    const int room = metrics.maxWidth() + LyricOutlineWidth(look.font);
    qint64 x = look.box.left();
    int first = -1, last = -1;
    qint64 firstX = x;
    // The loop stops once x passes areaWidth + room, so the work is bounded by the area, not by
    // the line's length.
    for (int i = 0; i < look.text.size() && x < qint64(areaWidth) + room;) {
        int count = 1;
        const int advance = advances.at(look.text, i, count);
        // Example: area 679, room 20, box left -1000, each character 30 wide. The first kept
        // character starts at x = -40 (index 32), and the loop stops after x = 680, keeping 25
        // characters.
        if (x + advance > -room) {
            if (first < 0) {
                first = i;
                firstX = x;
            }
            last = i + count;
        }
        x += advance;
        i += count;
    }
    // Nothing reaches the area: the text becomes empty and the box keeps its top-left with zero
    // width.
    if (first < 0) {
        look.text.clear();
        look.box = QRect(look.box.topLeft(), QSize(0, look.box.height()));
        return;
    }
    look.text = look.text.mid(first, last - first);
    // The box is re-measured for the kept text and starts at the first kept character's x.
    look.box = QRect(QPoint(int(firstX), look.box.top()), LyricTextSize(look.font, look.text));
}

LyricLook ComputeLyricLook(const TextTable& settings, int row, const QString& line, QSize area) {
    QStringList record = settings.row(row);
    // An out-of-range row gets a default record numbered row + 1, so row -1 gets caption 0.
    if (row < 0 || row >= settings.rowCount()) record = DefaultLyricSettings(row + 1, QString());
    return ComputeLyricLook(record, line, area);
}

LyricLook ComputeLyricLook(const QStringList& record, const QString& line, QSize area) {
    LyricLook look;
    look.text = record.value(C::kForm) == kTraditional ? ToTraditional(line) : ToSimplified(line);
    // Multiplying first keeps precision. Size 10 on a 780 px high area gives 20 points; on a 200
    // px area, 2000 / 390 gives 5.
    look.points = Number(record, C::kSize) * area.height() / kLyricScreenHeight;
    look.font = LyricFont(record.value(C::kFace), look.points, record.value(C::kStyle));
    // A colour number that does not parse reads as 0, black.
    look.colour = ColourOfNumber(record.value(C::kColourNumber).toLongLong());
    const QSize size = LyricTextSize(look.font, look.text);
    // For example, a 200 px wide text on a 679 px area gives 339 - 100 = 239.
    const int centred = area.width() / 2 - size.width() / 2;
    // (A line wider than the area is cut to what the area shows: see ClipToArea.)
    int left = centred;
    int top = Number(record, C::kDefaultTop) * area.height() / kLyricScreenHeight;
    // The default top applies unless the mode is kCustomPosition. There, the custom top is used,
    // and the custom left too unless the centring word is kCustomCentring. On a 780 px high area,
    // the default top 335 becomes 670.
    if (record.value(C::kMode) == kCustomPosition) {
        top = Number(record, C::kCustomTop) * area.height() / kLyricScreenHeight;
        if (record.value(C::kCentring) != kCustomCentring)
            left = Number(record, C::kCustomLeft) * area.width() / kLyricScreenWidth;
    }
    look.box = QRect(QPoint(left, top), size);
    ClipToArea(look, area.width());
    return look;
}

QColor LyricOutlineColour(const QColor& text) {
    // White text gets a dark edge with alpha 200; dark text gets a light one.
    return text.lightness() >= 128 ? QColor(0, 0, 0, 200) : QColor(255, 255, 255, 200);
}

// A 13 px font gives 0, raised to 1; a 40 px font gives 2.
int LyricOutlineWidth(const QFont& font) { return std::max(1, font.pixelSize() / 20); }

void PaintLyricLine(QPainter& painter, const LyricLook& look) {
    // A look clipped to nothing draws nothing.
    if (look.text.isEmpty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The line as one outline: its edge is that outline stroked once, half the pen inside
    // the glyphs and LyricOutlineWidth pixels outside them, so the edge costs the same
    // whatever its width; the text is filled over it.
    const QFontMetrics metrics(look.font);
    QPainterPath line;
    // addText takes the baseline, hence the top plus the ascent.
    line.addText(QPointF(look.box.left(), look.box.top() + metrics.ascent()), look.font, look.text);
    const int width = LyricOutlineWidth(look.font);
    // The pen is centred on the outline, so a pen of twice the width reaches exactly the width
    // past the glyphs.
    painter.strokePath(line, QPen(LyricOutlineColour(look.colour), 2 * width, Qt::SolidLine, Qt::RoundCap,
                                  Qt::RoundJoin));
    // Filling after stroking covers the half of the pen that falls inside the glyphs.
    painter.fillPath(line, look.colour);
    // Restoring undoes the antialiasing hint, so the caller's painter state is unchanged.
    painter.restore();
}
