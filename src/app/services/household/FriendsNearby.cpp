// LAN Mode is not part of the model yet: it is off, and every send says so.
#include "app/services/household/Friends.hpp"

#include "content/text/Localization.hpp"
#include "persistence/stores/NoteRecord.hpp"

namespace kobble::app {
namespace {

FriendsOutcome lanModeOff() {
    return {.title = content::L("Not sent"), .detail = content::L("LAN Mode is off. Turn it on in Nearby to send.")};
}

} // namespace

void Friends::startNearby(Refusal done) { done(content::L("LAN Mode couldn't start on this network.")); }
void Friends::deliverNearby(const NearbySaid& /*said*/, const NearbyPeer& /*to*/, Outcome done) { done(lanModeOff()); }
void Friends::inviteNearby(const NearbyPeer& /*to*/, Outcome done) { done(lanModeOff()); }
std::vector<persistence::NoteRecord> Friends::noteThread(const std::string& /*friendID*/) const { return {}; }
void Friends::sendNote(const std::string& /*text*/, const std::string& /*friendID*/, Outcome done) { done(lanModeOff()); }
void Friends::resendNote(const core::Uuid& /*note*/, const std::string& /*friendID*/, Outcome done) {
    done(lanModeOff());
}

} // namespace kobble::app
