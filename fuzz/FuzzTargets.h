#pragma once
// The fuzz targets: each takes any bytes and hands them to one reader of outside bytes as
// the program does (a file the user adds, a file of the library folder). A target answers
// 0; it aborts where a reader breaks a promise its header makes, so the fuzzer reports it.
//
// tools/fuzz.sh runs each as lumora-fuzz-NAME under libFuzzer with the sanitizers; the test
// suite runs each on the inputs in tests/fuzz/NAME/, every input that ever made one fail.

#include <QString>
#include <cstddef>
#include <cstdint>

int FuzzContainer(const uint8_t* data, size_t size);  // container: the layer strip
int FuzzIni(const uint8_t* data, size_t size);        // ini: a parameter file, GBK
int FuzzLrc(const uint8_t* data, size_t size);        // lrc: a lyric file
int FuzzJpeg(const uint8_t* data, size_t size);       // jpeg: a photo
int FuzzMovie(const uint8_t* data, size_t size);      // movie: a movie in the player control
int FuzzMusic(const uint8_t* data, size_t size);      // music: a song given as MP3

// Writes `size` bytes at `data` to this process's input file, whose name ends in `suffix`
// (".jpg", ".mp3", ...), and answers its path: one file per process, in /dev/shm when
// there is one (millions of writes stay off the disk), replaced at every call. Aborts when
// the file cannot be written: a run on a full disk would otherwise test nothing and pass.
QString WriteInputFile(const uint8_t* data, size_t size, const char* suffix);
