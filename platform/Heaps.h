#pragma once
// Heaps: how the program's memory allocator is set up, and when freed memory is handed
// back to the system.
//
// glibc gives every new thread a heap of its own, up to eight per core. The making starts
// two painting threads for every movie of an album, and each new pair took new heaps; a
// heap keeps the frames freed in it (3.7 MB each at 1280 x 720) for its own next use, so an
// album of eight movies ended with dozens of idle frames held: 213 MB at the peak of a DVD
// album and 327 MB of an MP4 album, against 191 MB and 279 MB with two heaps, at the same
// speed. Handing every large block straight back to the system instead (a fixed mmap
// threshold) held even less but cost a third more processor time in page faults.
//
// Both calls do nothing where the C library is not glibc.

// Limits the allocator to two heaps (one per core of the machines the program is made
// for). Call first thing in main(), before any thread is started; later calls change
// nothing for threads already running.
void UseTwoHeaps();

// Hands the free pages of every heap back to the system. For the moment a large amount of
// memory has just been freed between blocks still in use (the photo decodes dropped before
// a making), which the allocator would otherwise keep to the end of the program.
void ReturnFreedMemory();
