/*
 * Refuses the friends actions defined here, ignoring their arguments and contacting no service.
 * Each method calls its callback exactly once before returning, so a caller must be ready for the
 * answer while still inside its own call.
 */
#include "app/services/household/Friends.hpp"

#include "content/text/Localization.hpp"

namespace kobble::app {
namespace {

std::string unavailable() { return content::L("Friends isn't available right now."); }

// Kind keeps its default, failure, and retryable stays false, so the button that asked gets a
// failure not worth retrying.
void refuse(Friends::Outcome& done) { done(FriendsOutcome{.title = unavailable()}); }

} // namespace

// A filled optional means refusal; an empty one would read as having joined.
void Friends::joinFriends(const std::string& /*displayName*/, Refusal done) { done(unavailable()); }
void Friends::leaveFriends(Refusal done) { done(unavailable()); }
void Friends::createInvite(Outcome done) { refuse(done); }
void Friends::acceptInvite(const std::string& /*code*/, Outcome done) { refuse(done); }
void Friends::confirmFriend(const std::string& /*friendID*/, Outcome done) { refuse(done); }
void Friends::removeFriend(const friends::Friend& /*friendHome*/, Outcome done) { refuse(done); }
void Friends::blockFriend(const friends::Friend& /*friendHome*/, Outcome done) { refuse(done); }
void Friends::sendVisit(const core::Uuid& /*pet*/, const friends::Friend& /*to*/, Outcome done) { refuse(done); }
void Friends::sendTreatBack(const friends::Visit& /*visit*/, Outcome done) { refuse(done); }
void Friends::sendGuestHome(const friends::Visit& /*visit*/, Outcome done) { refuse(done); }
void Friends::extendVisit(const friends::Visit& /*visit*/, Outcome done) { refuse(done); }
void Friends::reportFriend(const friends::Friend& /*friendHome*/, const std::string& /*reason*/, Outcome done) {
    refuse(done);
}

} // namespace kobble::app
