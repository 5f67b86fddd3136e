#include "app/glue/putaway/ZidaReturn.hpp"

namespace kobble::app {

void ZidaReturn::togglePutAway() {
    if (port_.isPutAway()) {
        forget();
        port_.bringBack();
    } else {
        port_.putAway();
    }
    port_.refreshIcon();
}

void ZidaReturn::hideAWhile() {
    if (!port_.isPutAway()) port_.poofAway();
    backAt_ = port_.now().adding(awhile);
    port_.refreshIcon();
}

void ZidaReturn::checkZidaBack() {
    if (!backAt_ || port_.now() < *backAt_) return;
    forget();
    if (port_.isPutAway()) port_.bringBack();
    port_.refreshIcon();
}

} // namespace kobble::app
