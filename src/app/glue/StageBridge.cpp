#include "app/glue/StageBridge.hpp"

#include "app/model/AppModel.hpp"

#include <utility>

namespace kobble::app {

StageBridge::StageBridge(Parts parts)
    : stage_(parts.stage), moments_(parts.moments), clock_(parts.clock), sounds_(parts.sounds) {}

StageBridge::~StageBridge() = default;

void StageBridge::attach(AppModel& model) { model_ = &model; }

void StageBridge::later(double seconds, std::function<void(StageBridge&)> body) {
    std::weak_ptr<char> alive = alive_;
    clock_.after(seconds, [this, alive, body = std::move(body)] {
        if (!alive.expired()) body(*this);
    });
}

} // namespace kobble::app
