// Music: any bytes as a song the user adds as MP3, measured as the music window measures
// it, then its first second decoded as the player decodes it.

#include "fuzz/FuzzTargets.h"
#include "platform/AudioDecoder.h"

int FuzzMusic(const uint8_t* data, size_t size) {
    const QString path = WriteInputFile(data, size, ".mp3");
    qint64 ms = 0;
    QString error;
    if (!MeasureAudioLength(path, ms, error)) return 0;
    AudioDecoder decoder;
    if (!decoder.Open(path, 44100, 2, error)) return 0;
    int16_t buffer[2 * 4410];
    for (int i = 0; i < 10 && decoder.Read(buffer, 4410, error) > 0; ++i) {
    }
    return 0;
}
