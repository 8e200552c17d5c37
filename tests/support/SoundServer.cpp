/*
 * Runs a private pulseaudio daemon from a folder it owns, and records its null sink's monitor with
 * parec into a raw file. The server writes a configuration script, strips the caller's PulseAudio
 * and D-Bus settings from the daemon's environment, starts it and polls `pactl info` until it
 * answers. SoundRecording starts parec against it, waits until the file grows in real time, then a
 * sampler thread keeps the smallest lag between a steady clock and the file's frame count, which
 * framesNow uses. Failures leave a message in error_ and return early.
 */
#include "tests/support/SoundServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <chrono>
#include <csignal>
#include <sys/prctl.h>

namespace {
constexpr int kStartLimitMs = 10000;
// Bytes per frame: two bytes of s16le per channel, four for stereo.
constexpr qint64 kFrameBytes = 2 * SoundServer::kChannels;
// The longest path a unix socket address holds (sun_path, less its terminating zero).
constexpr int kSocketPathLimit = 107;

// A child that ends with the test process, even when that is killed.
void EndWithParent(QProcess& process) {
    // Runs in the child before exec, so the child itself asks the kernel for SIGTERM when its
    // parent goes.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

void Stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(2000);
    }
}
}  // namespace

SoundServer::SoundServer(const QString& folder) : folder_(QDir(folder).absolutePath()) {
    const QString runtime = folder_ + "/runtime";
    for (const QString& sub : {runtime, folder_ + "/state", folder_ + "/home"}) QDir().mkpath(sub);
    socket_ = runtime + "/native";
    if (socket_.toLocal8Bit().size() > kSocketPathLimit) {
        error_ = "socket path too long for a unix socket: " + socket_;
        return;
    }
    const QString config = folder_ + "/server.pa";
    QFile script(config);
    if (!script.open(QIODevice::WriteOnly)) {
        error_ = "cannot write " + config;
        return;
    }
    script.write(QStringLiteral("load-module module-null-sink sink_name=%1 rate=%2 channels=%3\n"
                                "load-module module-native-protocol-unix auth-anonymous=1 socket=%4\n"
                                "set-default-sink %1\n")
                     .arg(sink())
                     .arg(kRate)
                     .arg(kChannels)
                     .arg(socket_)
                     .toUtf8());
    script.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without these the daemon and its modules could reach the user's own server or session bus.
    for (const char* name : {"PULSE_SERVER", "PULSE_SINK", "PULSE_SOURCE", "DBUS_SESSION_BUS_ADDRESS"}) env.remove(name);
    env.insert("PULSE_RUNTIME_PATH", runtime);
    env.insert("PULSE_STATE_PATH", folder_ + "/state");
    env.insert("XDG_RUNTIME_DIR", runtime);
    env.insert("XDG_CONFIG_HOME", folder_ + "/home/.config");
    env.insert("HOME", folder_ + "/home");
    daemon_ = std::make_unique<QProcess>();
    daemon_->setProcessEnvironment(env);
    daemon_->setProcessChannelMode(QProcess::MergedChannels);
    daemon_->setStandardOutputFile(folder_ + "/server.log");
    EndWithParent(*daemon_);
    // -n: no default script, only ours; no idle exit; no pid file (the runtime folder is
    // ours alone anyway); as root the daemon warns that it is not meant to run as root
    // outside system mode, and runs.
    daemon_->start("pulseaudio", {"-n", "-F", config, "--daemonize=no", "--exit-idle-time=-1",
                                  "--use-pid-file=no", "--log-target=stderr"});
    if (!daemon_->waitForStarted(kStartLimitMs)) {
        error_ = "pulseaudio does not start: " + daemon_->errorString();
        return;
    }
    QElapsedTimer waited;
    waited.start();
    // Empty output means pactl failed or timed out, so this waits in 50 ms steps until the server
    // answers, the daemon ends, or 10 s pass.
    while (pactl({"info"}).isEmpty()) {
        if (daemon_->state() == QProcess::NotRunning || waited.elapsed() > kStartLimitMs) {
            QFile log(folder_ + "/server.log");
            log.open(QIODevice::ReadOnly);
            error_ = "pulseaudio does not answer; its log:\n" + QString::fromLocal8Bit(log.readAll());
            Stop(*daemon_);
            return;
        }
        QThread::msleep(50);
    }
}

SoundServer::~SoundServer() {
    if (daemon_) Stop(*daemon_);
}

QProcessEnvironment SoundServer::clientEnvironment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The socket address replaces any server the caller's environment names; PULSE_SINK is removed
    // so clients play to the default sink, the null sink.
    env.insert("PULSE_SERVER", address());
    env.remove("PULSE_SINK");
    return env;
}

