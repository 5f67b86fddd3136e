#include "app/glue/putaway/ZidaReturn.hpp"

namespace kobble::app {

void ZidaReturn::togglePutAway() {
    if (stage_.isPutAway()) {
        forget();
        port_.bringBack();
    } else {
        stage_.putAway();
    }
    port_.refreshIcon();
}

void ZidaReturn::hideAWhile() {
    if (!stage_.isPutAway()) stage_.poofAway();
    backAt_ = clock_.now().adding(awhile);
    port_.refreshIcon();
}

void ZidaReturn::checkZidaBack() {
    if (!backAt_ || clock_.now() < *backAt_) return;
    forget();
    if (stage_.isPutAway()) port_.bringBack();
    port_.refreshIcon();
}

} // namespace kobble::app
