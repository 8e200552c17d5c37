/*
 * Synthesises the sample song into an interleaved stereo buffer, encodes it as MP3 through
 * EncodeMp3 and writes a GBK lyric file beside it. SynthesiseSong adds a chord pad and bass to
 * every bar, then the lead's notes to each phrase, all through AddTone, which mixes into the
 * shared buffer. It then echoes and normalises the whole buffer. PhraseStart times both the lead
 * and the lyric lines, so the lyrics stay in step with the melody.
 */
#include "tools/databuild/SampleSong.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <cmath>

#include "platform/GbkText.h"
#include "tools/databuild/Mp3File.h"

namespace databuild {
namespace {

// 96 beats a minute gives 0.625 s a beat and 2.5 s a bar, so the 28 bars last 70 s.
constexpr double kBeat = 60.0 / 96;  // seconds
constexpr int kBarsIntro = 2;
constexpr int kPhrases = 12;  // two bars each, one lyric line each
constexpr int kBarsOutro = 2;
constexpr double kPi = 3.14159265358979323846;

// Scale degrees of the lead, eight beats a phrase (0 = rest), in a major pentatonic
// around C: 1 C, 2 D, 3 E, 5 G, 6 A, 8 high C, 9 high D, 10 high E.
const int kPhraseNotes[4][8] = {
    {3, 5, 6, 5, 3, 2, 1, 0},
    {2, 3, 5, 8, 6, 5, 3, 0},
    {6, 8, 9, 8, 6, 5, 6, 0},
    {5, 3, 2, 3, 5, 2, 1, 0},
};
// Chord roots per phrase half (two beats... one bar each): C, A minor, F, G.
const double kRoots[4] = {130.81, 110.0, 87.31, 98.0};

double DegreeHz(int degree) {
    static const int semitones[] = {0, 0, 2, 4, 5, 7, 9, 11, 12, 14, 16};
    // For example, DegreeHz(5) is 7 semitones above 261.63 Hz, about 392 Hz.
    return 261.63 * std::pow(2.0, semitones[degree] / 12.0);
}

// One period of a tone with `harmonics` overtones falling off as 1 / h².
const QVector<float>& Wave(int harmonics) {
    // One table per harmonics count is built on first use and then kept; the song uses counts 2, 3
    // and 5.
    static QVector<float> tables[8];
    QVector<float>& table = tables[harmonics];
    if (!table.isEmpty()) return table;
    table.resize(4096);
    for (int i = 0; i < table.size(); ++i) {
        double v = 0;
        for (int h = 1; h <= harmonics; ++h)
            v += std::sin(2 * kPi * h * i / table.size()) / (h * h);
        table[i] = float(v);
    }
    return table;
}

void AddTone(QVector<float>& out, double start, double length, double hz, double gain, double decay,
             double pan, int harmonics) {
    // first is a sample frame, so data points at its left sample in the interleaved buffer. count
    // stops at the buffer's end.
    const int first = int(start * kSongSampleRate);
    const int count = std::min(int(length * kSongSampleRate), int(out.size() / 2) - first);
    float* data = out.data() + 2 * first;
    const float* wave = Wave(harmonics).constData();
    // The phase advances by step table entries per sample; at 440 Hz that is about 40.87 entries.
    const double step = 4096.0 * hz / kSongSampleRate;
    // The envelope falls exponentially, to gain times e^-decay after one second. For the lead that
    // is 0.22 * e^-2.6, about 0.016.
    const double fade = std::exp(-decay / kSongSampleRate);
    double phase = 0, envelope = gain;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / kSongSampleRate;
        // A 12 ms fade-in and an 80 ms fade-out before the tone's end keep tones from clicking.
        const double shape = std::min(1.0, t / 0.012) * std::min(1.0, (length - t) / 0.08);
        const double v = wave[int(phase)] * envelope * shape;
        // pan weights the two channels: -0.2 gives left 1.2 and right 0.8.
        data[2 * i] += float(v * (1 - pan));
        data[2 * i + 1] += float(v * (1 + pan));
        envelope *= fade;
        phase += step;
        if (phase >= 4096.0) phase -= 4096.0;
    }
}

// A soft echo so the tones ring together.
void Echo(QVector<float>& out) {
    // The delay counts floats: 12789 sample frames times two channels.
    const int delay = int(0.29 * kSongSampleRate) * 2;
    float* data = out.data();
    for (qsizetype i = delay + 1; i < out.size(); ++i)
        data[i] += 0.28f * data[i - delay + (i % 2 ? -1 : 1)];
}

// Phrases start after the two-bar intro and lie two bars apart: phrase 0 at 5 s, phrase 1 at 10 s.
double PhraseStart(int phrase) { return (kBarsIntro + 2 * phrase) * 4 * kBeat; }

}  // namespace

