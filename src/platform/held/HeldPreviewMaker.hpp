#pragma once

#include "app/held/HeldItem.hpp"
#include "stage/held/carry/HeldFileClass.hpp"

#include <QByteArray>
#include <QImage>

#include <chrono>
#include <optional>
#include <string>

namespace kobble::platform {

// Small pictures of held pictures and videos. Held files come from anywhere, so every read is
// bounded: the file's size, the picture's pixels, the memory the decoder may take, and the time a
// video tool may run. Safe on any thread; it keeps no state.
namespace previews {

inline constexpr int side = 160;                                   // pixels of the longer side
inline constexpr std::int64_t largestImageFile = 64 * 1024 * 1024; // bytes
inline constexpr std::int64_t mostPixels = 100'000'000;
inline constexpr int decoderMegabytes = 256;
inline constexpr std::chrono::milliseconds toolTime{8'000};

// The picture shrunk so its longer side is `longest`; unchanged when it is not larger.
QImage downscaled(const QImage& image, int longest = side);
// A thumbnail of image bytes (a copied picture); none when they are no picture within bounds.
std::optional<app::HeldPreview> fromImageData(const QByteArray& bytes);
// The still of a picture file; none when it cannot be read within bounds.
std::optional<QImage> imageFile(const std::string& path);
// The first frame of a video, by ffmpegthumbnailer; none when the tool is missing, fails or runs
// out of time.
std::optional<QImage> videoFrame(const std::string& path);
// A video's length in seconds, by ffprobe; none when unknown, zero or not finite.
std::optional<double> videoLength(const std::string& path);
// The preview of a held file of this class: a thumbnail, a poster with its length, or the icon
// look when no picture could be made.
app::HeldPreview ofFile(const std::string& path, stage::HeldFileClass fileClass);

} // namespace previews

} // namespace kobble::platform
