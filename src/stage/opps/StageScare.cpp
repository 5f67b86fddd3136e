#include "stage/opps/StageScare.hpp"

#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/opps/OppVisitors.hpp"

namespace kobble::stage {

StageScare::StageScare(const StageParts& parts, OppVisitors& visitors, OppStaging& staging, OppExits& exits)
    : parts_(parts), visitors_(visitors), staging_(staging), exits_(exits) {}

double StageScare::size() const {
    return parts_.controller.pointSize();
}
core::Date StageScare::now() const {
    return parts_.clock.now();
}

void StageScare::laterInScare(const std::shared_ptr<OppScare>& scare, double seconds,
                              std::function<void(StageScare&, OppScare&)> body) {
    staging_.later().after(seconds, [this, scare, body = std::move(body)] {
        if (!scare->ended) body(*this, *scare);
    });
}

} // namespace kobble::stage
