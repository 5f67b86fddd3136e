#pragma once

#include "platform/x11/XcbConnection.hpp"

#include <QImage>
#include <QRect>
#include <cstddef>
#include <memory>

namespace kobble::platform {

// Memory shared with the X server (MIT-SHM) through which pictures travel to their windows: each
// part's pixels are copied in after the last, and the server reads them from there, which costs it
// a read instead of a copy through the socket, and the program a copy instead of a write to it.
// The memory is written in two halves in turn, a half again only once the server has said it read
// what that half held. The server is asked to say so once a half, on the first part of the next:
// it handles one connection's requests in order. So a frame asks the server nothing and hears
// nothing from it, and its image stays the program's own to paint on at any time.
class SharedRing {
public:
    static constexpr std::size_t halfBytes = 1024 * 1024;

    // None when the server cannot share memory with this process (a remote display, no MIT-SHM)
    // or the memory cannot be had.
    static std::unique_ptr<SharedRing> make(XcbConnection& connection);
    ~SharedRing();
    SharedRing(const SharedRing&) = delete;
    SharedRing& operator=(const SharedRing&) = delete;

    // Whether a part of `pixels` travels here: no more than a half holds.
    static bool carries(QSize pixels);
    // Sends the pixels of `rect` of `image` (premultiplied ARGB, `rect` within it and carried) to
    // `drawable` (of depth `depth`) at `to`. Waits for the server only when it has not
    // yet said it read the half to write, which a whole half of pixels later it nearly always has.
    void put(std::uint32_t drawable, std::uint32_t gc, std::uint8_t depth, const QImage& image, const QRect& rect,
             QPoint to);
    // Gives the memory back to the system once the server has read all that was put, and starts
    // again from its beginning: frames at rest send little and seldom, and a ring written through
    // would stay resident whole. Waits for the server only when something was put since the last
    // time.
    void release();
    // The server's word that it read a half: true when `event` was it.
    bool takeCompletion(const xcb_generic_event_t& event);
    // Whether the server still owes that word.
    bool owed() const { return owed_; }

private:
    SharedRing(XcbConnection& connection, std::uint32_t segment, void* memory);
    // Turns to the other half, once the server has read it.
    void turn();
    // Waits until the server has handled every request sent so far.
    void waitForServer();

    XcbConnection& connection_;
    std::uint32_t segment_;
    uchar* memory_;
    std::uint8_t completionEvent_ = 0;
    std::size_t half_ = 0; // the half written now: 0 or 1
    std::size_t used_ = 0; // its bytes written so far
    bool turned_ = false;  // a half was just turned to: its first part asks for the word
    bool written_ = false; // something was put since the memory was last given back
    bool owed_ = false;
    std::uint16_t asked_ = 0; // the sequence number of the part that asked for the word owed
};

} // namespace kobble::platform
