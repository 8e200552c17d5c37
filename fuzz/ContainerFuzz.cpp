// The layer strip: any bytes as a stored library file. Strips layer after layer (at most a
// movie's 20) until the data no longer reads as a layer; a failing strip must say why and
// leave the data as it was. What came out, wrapped and stripped again, must come back.

#include <QByteArray>
#include <cstdlib>

#include "fuzz/FuzzTargets.h"
#include "templates/Container.h"

int FuzzContainer(const uint8_t* data, size_t size) {
    QByteArray stream(reinterpret_cast<const char*>(data), qsizetype(size));
    for (int layer = 0; layer < 20 && !stream.isEmpty(); ++layer) {
        const QByteArray before = stream;  // shared, not copied
        const ContainerResult result = StripLayer(stream);
        if (result) continue;
        if (result.error.isEmpty() || stream != before) std::abort();
        break;
    }
    if (stream.size() <= 4096) {
        QByteArray again = WrapLayers(stream, 2);
        if (!StripLayers(again, 2) || again != stream) std::abort();
    }
    return 0;
}
