/*
 * Gathers the encoder functions and a version number into one constant table and returns its
 * address through an exported function whose C linkage keeps the name unmangled.
 */
#include "platform/ffmpeg/FfmpegEncoder.hpp"

namespace kobble::platform::video {
namespace {

constexpr Entry entry{.version = entryVersion,
                      .open = &openEncoder,
                      .addFrame = &addFrame,
                      .addSound = &addSound,
                      .finish = &finishEncoder,
                      .close = &closeEncoder};

} // namespace
} // namespace kobble::platform::video

extern "C" __attribute__((visibility("default"))) const kobble::platform::video::Entry* kobble_video_entry() {
    return &kobble::platform::video::entry;
}
