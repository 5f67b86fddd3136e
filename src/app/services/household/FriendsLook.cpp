// Look around is not part of the model yet: no run starts, and every send says it is off.
#include "app/services/household/Friends.hpp"

#include "content/text/Localization.hpp"

namespace kobble::app {
namespace {

FriendsOutcome lookOff() { return {.title = content::L("Not sent"), .detail = content::L("Look around is off.")}; }

} // namespace

std::string Friends::lookTitle(const LookPerson& person) const {
    if (person.nick) return *person.nick;
    return content::L("Someone with a {kind}", {{"kind", person.look.kind}});
}
void Friends::startLookAround(const std::string& /*nickname*/, Refusal done) {
    done(content::L("Look around isn't available in this version yet."));
}
void Friends::sendLook(const LookEvent& /*event*/, const LookPerson& /*to*/, Outcome done) { done(lookOff()); }
void Friends::inviteLook(const LookPerson& /*to*/, Outcome done) { done(lookOff()); }
void Friends::reportLook(const LookPerson& /*person*/, const std::string& /*reason*/, Outcome done) {
    done(lookOff());
}

} // namespace kobble::app
