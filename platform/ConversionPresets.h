#pragma once
// What each output preset of the conversion library makes: container, codecs, frame rate,
// sound and bit rates. Pure data and arithmetic, no FFmpeg types.
//
//   preset  container (FFmpeg muxer)  video         audio                      ext   GOP PAL/NTSC
//   VCD     MPEG-1 system ("vcd")     MPEG-1        MPEG-1 Layer II 44.1 kHz   .mpg  12 / 15
//   SVCD    MPEG-2 program ("svcd")   MPEG-2        MPEG-1 Layer II 44.1 kHz   .mpg  12 / 15
//   DVD     MPEG-2 program ("dvd")    MPEG-2        MPEG-1 Layer II 48 kHz     .mpg  12 / 15
//   AVI     AVI ("avi")               MPEG-4 Pt.2   MP3 44.1 kHz               .avi  12 / 15
//   MP4     MP4 ("mp4"), index first  H.264 4:2:0   AAC 48 kHz                 .mp4  50 / 60
//   MOV     QuickTime ("mov")         H.264 4:2:0   AAC 48 kHz                 .mov  50 / 60
//   WMV     ASF ("asf")               WMV 8         WMA 2 44.1 kHz             .wmv  12 / 15
//   (none)  MPEG-2 program ("mpeg")   MPEG-2        MPEG-1 Layer II 48 kHz     .mpg  12 / 15
//
// Sound is stereo, at 224 kbit/s for Layer II and 192 kbit/s otherwise. Video in kbit/s:
//
//   preset     standard quality       high quality (MclVideoSetBitRate)
//   VCD        1150 constant          average 4000, ceiling the call's maximum
//   SVCD       2500                   average 6000, ceiling as above
//   DVD        5000                   average 9000, ceiling as above
//   AVI, WMV   3000                   average 8000, ceiling as above
//   MP4, MOV   x264 CRF 23            x264 CRF 18, ceiling as above
//
// The bit rates are for frames up to 1280 x 720. A larger frame raises them by its area over
// 1280 x 720 (a 1920 x 1080 frame gets 2.25 times as much), so that a picture is as clean
// at every size the album-type window offers. H.264 is coded at a constant quality (x264's
// rate factor, preset "veryfast", High profile) instead: the rate follows the picture, and
// the size needs no scaling. Its key frames are 2 s apart, so a player can seek.
//
// The decoder's buffer (VBV) of the MPEG-family codecs is the bit rate's worth of one second
// (the ceiling's at high quality), at most 1 835 008 bits (224 KiB); VCD's constant rate has
// 40 KiB. The video is flagged with square samples. A program stream's packs are 2324 bytes
// for VCD and SVCD (one CD sector's data) and 2048 for DVD and plain MPEG, and its multiplex
// rate is what its streams need: the video's ceiling and the sound, with the packs' headers
// (and DVD's navigation packs) on top, and no more. VCD and SVCD have key frames only every
// GOP, none at cuts: vcdimager takes the time stamp of the pack where a key frame starts as
// its access point, and a key frame at a cut soon after a GOP's own can start in a pack
// stamped with an earlier frame, which it refuses as out of order.
//
// Disc streams. A VCD, SVCD or DVD preset at its disc frame (DiscFrameSize) makes the stream
// that disc's standard demands, at either quality (high quality is the standard's upper limit,
// never beyond it), so that dvdauthor and vcdimager take it as it is and players play it:
//
//   disc  frame PAL/NTSC   shown  video kbit/s std/high (ceiling)    buffer   GOP    sound                     pack  mux rate bit/s
//   VCD   352x288/352x240  4:3    MPEG-1 1150 constant              40 KiB   15/18  Layer II 44.1 kHz 224k    2324  1 411 200
//   SVCD  480x576/480x480  4:3    MPEG-2 2040/2400 (2500), scan     112 KiB  15/18  Layer II 44.1 kHz 224k    2324  as needed
//                                 offsets reserved for players
//   DVD   720x576/720x480  16:9   MPEG-2 5000/7000 (7964)          224 KiB  15/18  AC-3 48 kHz 224k          2048  10 080 000
//
// DVD's ceiling is 9.8 Mbit/s less one buffer: a second of video holds at most the ceiling's
// second plus a full buffer, so no second of it exceeds the 9.8 Mbit/s a player reads. NTSC
// DVD-Video carries no MPEG sound, so DVD discs of either system carry AC-3. The frame's
// samples are flagged with the shape the disc shows them at (4:3 or 16:9); a picture of
// another shape keeps its proportions inside it (PictureArea), so a 16:9 album fills a DVD's
// widescreen picture and is letterboxed, undistorted, in a VCD's or SVCD's 4:3 picture.

