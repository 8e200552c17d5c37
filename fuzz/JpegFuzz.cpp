// Photos: any bytes as a JPG the user adds: the stored size read from the header, the EXIF
// orientation, and decoding at a thumbnail's size and upright at a slot's size.

#include "fuzz/FuzzTargets.h"
#include "platform/Exif.h"
#include "platform/Jpeg.h"

int FuzzJpeg(const uint8_t* data, size_t size) {
    const QString path = WriteInputFile(data, size, ".jpg");
    (void)ReadJpegSize(path);
    (void)ReadExifOrientation(path);
    (void)DecodeJpeg(path, QSize(96, 72));
    (void)DecodeJpegUpright(path, QSize(320, 240));
    return 0;
}
