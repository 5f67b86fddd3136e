// A reply of the friends service, read as the friends client reads each kind: the sync's
// snapshot, a list of friends, one friend, a visit, a list of visits, an invitation, the mailbox
// poll, the delivery pass and the prekey replies, and a message of the live link. What a reader
// accepts must be written back in a form the same reader accepts, and its derived values must
// answer; a live message is read only within its limit.

#include "FuzzCheck.hpp"
#include "core/codec/Json.hpp"
#include "friends/client/AnswerCheck.hpp"
#include "friends/endpoints/DeliveryEndpoints.hpp"
#include "friends/endpoints/PrekeyEndpoints.hpp"
#include "friends/records/FriendsSnapshot.hpp"
#include "friends/records/Invite.hpp"
#include "friends/records/Mailbox.hpp"
#include "friends/records/ReplyReading.hpp"
#include "protocol/live/LiveMessages.hpp"

#include <vector>

namespace {

using namespace kobble::friends;

void answer(const Visit& visit) {
    (void)visit.isOn(visit.start);
    (void)visit.endedEarly();
}

void answer(const std::vector<Visit>& visits) {
    for (const auto& visit : visits)
        answer(visit);
}

void answer(const Friend& friendship) {
    (void)friendship.badge({});
    if (friendship.visit) answer(*friendship.visit);
}

void answer(const std::vector<Friend>& friends) {
    for (const auto& friendship : friends)
        answer(friendship);
}

void answer(const FriendsSnapshot& snapshot) {
    answer(snapshot.friends);
    for (const auto& visit : snapshot.incoming)
        answer(visit);
    for (const auto& visit : snapshot.outgoing)
        answer(visit);
}

void answer(const Invite&) {}
void answer(const Mailbox&) {}

template <class Reply>
void readAs(std::string_view body) {
    const auto reply = readReply<Reply>(body);
    if (!reply) return;
    answer(*reply);
    // Dates with fractions of a millisecond may move by a rounding step on the way, so the
    // written form is asked to read, not to be equal.
    const auto text = kobble::core::encodeText(*reply);
    kobble::fuzz::require(text.has_value(), "an accepted reply encodes");
    kobble::fuzz::require(readReply<Reply>(*text).has_value(), "an accepted reply reads back");
}

// The prekey replies (a claimed prekey, how many are available), read as the client reads them.
template <class Reply>
void readPrekeyReply(std::string_view body) {
    const auto read = [](std::string_view bytes) {
        return readAnswer<Reply>({.status = 200, .body = std::string(bytes)}, prekeyReplyBytes);
    };
    const auto reply = read(body);
    if (!reply) return;
    kobble::fuzz::require(body.size() <= prekeyReplyBytes, "a prekey reply is read within its limit");
    const auto text = kobble::core::encodeText(*reply);
    kobble::fuzz::require(text.has_value(), "an accepted prekey reply encodes");
    kobble::fuzz::require(read(*text) == reply, "an accepted prekey reply reads back alike");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body = kobble::fuzz::textOf(data, size);
    readAs<FriendsSnapshot>(body);
    readAs<std::vector<Friend>>(body);
    readAs<Friend>(body);
    readAs<Visit>(body);
    readAs<std::vector<Visit>>(body);
    readAs<Invite>(body);
    readAs<Mailbox>(body);
    if (const auto pass = readDeliveryPass(body)) {
        const auto text = kobble::core::encodeText(*pass);
        kobble::fuzz::require(text.has_value(), "an accepted pass encodes");
        kobble::fuzz::require(readDeliveryPass(*text).has_value(), "an accepted pass reads back");
    }
    readPrekeyReply<ClaimedPrekey>(body);
    readPrekeyReply<PrekeysAvailable>(body);
    if (const auto message = kobble::protocol::readLiveMessage(body)) {
        kobble::fuzz::require(body.size() <= kobble::protocol::kLiveMessageLimit,
                              "a live message is read within its limit");
        if (message->pokes) {
            const auto again =
                kobble::protocol::readLiveMessage(kobble::protocol::livePokeMessage(*message->pokes));
            kobble::fuzz::require(again && again->pokes == message->pokes,
                                  "a poke's kinds written again read alike");
        }
    }
    return 0;
}
