/*
 * Gathers the visitors into pointer lists, lead first and pack after it in order; the pointers aim
 * into run and followers, so changing either can leave them dangling.
 */
#include "stage/opps/OppVisitors.hpp"

namespace kobble::stage {

std::vector<OppRun*> OppVisitors::oppsOf(const OppScare& of) {
    std::vector<OppRun*> opps;
    if (run && run->scare.get() == &of) opps.push_back(&*run);
    if (scare.get() == &of)
        for (OppRun& follower : followers)
            opps.push_back(&follower);
    return opps;
}

std::vector<const OppRun*> OppVisitors::all() const {
    std::vector<const OppRun*> opps;
    if (run) opps.push_back(&*run);
    for (const OppRun& follower : followers)
        opps.push_back(&follower);
    return opps;
}

} // namespace kobble::stage
