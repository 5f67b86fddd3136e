#include "ui/router/SlicedIncubation.hpp"

#include <limits>

namespace kobble::ui {

namespace {

// Short beside a frame of the pets' (16 ms).
constexpr int sliceMs = 4;

} // namespace

SlicedIncubation::SlicedIncubation() {
    slices_.setInterval(0);
    QObject::connect(&slices_, &QTimer::timeout, [this] { incubateFor(sliceMs); });
}

void SlicedIncubation::finish() {
    if (incubatingObjectCount() > 0) incubateFor(std::numeric_limits<int>::max());
}

void SlicedIncubation::incubatingObjectCountChanged(int incubatingObjectCount) {
    if (incubatingObjectCount > 0) {
        slices_.start();
    } else {
        slices_.stop();
    }
}

} // namespace kobble::ui
