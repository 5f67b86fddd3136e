#include "app/services/Services.hpp"

namespace kobble::app {

namespace {
template <class T>
void fill(std::shared_ptr<T>& member) {
    if (!member) member = std::make_shared<T>();
}
} // namespace

Services Services::completed() const {
    Services all = *this;
    fill(all.hub);
    fill(all.stage);
    fill(all.helpers);
    fill(all.life);
    fill(all.dialogue);
    fill(all.friends);
    fill(all.deliveries);
    fill(all.backups);
    fill(all.versionGate);
    fill(all.updater);
    fill(all.views);
    fill(all.heldItems);
    fill(all.helpersGlue);
    fill(all.router);
    fill(all.cases);
    fill(all.justice);
    fill(all.shell);
    fill(all.groupLife);
    fill(all.scores);
    fill(all.opps);
    fill(all.stageOpps);
    fill(all.stageExtras);
    fill(all.stageChases);
    return all;
}

} // namespace kobble::app
