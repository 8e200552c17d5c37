#pragma once
// MusicPlayer: the program's one music player (the main window's MediaPlayer1). Every
// window that plays, measures or stops music uses these operations and only these.
//
// A file is decoded with FFmpeg (AudioDecoder.h) and played through Qt Multimedia's audio
// output (PulseAudio on Linux) as 16-bit stereo at 44.1 kHz.
//
// Sound. Play opens the default output and writes the first kLeadMs of the song into it at
// once; a feeder (every kFeedIntervalMs of the window thread) keeps the output that far
// ahead of what is heard, so a busy machine that holds the window thread up for less than
// kLeadMs does not silence it. An underrun (the output ran dry because the feeder was held
// up longer) is no end: the output waits for data and the sound goes on where it stopped.
// The song ends when all of its decoded data has been played out; Stop ends it at once
// (what is buffered is dropped); a device that fails (the sound server goes away, the
// output reports an error, or it plays nothing for kStallLimitMs while it holds data)
// silences it, and the clock goes on alone from where the sound was.
//
// Clock. Position is what a listener hears: while sound plays, the output's played
// position (QAudioSink::processedUSecs, the server's play time of the stream) from the
// point Play started at, so it holds while the output stalls and follows it when it lags.
// Without sound (no device, a device that does not take the format, a device that
// failed) Position is a wall clock started by Play and halted by Stop, and the mode turns
// Stopped when it reaches the end of the file; every caller behaves the same on a machine
// without a device (a server, the test machine).
//
// The file name is the caller's flag that a file is loaded (empty = nothing loaded). It is
// kept apart from Load on purpose: callers set it before loading and clear it after
// stopping, in the switching sequence that SwitchMusic runs.
//
// All calls belong to the window thread. Nothing here ends the process on a bad file.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <memory>

class AudioDecoder;
class QAudioSink;
class QIODevice;
class QTimer;

enum class MusicMode {
    NotReady,  // nothing loaded, or the last Load failed
    Stopped,   // loaded and not playing; also once a played file has reached its end
    Playing,
};

class MusicPlayer : public QObject {
    Q_OBJECT
public:
    // How far the sound written to the output runs ahead of what is heard.
    static constexpr int kLeadMs = 2000;
    // How often the feeder tops the output up and looks for the end.
    static constexpr int kFeedIntervalMs = 20;
    // An output that plays nothing for this long while it holds sound has failed.
    static constexpr int kStallLimitMs = 5000;

    explicit MusicPlayer(QObject* parent = nullptr);
    ~MusicPlayer() override;

    // Opens the file at `path`, closing the one that was open first. Afterwards the file is
    // stopped at its start and Length is its true length (measured, see
    // MeasureAudioLength). Fails, with `error` a Chinese text naming the file, when the file
    // does not decode as audio (a text file named .mp3, an empty or missing file); then
    // nothing is loaded and Mode is NotReady. The file name is not touched. The first Load
    // also connects to the sound system, so that Play sounds at once.
    bool Load(const QString& path, QString& error);

    // Starts playing from the current position and returns at once (after writing the
    // first kLeadMs of sound). Nothing when nothing is loaded, when already playing, or
    // when the position is at the end.
    void Play();
    // Halts playing and silences the output at once; the file stays loaded and the
    // position stays where it was (what had been heard).
    void Stop();

    // The loaded file's length in milliseconds; 0 when nothing is loaded.
    qint64 Length() const { return lengthMs_; }
    // The playing position in milliseconds, 0 ... Length: what has been heard while sound
    // plays, the wall clock otherwise (see the header).
    qint64 Position() const;
    // Playing, Stopped (including a played file that has reached its end) or NotReady.
    MusicMode Mode() const;

    QString FileName() const { return fileName_; }
    void SetFileName(const QString& name) { fileName_ = name; }

    // Whether sound reaches a device now (false on a machine without one, and after the
    // device failed).
    bool soundActive() const { return sink_ != nullptr; }

private:
    bool reachedEnd() const;
    qint64 heardMs() const;
    bool soundPlayedOut() const;
    void startSound();
    void stopSound();
    void feed();
    void tick();
    void deviceFailed();

    QString fileName_;
    QString loadedPath_;
    qint64 lengthMs_ = 0;
    bool loaded_ = false;
    bool playing_ = false;
    qint64 positionMs_ = 0;   // the position while stopped, and where the clock or the sound started
    QElapsedTimer clock_;     // runs while playing without sound
    std::unique_ptr<AudioDecoder> decoder_;
    QAudioSink* sink_ = nullptr;   // the output while sound plays
    QIODevice* output_ = nullptr;  // the sink's input, owned by the sink
    QTimer* feeder_ = nullptr;     // runs while sound plays
    qint64 fedFrames_ = 0;         // frames of the song written to the output
    qint64 paddingFrames_ = 0;     // silence written after the song's end (see feed)
    bool decodedAll_ = false;      // the decoder has given the song's last frame
    qint64 lastHeardUs_ = -1;      // the played position at the last tick, for the stall limit
    QElapsedTimer sinceHeard_;     // since the played position last moved
    QElapsedTimer sinceTick_;      // since the feeder's last tick
};

// The switching sequence every caller runs to change the file: Stop when a file name is
// set, clear the file name, set it to `path`, Load, then Play (`play`) or Stop (only to
// measure: Length is then the file's length). Answers Load's answer and error.
bool SwitchMusic(MusicPlayer& player, const QString& path, bool play, QString& error);
