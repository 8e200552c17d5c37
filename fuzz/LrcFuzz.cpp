// Lyric files: any bytes as an LRC file, read into the six lyric tables with the encoding
// detection, then searched as the preview and the making search the timeline.

#include "fuzz/FuzzTargets.h"
#include "media/LrcFile.h"
#include "platform/TextTable.h"

int FuzzLrc(const uint8_t* data, size_t size) {
    static TextTable lines(LyricLinesCaptions()), open(LyricPositionsCaptions()),
        close(LyricPositionsCaptions()), header(LyricHeaderCaptions()),
        entries(LyricEntriesCaptions()), timeline(LyricTimelineCaptions());
    const LyricTables tables{&lines, &open, &close, &header, &entries, &timeline};
    QString error;
    LoadLrcFile(WriteInputFile(data, size, ".lrc"), tables, error);
    for (const qint64 second : {0, 1, 65, 3599}) {
        const int row = FindLyricLine(timeline, FormatClock(second));
        (void)LyricLineText(timeline, row);
    }
    return 0;
}