double SongSeconds() { return (kBarsIntro + 2 * kPhrases + kBarsOutro) * 4 * kBeat; }

QVector<float> SynthesiseSong() {
    QVector<float> out(int(SongSeconds() * kSongSampleRate) * 2, 0.0f);
    const int bars = kBarsIntro + 2 * kPhrases + kBarsOutro;
    for (int bar = 0; bar < bars; ++bar) {
        const double start = bar * 4 * kBeat;
        // Roots cycle every four bars, independently of the phrases.
        const double root = kRoots[bar % 4];
        for (double ratio : {1.0, 1.2599, 1.4983})  // a triad as a pad
            AddTone(out, start, 4 * kBeat, root * 2 * ratio, 0.05, 0.35, -0.2, 3);
        for (int beat : {0, 2})
            AddTone(out, start + beat * kBeat, 1.8 * kBeat, root / 2, 0.22, 1.2, 0.0, 2);
    }
    for (int phrase = 0; phrase < kPhrases; ++phrase) {
        const int* notes = kPhraseNotes[phrase % 4];
        // Phrases 8 to 11 reuse the same note rows one octave up.
        const bool higher = phrase >= 8;  // the last verse a touch brighter
        for (int beat = 0; beat < 8; ++beat) {
            if (notes[beat] == 0) continue;
            const double hz = DegreeHz(notes[beat]) * (higher ? 2.0 : 1.0);
            AddTone(out, PhraseStart(phrase) + beat * kBeat, 1.6 * kBeat, hz, 0.22, 2.6, 0.15, 5);
        }
    }
    Echo(out);
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::abs(v));
    // Scaled so the loudest sample reaches 0.85.
    for (float& v : out) v = v / peak * 0.85f;
    return out;
}

QString SongLyrics() {
    static const char* lines[kPhrases] = {
        "春风吹过窗前的小路", "吹开一树一树的花",   "你站在光里回头笑", "那一刻我按下快门",
        "山很远 水很长",      "照片里的日子不会老", "一页一页慢慢翻过", "每一页都有你的模样",
        "等到下一个春天来",   "我们再去看那片花海", "把笑声装进相册里", "有你的地方就是春光",
    };
    // For example, stamp(65) gives 6500 centiseconds, written as "[01:05.00]".
    auto stamp = [](double seconds) {
        const int centis = int(std::lround(seconds * 100));
        return QString("[%1:%2.%3]")
            .arg(centis / 6000, 2, 10, QChar('0'))
            .arg(centis / 100 % 60, 2, 10, QChar('0'))
            .arg(centis % 100, 2, 10, QChar('0'));
    };
    QStringList lrc{"[ti:春日]", "[ar:Lumora]", "[al:Lumora 示例音乐]", "[by:Lumora]",
                    stamp(0) + "春日"};
    for (int i = 0; i < kPhrases; ++i)
        lrc.append(stamp(PhraseStart(i)) + QString::fromUtf8(lines[i]));
    // The end marker falls at PhraseStart(12), 65 s, where the outro begins.
    lrc.append(stamp(PhraseStart(kPhrases)) + "（完）");
    // The empty last item makes the joined text end with CRLF.
    lrc.append("");
    return lrc.join("\r\n");
}

bool WriteSampleSong(const QString& folder, QString& error) {
    QDir().mkpath(folder);
    const QString base = folder + "/" + QString::fromUtf8(kSongName);
    const QVector<float> samples = SynthesiseSong();
    Mp3Options options;
    options.sampleRate = kSongSampleRate;
    const auto sample = [&samples](long long frame, int channel) { return samples[2 * frame + channel]; };
    // Two floats make one sample frame, so the frame count is half the buffer size.
    if (!EncodeMp3(sample, samples.size() / 2, options, base + ".mp3", error)) return false;
    QFile lrc(base + ".lrc");
    // The lyrics are stored as GBK bytes, and a short write counts as a failure.
    const QByteArray bytes = EncodeGbk(SongLyrics());
    if (!lrc.open(QIODevice::WriteOnly) || lrc.write(bytes) != bytes.size()) {
        error = "无法写入歌词文件：" + lrc.fileName();
        return false;
    }
    return true;
}

}  // namespace databuild