#include <QRect>
#include <QSize>
#include <QString>

struct ConversionPreset {
    QString muxer;        // FFmpeg muxer name
    QString videoCodec;   // FFmpeg encoder name
    QString audioCodec;
    int sampleRate = 0;   // audio sample frames per second
    int audioKbps = 224;
    int standardKbps = 0;
    int highKbps = 0;
    int standardCrf = 0;  // x264 rate factors; 0: the video is coded at the bit rates above
    int highCrf = 0;
    int bFrames = 2;      // B-frames between reference frames (WMV 8 has none)
    QString extension;    // of the file made: ".mpg"

    bool constantQuality() const { return standardCrf > 0; }
    // Whether the muxer is an MPEG program or system stream, with its fixed multiplex rate.
    bool programStream() const;
};

// The preset of `format` (0 VCD, 1 SVCD, 2 DVD, 3 AVI, 4 MP4, 5 MOV, 6 WMV; anything else
// the unnamed MPEG-2 preset).
ConversionPreset PresetFor(int format);

// Output frame rate as a fraction: 25/1 for PAL (system 0), 30000/1001 for NTSC (1).
struct FrameRate {
    int num = 25;
    int den = 1;
};
FrameRate FrameRateFor(int system);
// Frames between key frames: 12 for PAL, 15 for NTSC; for H.264 2 s (50, 60).
int GopSizeFor(const ConversionPreset& preset, int system);

// The video bit rate in bit/s for a frame of `width` x `height`.
qint64 VideoBitRate(const ConversionPreset& preset, bool high, int width, int height);

// The disc frame of `format` in TV `system` (0 PAL, 1 NTSC): 352 x 288 / 352 x 240 for VCD,
// 480 x 576 / 480 x 480 for SVCD, 720 x 576 / 720 x 480 for DVD; an empty size for the
// other formats.
QSize DiscFrameSize(int format, int system);

// Everything the encoders and the multiplexer of one output are given.
struct StreamPlan {
    ConversionPreset preset;  // container and codecs (a DVD disc's sound is AC-3)
    FrameRate rate;
    int width = 0, height = 0;       // the coded frame
    int shapeNum = 1, shapeDen = 1;  // the shape the frame is shown at: 4:3, 16:9, or its own
    int sarNum = 1, sarDen = 1;      // the sample aspect that shows it so
    int gopSize = 12;
    qint64 bitRate = 0;      // average video bit/s; 0 when coded at a constant quality
    qint64 minRate = 0;      // floor; equal to bitRate for a constant rate
    qint64 maxRate = 0;      // ceiling; 0 for none
    int bufferBits = 0;      // the decoder's buffer; 0 for the encoder's own
    int crf = 0;             // x264 rate factor; 0 when coded at the bit rates
    bool scanOffsets = false;  // SVCD's scan-offset user data
    bool keyFramesAtCuts = true;  // a key frame at a cut as well as every gopSize frames
    int packSize = 0;        // program stream pack in bytes; 0 for other containers
    qint64 muxRate = 0;      // program stream multiplex rate in bit/s; 0 for other containers
    bool disc = false;       // the disc standard's stream (the table above)
};

// The plan of `format` in `system` for a frame of `width` x `height`, at high quality or
// standard; `maxBitRate` is the high quality's ceiling in bit/s (0 for none).
StreamPlan PlanStream(int format, int system, int width, int height, bool high, qint64 maxBitRate);

// Where a picture of `picture` square pixels goes in the frame of `plan`: the whole frame
// when its shape is the frame's shown shape (within 1 %), else the largest area of the same
// shape, centred, on even lines and columns (the bars around it are black).
QRect PictureArea(const StreamPlan& plan, QSize picture);
