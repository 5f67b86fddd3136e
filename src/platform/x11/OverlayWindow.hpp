#pragma once

#include "platform/x11/XcbConnection.hpp"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QWindow>
#include <cstdint>
#include <functional>
#include <vector>

namespace kobble::platform {

// One monitor's overlay: a transparent, frameless window above the other windows, on every
// workspace, out of the taskbar and the pager, that never takes the keyboard focus. Clicks pass
// through it except inside its input region, which is empty at first. It shows an image the
// caller paints, sending only the parts that changed. Everything it sends goes out on the
// caller's connection at the caller's next flush, so a frame costs the server one wake-up.
class OverlayWindow final : public QWindow {
public:
    // What the mouse does inside the input region. A press keeps the mouse until its release, so
    // a drag goes on reaching this window outside the region too.
    struct Mouse {
        std::function<void(int clickCount)> pressed;
        std::function<void()> dragged;
        std::function<void()> released;
        std::function<void()> rightPressed;
    };

    // `connection` sets the window manager properties and the input shape and carries the
    // pixels; `frame` is the monitor's frame in desktop space.
    OverlayWindow(XcbConnection& connection, const QRect& frame);
    ~OverlayWindow() override;

    std::uint32_t xid() const { return std::uint32_t(winId()); }

    // Sets the areas (window coordinates) that take clicks. Nothing is sent to the server when
    // they are the same as before; answers whether the shape was set.
    bool setInputRegion(const QRegion& region);
    const QRegion& inputRegion() const { return input_; }

    // Sends the `dirty` pixels of `image` (ARGB32 premultiplied, as large as the window in device
    // pixels) to the window.
    void present(const QImage& image, const QRegion& dirty);

    void setMouse(Mouse mouse) { mouse_ = std::move(mouse); }
    // Called when the window's pixels were lost or never shown: the whole image is wanted.
    void setExposed(std::function<void()> exposed) { exposed_ = std::move(exposed); }

protected:
    void exposeEvent(QExposeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void describeToWindowManager();
    void press(const QMouseEvent& event, int clickCount);
    void sendInputShape();
    void putRows(const QImage& image, const QRect& rect);

    XcbConnection& connection_;
    std::uint32_t gc_ = 0;
    std::uint8_t depth_ = 32;
    QRegion input_;
    Mouse mouse_;
    std::function<void()> exposed_;
    std::vector<std::uint8_t> rows_; // a rectangle's rows, packed for the request
};

} // namespace kobble::platform
