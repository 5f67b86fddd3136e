#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickWindow>

namespace kobble::bench {

// Milliseconds on `clock` when `window` has swapped its next frame onto the screen; -1 when it
// drew none within ten seconds or there is no window.
inline double untilNextFrame(QQuickWindow* window, const QElapsedTimer& clock) {
    if (!window) return -1;
    bool drawn = false;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, [&] { drawn = true; });
    while (!drawn && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QObject::disconnect(connection);
    return drawn ? double(clock.nsecsElapsed()) / 1e6 : -1;
}

} // namespace kobble::bench
