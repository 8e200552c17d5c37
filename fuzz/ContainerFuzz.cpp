// The container strip: any bytes as a stored library file. Strips as many layers as read
// (at most a movie's 20), and checks that wrapping what came out and stripping it again
// gives it back.

#include <QByteArray>
#include <cstdlib>

#include "fuzz/FuzzTargets.h"
#include "templates/Container.h"

int FuzzContainer(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const int layers = CountLayers(input);
    QByteArray stream = input;
    const ContainerResult result = StripLayers(stream, layers < 20 ? layers + 1 : 20);
    if (!result && result.error.isEmpty()) std::abort();  // a failure names what went wrong
    QByteArray payload = input;
    if (!StripLayers(payload, layers < 20 ? layers : 20)) std::abort();   // CountLayers promised these
    if (payload.size() <= 4096) {
        QByteArray again = WrapLayers(payload, 2);
        if (!StripLayers(again, 2) || again != payload) std::abort();
    }
    return 0;
}
