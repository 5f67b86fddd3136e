// How soon a bare Qt program has its first frame out: a plain window painted once, with no code of
// Kobble's but the reading of the process's age that Kobble's own start-up lines use. The stage's
// first frame is set against this in bench/desktop_cost.
//   kobble_window_floor
// Prints the milliseconds from the process's start to the window's first frame handed to the
// display server, then ends.

#include "platform/stage/ProcessAge.hpp"

#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QTimer>

#include <cstdio>

namespace {

class FirstFrame final : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(QRect(QPoint(), size()), QColor("#f6f1e7"));
        if (painted_) return;
        painted_ = true;
        // The painted frame goes to the server once this returns.
        QTimer::singleShot(0, this, [] {
            const auto age = kobble::platform::processAgeMilliseconds();
            std::printf("%.0f\n", age.value_or(-1));
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }

private:
    bool painted_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    FirstFrame window;
    window.resize(360, 480);
    window.show();
    return QGuiApplication::exec();
}
