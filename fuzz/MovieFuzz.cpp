// Movies: any bytes as a movie file, loaded into the player control (parsing, its pictures
// prepared and the movie rewritten for the renderer, handed to rlottie) and three frames
// painted.

#include "fuzz/FuzzTargets.h"
#include "platform/FlashPlayer.h"

int FuzzMovie(const uint8_t* data, size_t size) {
    FlashPlayer player(nullptr, "fuzz");
    player.resize(64, 48);
    if (!player.setMovie(WriteInputFile(data, size, ".rar"))) return 0;
    player.Stop();
    for (const int frame : {0, player.TotalFrames() / 2, player.TotalFrames() - 1}) {
        player.setFrameNum(frame);
        (void)player.paintFrame();
    }
    return 0;
}
