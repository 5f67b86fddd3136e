#include "app/services/household/LookAround.hpp"

#include "content/text/Localization.hpp"

namespace kobble::app {
namespace {

FriendsOutcome lookOff() {
    return {.title = content::L("Not sent"), .detail = content::L("Look around is off.")};
}

} // namespace

std::string LookAround::lookTitle(const LookPerson& person) const {
    if (person.friendName) return *person.friendName;
    if (person.nick) return *person.nick;
    return content::L("Someone with a {kind}", {{"kind", person.look.kind}});
}
// Without a friends service there is no friends identity to look around with.
void LookAround::startLookAround(const std::string& /*nickname*/, Refusal done) {
    done(content::L("Join Friends first."));
}
void LookAround::sendLook(const LookEvent& /*event*/, const LookPerson& /*to*/, Outcome done) {
    done(lookOff());
}
void LookAround::inviteLook(const LookPerson& /*to*/, Outcome done) { done(lookOff()); }
void LookAround::reportLook(const LookPerson& /*person*/, const std::string& /*reason*/, Outcome done) {
    done(lookOff());
}

} // namespace kobble::app
