/*
 * Declares the calls that drive one Encoder: open it from a path and size, add frames and sound,
 * finish, then close, with failures reported through a Failure pointer.
 */
#pragma once

#include "platform/share/VideoEncoderModule.hpp"

namespace kobble::platform::video {

Encoder* openEncoder(const char* path, int width, int height, Failure* failure);
bool addFrame(Encoder* encoder, const std::uint8_t* pixels, int bytesPerLine, std::int64_t index,
              Failure* failure);
bool addSound(Encoder* encoder, const float* samples, int count, std::int64_t first, Failure* failure);
bool finishEncoder(Encoder* encoder, Failure* failure);
void closeEncoder(Encoder* encoder);

} // namespace kobble::platform::video
