#include "platform/MusicPlayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "platform/AudioDecoder.h"

namespace {
constexpr int kSoundRate = 44100;
constexpr int kSoundChannels = 2;
constexpr qint64 kFrameBytes = kSoundChannels * qint64(sizeof(int16_t));
// The played position counts as the end of the song this close to it (the output reports
// its position in steps of a few samples).
constexpr qint64 kEndToleranceFrames = kSoundRate / 100;
// A gap between two feeder ticks this long means the window thread was held up; the stall
// limit counts from the tick after it.
constexpr qint64 kHeldUpMs = 1000;

qint64 FramesToMs(qint64 frames) { return frames * 1000 / kSoundRate; }
}  // namespace

MusicPlayer::MusicPlayer(QObject* parent)
    : QObject(parent), decoder_(std::make_unique<AudioDecoder>()), feeder_(new QTimer(this)) {
    feeder_->setInterval(kFeedIntervalMs);
    connect(feeder_, &QTimer::timeout, this, &MusicPlayer::tick);
}

MusicPlayer::~MusicPlayer() { stopSound(); }

bool MusicPlayer::Load(const QString& path, QString& error) {
    Stop();
    loaded_ = false;
    lengthMs_ = positionMs_ = 0;
    loadedPath_.clear();
    qint64 length = 0;
    if (!MeasureAudioLength(path, length, error)) return false;
    loadedPath_ = path;
    lengthMs_ = length;
    loaded_ = true;
    // The first look for a device connects to the sound system, which can take a while on
    // a busy machine: done here, Play sounds at once.
    QMediaDevices::defaultAudioOutput();
    return true;
}

void MusicPlayer::Play() {
    if (!loaded_ || playing_ || positionMs_ >= lengthMs_) return;
    playing_ = true;
    startSound();
    clock_.start();
}

void MusicPlayer::Stop() {
    if (!playing_) return;
    positionMs_ = Position();
    playing_ = false;
    stopSound();
}

// What the output has played of the sound written since Play.
qint64 MusicPlayer::heardMs() const { return sink_ ? sink_->processedUSecs() / 1000 : 0; }

// Every decoded frame of the song has been written and played.
bool MusicPlayer::soundPlayedOut() const {
    if (!sink_ || !decodedAll_) return false;
    const qint64 heardFrames = sink_->processedUSecs() * kSoundRate / 1000000;
    return heardFrames >= fedFrames_ - kEndToleranceFrames;
}

qint64 MusicPlayer::Position() const {
    if (!playing_) return positionMs_;
    if (sink_) return soundPlayedOut() ? lengthMs_ : std::min(lengthMs_, positionMs_ + heardMs());
    return std::min(lengthMs_, positionMs_ + clock_.elapsed());
}

bool MusicPlayer::reachedEnd() const {
    if (!playing_) return false;
    if (sink_) return soundPlayedOut();
    return positionMs_ + clock_.elapsed() >= lengthMs_;
}

MusicMode MusicPlayer::Mode() const {
    if (!loaded_) return MusicMode::NotReady;
    return playing_ && !reachedEnd() ? MusicMode::Playing : MusicMode::Stopped;
}

// Sound goes to the default output when there is one that takes 16-bit stereo at 44.1 kHz;
// otherwise the clock plays alone.
void MusicPlayer::startSound() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;
    QAudioFormat format;
    format.setSampleRate(kSoundRate);
    format.setChannelCount(kSoundChannels);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) return;
    QString error;
    if (!decoder_->Open(loadedPath_, kSoundRate, kSoundChannels, error) || !decoder_->SeekMs(positionMs_)) {
        decoder_->Close();
        return;
    }
    sink_ = new QAudioSink(device, format, this);
    // PulseAudio grants about half of the buffer asked for as the stream's own buffer (it
    // keeps the rest for the device's latency): ask for twice the lead.
    sink_->setBufferSize(2 * kLeadMs * kSoundRate / 1000 * kFrameBytes);
    output_ = sink_->start();
    if (!output_ || sink_->error() != QAudio::NoError) return stopSound();
    // An underrun (IdleState, UnderrunError) is no failure: the output waits for the feeder.
    connect(sink_, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        if (!sink_ || state != QAudio::StoppedState) return;
        const QAudio::Error error = sink_->error();
        if (error != QAudio::NoError && error != QAudio::UnderrunError) deviceFailed();
    });
    fedFrames_ = paddingFrames_ = 0;
    decodedAll_ = false;
    lastHeardUs_ = -1;
    sinceHeard_.start();
    sinceTick_.invalidate();
    feed();
    feeder_->start();
}