QString SoundServer::pactl(const QStringList& arguments) const {
    QProcess tool;
    tool.setProcessEnvironment(clientEnvironment());
    tool.start("pactl", arguments);
    if (!tool.waitForFinished(5000)) {
        tool.kill();
        tool.waitForFinished(1000);
        return QString();
    }
    // A crash or non-zero exit reads as empty output, the same as a timeout, which the start-up
    // poll relies on.
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) return QString();
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

void SoundServer::useForThisProcess() const {
    qputenv("PULSE_SERVER", address().toLocal8Bit());
    qunsetenv("PULSE_SINK");
}

SoundRecording::SoundRecording(const SoundServer& server, const QString& file) : file_(file) {
    // A file left from an earlier run would inflate recordedFrames and upset the real-time check.
    QFile::remove(file_);
    recorder_ = std::make_unique<QProcess>();
    recorder_->setProcessEnvironment(server.clientEnvironment());
    recorder_->setStandardOutputFile(file_);
    EndWithParent(*recorder_);
    recorder_->start("parec", {"--device=" + server.sink() + ".monitor", "--raw", "--format=s16le",
                               "--rate=" + QString::number(SoundServer::kRate),
                               "--channels=" + QString::number(SoundServer::kChannels), "--latency-msec=20"});
    if (!recorder_->waitForStarted(kStartLimitMs)) {
        error_ = "parec does not start: " + recorder_->errorString();
        return;
    }
    // The null sink renders far ahead until the recorder's small fragments reach it: wait
    // until half a second of recording takes about half a second.
    QElapsedTimer waited;
    waited.start();
    while (true) {
        const qint64 before = recordedFrames();
        QElapsedTimer span;
        span.start();
        QThread::msleep(500);
        const qint64 grown = recordedFrames() - before;
        const qint64 expected = span.elapsed() * SoundServer::kRate / 1000;
        // Real time means growth within 80 to 120 percent of what the span's elapsed time calls
        // for: a 500 ms span at 44100 Hz expects 22050 frames, so more than 17640 and fewer than
        // 26460 pass. A recording still empty at the start of the span never passes.
        if (before > 0 && grown > expected * 8 / 10 && grown < expected * 12 / 10) break;
        if (recorder_->state() == QProcess::NotRunning || waited.elapsed() > kStartLimitMs) {
            error_ = "the recording of " + server.sink() + ".monitor does not run in real time";
            return;
        }
    }
    clock_.start();
    sampling_ = true;
    sampler_ = std::thread([this] {
        while (sampling_) {
            const qint64 frames = recordedFrames();
            // Lag is the clock in µs less the duration of the frames on disk; a late write only
            // raises it, so the minimum is the clock's time at frame 0. E.g. 1 000 000 µs with 42
            // 336 frames (960 000 µs) gives 40 000.
            const qint64 lag = clock_.nsecsElapsed() / 1000 - frames * 1000000 / SoundServer::kRate;
            if (lag < offsetUs_) offsetUs_ = lag;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    // A few fragments, so the first place asked for is already well placed.
    QThread::msleep(200);
}

SoundRecording::~SoundRecording() {
    stopSampler();
    if (recorder_) Stop(*recorder_);
}

void SoundRecording::stopSampler() {
    sampling_ = false;
    if (sampler_.joinable()) sampler_.join();
}

qint64 SoundRecording::recordedFrames() const { return QFileInfo(file_).size() / kFrameBytes; }

qint64 SoundRecording::framesNow() const {
    // Clock less offset is the time since frame 0: 1 500 000 µs with an offset of 40 000 is 1 460
    // 000 µs, or 64 386 frames.
    return (clock_.nsecsElapsed() / 1000 - offsetUs_) * SoundServer::kRate / 1000000;
}

std::vector<float> SoundRecording::stop() {
    stopSampler();
    if (recorder_) Stop(*recorder_);
    QFile in(file_);
    std::vector<float> mono;
    if (!in.open(QIODevice::ReadOnly)) return mono;
    const QByteArray bytes = in.readAll();
    const auto* samples = reinterpret_cast<const int16_t*>(bytes.constData());
    const qint64 frames = bytes.size() / kFrameBytes;
    mono.resize(size_t(frames));
    // The sum of left and right over 65536 is their mean over 32768, so full scale maps to about
    // -1 ... 1.
    for (qint64 i = 0; i < frames; ++i) mono[size_t(i)] = (samples[2 * i] + samples[2 * i + 1]) / 65536.0f;
    return mono;
}
