#pragma once

#include "platform/x11/XcbConnection.hpp"

#include <QImage>
#include <QRect>
#include <QSize>
#include <memory>
#include <span>

namespace kobble::platform {

// An ARGB image in memory the X server shares (MIT-SHM): showing part of it costs the server a
// read of that part instead of a copy through the socket. The server must not be reading while
// the image is painted on: `busy` says it may be, `wait` makes sure it is done.
class SharedImage {
public:
    // Cleared to transparent; none when the server cannot share memory with this process (a
    // remote display, no MIT-SHM) or the memory cannot be had.
    static std::unique_ptr<SharedImage> make(XcbConnection& connection, QSize size);
    ~SharedImage();
    SharedImage(const SharedImage&) = delete;
    SharedImage& operator=(const SharedImage&) = delete;

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }

    // Sends the rectangles of the image (which may overlap) to `drawable` (of depth `depth`) at the
    // same place; the server reports when it has read them.
    void put(std::uint32_t drawable, std::uint32_t gc, std::uint8_t depth, std::span<const QRect> rects);
    bool busy() const { return busy_; }
    // The server's report that it has read the last put: true when `event` was it.
    bool takeCompletion(const xcb_generic_event_t& event);
    // Waits until the server has read everything put so far.
    void wait();

private:
    SharedImage(XcbConnection& connection, std::uint32_t segment, void* memory, QSize size);

    XcbConnection& connection_;
    std::uint32_t segment_;
    void* memory_;
    QImage image_;
    bool busy_ = false;
    std::uint8_t completionEvent_ = 0;
};

} // namespace kobble::platform
