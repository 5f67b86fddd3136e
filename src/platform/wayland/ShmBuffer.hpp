#pragma once

#include <QImage>
#include <QSize>
#include <memory>

struct wl_buffer;
struct wl_shm;

namespace kobble::platform {

// A picture in memory shared with the compositor, as one Wayland buffer: premultiplied ARGB,
// which is the compositor's ARGB8888 byte for byte. While the compositor holds it (from the
// commit that attached it until it is released) it must not be drawn on.
class ShmBuffer {
public:
    // Null when the memory cannot be had.
    static std::unique_ptr<ShmBuffer> make(wl_shm* shm, QSize pixels);
    ~ShmBuffer();
    ShmBuffer(const ShmBuffer&) = delete;
    ShmBuffer& operator=(const ShmBuffer&) = delete;

    wl_buffer* buffer() const { return buffer_; }
    QImage& image() { return image_; }
    QSize size() const { return image_.size(); }
    bool busy() const { return busy_; }
    // Attached and committed: the compositor reads it until it says otherwise.
    void lend() { busy_ = true; }

private:
    ShmBuffer() = default;

    wl_buffer* buffer_ = nullptr;
    void* memory_ = nullptr;
    std::size_t bytes_ = 0;
    QImage image_;
    bool busy_ = false;
};

} // namespace kobble::platform
