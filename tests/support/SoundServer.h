#pragma once
// A private PulseAudio server for the sound tests: a null sink whose monitor is recorded,
// so a test hears what the program played.
//
//   SoundServer server(dir.file("pulse"));          // starts the daemon, waits for it
//   server.useForThisProcess();                     // before the process first plays
//   SoundRecording recording(server, dir.file("heard.raw"));
//   const qint64 played = recording.framesNow();    // the recording's "now"
//   ...
//   const std::vector<float> heard = recording.stop();
//
// The daemon runs from a folder of its own: runtime, state and home folders, its own
// configuration (a null sink and the native protocol on its own socket, nothing else), so
// it never meets the system's or the user's server. It is stopped when the object goes,
// and it ends with the test process should that end first. It runs as root (CI runs the
// tests as root: the daemon warns and goes on) and as an ordinary user.
//
// The recorder asks the sink for 20 ms fragments, so the null sink renders no more than
// that ahead of its clock and the recording grows in real time. Where the sound of a moment
// lies in the recording is told by the clock, not by the file's size at that moment (the
// recorder writes late when the machine is busy): a sampler thread reads the file's size
// every 2 ms, and the smallest lag ever seen between the clock and the recorded frames
// places the recording on the clock.

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <atomic>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

class SoundServer {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    // Starts `pulseaudio` below `folder` (created when missing) and waits at most 10 s
    // until it answers. ok() tells whether it runs; error() says why not.
    explicit SoundServer(const QString& folder);
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    bool ok() const { return error_.isEmpty(); }
    QString error() const { return error_; }
    // The server's address as PULSE_SERVER takes it: "unix:" and the socket's path.
    QString address() const { return "unix:" + socket_; }
    // The null sink; its monitor is "<sink>.monitor".
    QString sink() const { return QStringLiteral("lumora_test"); }

    // Runs pactl against this server; answers its output, empty when it failed.
    QString pactl(const QStringList& arguments) const;
    // Points this process's sound (Qt Multimedia's PulseAudio output) at this server; must
    // be called before the process first opens a sound device.
    void useForThisProcess() const;
    // The environment for a program started against this server.
    QProcessEnvironment clientEnvironment() const;

private:
    QString folder_;
    QString socket_;
    QString error_;
    std::unique_ptr<QProcess> daemon_;
};

class SoundRecording {
public:
    // Starts recording the server's null sink into `file` (raw signed 16-bit stereo at
    // 44.1 kHz) and waits (at most 10 s) until the recording grows in real time.
    SoundRecording(const SoundServer& server, const QString& file);
    ~SoundRecording();
    SoundRecording(const SoundRecording&) = delete;
    SoundRecording& operator=(const SoundRecording&) = delete;

    bool ok() const { return error_.isEmpty(); }
    QString error() const { return error_; }
    // The place in the recording of the sound heard now, in frames.
    qint64 framesNow() const;
    // Stops the recorder and answers the recording mixed to mono, -1 ... 1 (empty when
    // nothing was recorded).
    std::vector<float> stop();

private:
    qint64 recordedFrames() const;
    void stopSampler();

    QString file_;
    QString error_;
    std::unique_ptr<QProcess> recorder_;
    QElapsedTimer clock_;
    std::atomic<qint64> offsetUs_{std::numeric_limits<qint64>::max()};  // clock at frame 0
    std::atomic<bool> sampling_{false};
    std::thread sampler_;
};
