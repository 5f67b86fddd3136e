#pragma once

#include <cstddef>
#include <cstdint>

// A video is written only when the user shares one, so the program does not link FFmpeg (and the
// codec libraries it brings): a module of its own (src/platform/ffmpeg) is loaded with the first
// video. This is all the two sides share.
namespace kobble::platform::video {

// One MPEG-4 file being written: H.264 at 30 frames a second and mono AAC at 44,100 Hz. Made and
// ended by the module. Frames and sound may be added from two threads at once; each kind from one.
struct Encoder;

// Why a call failed, in FFmpeg's words.
struct Failure {
    char text[256];
};

inline constexpr int framesPerSecond = 30;
inline constexpr int sampleRate = 44'100;

struct Entry {
    // The module and the program were built together; a stray module of another build is refused.
    int version;
    // A file at `path` (created, never followed through a link) with its header written; none,
    // with `failure` set, when it cannot be made or an encoder cannot be opened.
    Encoder* (*open)(const char* path, int width, int height, Failure* failure);
    // Frame `index` (shown at index/30 s) from premultiplied 32-bit pixels in B, G, R, A byte order.
    bool (*addFrame)(Encoder* encoder, const std::uint8_t* pixels, int bytesPerLine, std::int64_t index,
                     Failure* failure);
    // Mono samples in -1...1, the first at sample `first` of the track.
    bool (*addSound)(Encoder* encoder, const float* samples, int count, std::int64_t first, Failure* failure);
    // Flushes both encoders and writes the file's index; the file is complete when it answers true.
    bool (*finish)(Encoder* encoder, Failure* failure);
    // Ends the encoder and closes its file (finished or not).
    void (*close)(Encoder* encoder);
};

inline constexpr int entryVersion = 1;
inline constexpr const char* entrySymbol = "kobble_video_entry";

} // namespace kobble::platform::video

extern "C" const kobble::platform::video::Entry* kobble_video_entry();