// Fills the output's free room: the song's next frames, and after its last frame silence,
// at most one buffer of it. The output starts playing only once its buffer is full (again
// after an underrun), so without that silence a song shorter than the buffer, or the end
// of one after an underrun, would never be heard; the end counts the song's own frames
// only, and Stop drops the silence.
void MusicPlayer::feed() {
    if (!sink_ || !output_) return;
    const qint64 room = sink_->bytesFree() / kFrameBytes;
    if (room <= 0) return;
    std::vector<int16_t> samples(size_t(room * kSoundChannels), 0);
    qint64 frames = 0;
    if (!decodedAll_) {
        QString error;
        while (frames < room) {
            const qint64 got = decoder_->Read(samples.data() + frames * kSoundChannels, room - frames, error);
            if (got <= 0) {
                decodedAll_ = true;  // the end, or data that does not decode: what was read plays
                break;
            }
            frames += got;
        }
    }
    qint64 silence = 0;
    if (decodedAll_) {
        const qint64 paddingLimit = sink_->bufferSize() / kFrameBytes;
        silence = std::clamp(paddingLimit - paddingFrames_, qint64(0), room - frames);
    }
    const qint64 bytes = (frames + silence) * kFrameBytes;
    if (bytes == 0) return;
    const qint64 written = std::max(qint64(0), output_->write(reinterpret_cast<const char*>(samples.data()), bytes));
    // The room was asked for just before, so the output takes it all; should it take less,
    // the song's frames it did take are what counts.
    const qint64 writtenFrames = written / kFrameBytes;
    fedFrames_ += std::min(frames, writtenFrames);
    paddingFrames_ += std::max(qint64(0), writtenFrames - frames);
}

void MusicPlayer::tick() {
    if (!sink_) return;
    const bool heldUp = sinceTick_.isValid() && sinceTick_.elapsed() > kHeldUpMs;
    sinceTick_.start();
    feed();
    if (soundPlayedOut()) {
        positionMs_ = lengthMs_;
        playing_ = false;
        stopSound();
        return;
    }
    // An output that holds sound and plays none of it for the stall limit has failed. A
    // window thread held up (a long gap since the last tick) restarts the count: the
    // output ran dry meanwhile and has just been filled again.
    const qint64 heardUs = sink_->processedUSecs();
    if (heardUs != lastHeardUs_ || heldUp) {
        lastHeardUs_ = heardUs;
        sinceHeard_.start();
    } else if (sinceHeard_.elapsed() > kStallLimitMs) {
        deviceFailed();
    }
}

// The device failed: silence, and the clock goes on from what was heard.
void MusicPlayer::deviceFailed() {
    if (!sink_) return;
    positionMs_ = std::min(lengthMs_, positionMs_ + heardMs());
    stopSound();
    clock_.start();
}

void MusicPlayer::stopSound() {
    feeder_->stop();
    if (sink_) {
        QAudioSink* sink = sink_;
        sink_ = nullptr;
        output_ = nullptr;
        sink->disconnect(this);
        sink->stop();
        sink->deleteLater();
    }
    decoder_->Close();
}

bool SwitchMusic(MusicPlayer& player, const QString& path, bool play, QString& error) {
    if (!player.FileName().isEmpty()) player.Stop();
    player.SetFileName(QString());
    player.SetFileName(path);
    if (!player.Load(path, error)) return false;
    if (play)
        player.Play();
    else
        player.Stop();
    return true;
}
