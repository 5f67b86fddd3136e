/*
 * Keeps at most one planned return, in backAt_. Hiding for a while again moves it: hidden at 10:00
 * and again at 10:20, the pets are due at 10:50.
 */
#include "app/glue/putaway/ZidaReturn.hpp"

#include "app/services/shell/AppShell.hpp"
#include "app/services/stage/StageGlue.hpp"

namespace kobble::app {

void ZidaReturn::togglePutAway() {
    if (stage_.isPutAway()) {
        forget();
        glue_.bringBack();
    } else {
        stage_.putAway();
    }
    shell_.refreshStatusIcon();
}

void ZidaReturn::hideAWhile() {
    if (!stage_.isPutAway()) stage_.poofAway();
    backAt_ = clock_.now().adding(awhile);
    shell_.refreshStatusIcon();
}

void ZidaReturn::checkZidaBack() {
    if (!backAt_ || clock_.now() < *backAt_) return;
    // Dropped before the put-away test, so a plan that has come due is used up even when the pets
    // are already out.
    forget();
    if (stage_.isPutAway()) glue_.bringBack();
    shell_.refreshStatusIcon();
}

} // namespace kobble::app
