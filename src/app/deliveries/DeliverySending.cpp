/*
 * Carries a delivery from draft to answer in a chain of asynchronous steps: the checks of friend,
 * route and pet, the household's id and key, the pass, the signature, and then the handing over,
 * either to a computer on this network or sealed through the service. One shared `Run` travels
 * through the callbacks and gathers what the steps yield. A refused pass sends the run back once
 * to the step that asks for it. An online send is also kept in the database as it goes, and one
 * whose arrival is in doubt becomes the pending delivery that can be sent again unchanged.
 */
#include "app/deliveries/DeliverySending.hpp"

#include "app/deliveries/DeliveryLooks.hpp"
#include "app/deliveries/DeliveryMessages.hpp"
#include "app/deliveries/DeliveryOutcomes.hpp"
#include "app/deliveries/DeliveryRoutes.hpp"
#include "app/doors/Doors.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/friends/FriendsOutcomes.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/text/Localization.hpp"
#include "deliveries/envelope/DeliveryEnvelope.hpp"
#include "deliveries/limits/DeliveryTally.hpp"
#include "deliveries/script/DeliveryValidator.hpp"
#include "protocol/records/Problem.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::app {

using content::L;
using deliveries::DeliveryEnvelope;
namespace outcome = deliveryOutcome;

// What a send has gathered so far, held by the callback that is waiting. `me`, `key` and `script`
// are set once, while `pass`, `now` and `envelope` are written anew when a refused pass makes the
// send sign again.
struct DeliverySending::Run {
    deliveries::DeliveryDraft draft;
    friends::Friend to;
    brain::Pet pet;
    bool costume = false;
    MessageRoute route = MessageRoute::online;
    Done done;
    std::string me;
    core::ed25519::PublicKey key{};
    core::Bytes script;
    std::string pass;
    // Set until the one renewal of the pass a send may make.
    bool mayRenew = true;
    DeliveryEnvelope envelope;
    core::Date now;
    persistence::SendRecord kept;
};

namespace {

std::string notSetUp() { return L("Friends isn't set up yet."); }

std::string notOnNetwork(const std::string& name) {
    return L("{name} isn't on this network right now. Choose Online, or try again when they are.", {{"name", name}});
}

const friends::FriendsError* clientError(const friends::EndpointError& error) {
    return std::get_if<friends::FriendsError>(&error);
}

bool isCode(const friends::EndpointError& error, std::string_view code) {
    const auto* client = clientError(error);
    return client && client->code() == code;
}

// The words of the service's refusal, naming the rule it applied.
std::string serviceSaid(const friends::EndpointError& error) {
    const auto* client = clientError(error);
    const auto* server = client ? client->as<friends::FriendsError::Server>() : nullptr;
    return server ? server->message : std::string();
}

} // namespace

DeliverySending::DeliverySending(const Doors& doors, DeliverySurroundings& surroundings,
                                 std::shared_ptr<const content::ContentBundle> content,
                                 std::optional<DeliveryPassKey> passKey)
    : household_(doors.household),
      changes_(doors.changes),
      clock_(doors.clock),
      online_(doors.online),
      surroundings_(surroundings),
      content_(std::move(content)),
      passKey_(std::move(passKey)) {
    // Reads through `household_`, so it has to follow the initializers. It also forgets failed
    // sends older than the newest one, and the newest too if its draft can't be read.
    unsent_ = keptUnsent();
}

// The callbacks of the client share this flag and test it before touching a member. An answer that
// comes after the end is dropped, and `done` is then not called.
DeliverySending::~DeliverySending() { *alive_ = false; }

void DeliverySending::sendDelivery(deliveries::DeliveryDraft draft, const std::optional<std::string>& to,
                                   const std::optional<core::Uuid>& petID, bool costume, MessageRoute route,
                                   Done done) {
    if (!online_.oldEnough()) return done(outcome::notSent(friendsOutcome::tooYoung()));
    const auto friends = surroundings_.friends();
    // An empty `to` matches nobody, so it ends in the same answer as a friend no longer on the
    // list. `chosen` points into the local list above, which is why the run takes the friend by
    // value.
    const auto chosen = std::ranges::find_if(friends, [&](const friends::Friend& f) { return to && f.id == *to; });
    if (chosen == friends.end()) return done(outcome::notSent(L("Pick a friend to send it to.")));
    if (const auto problem = deliveryRoutes::to(chosen->id, surroundings_, online_).of(route))
        return done(outcome::notSent(routeProblemText(*problem, route, chosen->displayName)));
    // A send on this network needs these as well, though its route doesn't ask for them: the id,
    // the key and the signature come through `calls_`.
    if (!online_.joined() || !calls_) return done(outcome::notSent(notSetUp()));
    const auto pet = surroundings_.carrier(petID);
    if (!pet) return done(outcome::notSent(L("Pick a pet first.")));
    auto run = std::make_shared<Run>(Run{.draft = std::move(draft),
                                         .to = *chosen,
                                         .pet = *pet,
                                         .costume = costume,
                                         .route = route,
                                         .done = std::move(done)});
    // A send through Friends is kept from here, so that a program ended before its answer finds it.
    if (route == MessageRoute::online) {
        // `sealed` stays empty until the envelope is sealed. `finishKeptSends` tells by that
        // whether to start over from the draft or to send the same bytes again.
        run->kept = persistence::SendRecord{.id = core::Uuid::random(),
                                            .friendID = chosen->id,
                                            .friendName = chosen->displayName,
                                            .petID = pet->id,
                                            .draftJSON = core::encodeText(run->draft).value_or("{}"),
                                            .costume = costume,
                                            .sealed = {},
                                            .made = clock_.now(),
                                            .notSent = std::nullopt};
        keepSend(run->kept);
        run->done = forgettingOnEnd(run->kept.id, std::move(run->done));
    }
    withIdentity(std::move(run));
}

// Wraps `done` so that a sure answer removes the kept record, while an unsure one leaves it for a
// later resend. The forgetting comes first, because `done` is free to do anything, even to end
// this object.
DeliverySending::Done DeliverySending::forgettingOnEnd(const core::Uuid& kept, Done done) {
    return [this, alive = alive_, kept, done = std::move(done)](DeliverySendAnswer answer) {
        if (*alive && answer.sure) forgetSend(kept);
        done(std::move(answer));
    };
}

// The household's id and key, then the script in its send form.
void DeliverySending::withIdentity(std::shared_ptr<Run> run) {
    calls_->householdID([this, alive = alive_, run](std::optional<std::string> me) {
        if (!*alive) return;
        if (!me) return run->done(outcome::notSent(notSetUp()));
        run->me = std::move(*me);
        calls_->publicKey([this, alive, run](std::optional<core::ed25519::PublicKey> key) {
            if (!*alive) return;
            if (!key) return run->done(outcome::notSent(notSetUp()));
            run->key = *key;
            const auto& catalog = deliveryCatalog();
            const auto script = run->draft.script(deliveryLook(run->pet, run->costume, catalog));
            using deliveries::DeliveryValidator;
            const auto problems = DeliveryValidator::problems(script, catalog, DeliveryValidator::Mode::send);
            // Only the first problem is told. The pending delivery is still untouched here, so a
            // draft that fails its checks doesn't cost the chance to resend that one.
            if (!problems.empty())
                return run->done(outcome::notSent(deliveryMessage(problems.front(), catalog.limits)));
            // These same bytes are signed and put in the envelope; encoding the script a second
            // time elsewhere could make the signature miss.
            const std::string canonical = DeliveryValidator::canonicalBytes(script);
            run->script.assign(canonical.begin(), canonical.end());
            // A new delivery that passed its checks takes the place of one still in doubt.
            if (pending_) forgetSend(pending_->kept);
            pending_.reset();
            askPass(run, false);
        });
    });
}

void DeliverySending::askPass(std::shared_ptr<Run> run, bool renew) {
    // The online state decides whether the service may be asked. A send on this network can thus
    // go out in Offline mode with a pass still fresh enough in memory, and asks for Online mode
    // only without one.
    currentDeliveryPass(run->me, run->key, renew, online_.online(), [this, alive = alive_, run](PassResult pass) {
        if (!*alive) return;
        if (!pass) {
            if (std::holds_alternative<PassUnavailable>(pass.error()))
                return run->done(outcome::notSent(L("Sending needs Online mode for a moment. Switch to Online in "
                                                    "Settings \u203A Privacy, then try again.")));
            const auto& error = std::get<friends::EndpointError>(pass.error());
            if (const auto* client = clientError(error)) return run->done(outcome::of(*client, false));
            return run->done(outcome::notSent(friendsOutcome::describe(error)));
        }
        run->pass = std::move(*pass);
        sign(run);
    });
}

void DeliverySending::sign(std::shared_ptr<Run> run) {
    // Each signing takes a new nonce and time, also the one after a renewed pass, so the second
    // attempt is a delivery of its own and not a repeat of the refused one.
    const auto nonce = surroundings_.nonce();
    if (!nonce)
        return run->done(
            outcome::notSent(L("Secure storage isn't available. Unlock your computer and try again."), true));
    run->now = clock_.now();
    // Whole seconds, cut toward zero: 1700000000.9 becomes 1700000000. The signed message and the
    // envelope take this same number, while `run->now` keeps the fraction for the sealing.
    const auto sent = static_cast<std::int64_t>(std::trunc(run->now.secondsSince1970));
    const std::string message = DeliveryEnvelope::signedMessage(run->me, run->to.id, *nonce, sent, run->script);
    // The fields signed above must go in unchanged, or the signature no longer fits them. It is
    // empty until the client answers.
    run->envelope = DeliveryEnvelope{.from = run->me,
                                     .to = run->to.id,
                                     .nonce = *nonce,
                                     .sent = sent,
                                     .script = run->script,
                                     .pass = run->pass,
                                     .signature = {}};
    calls_->signDelivery(core::Bytes(message.begin(), message.end()),
                        [this, alive = alive_, run](FriendsCalls::Result<core::ed25519::Signature> signature) {
                            if (!*alive) return;
                            if (!signature) return failed(run, signature.error());
                            run->envelope.signature.assign(signature->begin(), signature->end());
                            handOver(run);
                        });
}

void DeliverySending::handOver(std::shared_ptr<Run> run) {
    // Checked only now because the text holds the pass and the signature too: a script that passed
    // the validator can still be too long as a whole. Exactly `maxBytes` is allowed.
    if (run->envelope.text().size() > DeliveryEnvelope::maxBytes)
        return run->done(outcome::notSent(L("That delivery is too big. Try fewer words.")));
    // The routes may have changed while the client worked.
    if (const auto problem = deliveryRoutes::to(run->to.id, surroundings_, online_).of(run->route))
        return run->done(outcome::notSent(routeProblemText(*problem, run->route, run->to.displayName)));
    if (run->route == MessageRoute::lan) return sendNearby(run);
    sendOnline(run);
}

// A nearby send leaves no kept record, no pending delivery and no entry in the tally; its answer
// ends it.
void DeliverySending::sendNearby(std::shared_ptr<Run> run) {
    const auto peer = surroundings_.nearbyFriendPeer(run->to.id);
    if (!peer) return run->done(outcome::notSent(notOnNetwork(run->to.displayName)));
    surroundings_.sendNearby(*peer, run->envelope.text(), [this, alive = alive_, run](NearbySent sent) {
        if (!*alive) return;
        if (sent == NearbySent::rateLimited)
            return run->done(outcome::notSent(L("Too fast. Wait a few seconds and try again."), true));
        if (sent == NearbySent::failed) return run->done(outcome::notSent(notOnNetwork(run->to.displayName)));
        surroundings_.startErrand(run->pet.id);
        run->done(outcome::sentOnNetwork(run->to.displayName));
    });
}

void DeliverySending::sendOnline(std::shared_ptr<Run> run) {
    // A changed identity counts the same as a missing or unreadable key: nothing is sealed to it.
    // An unset `identityChanged` means unchanged.
    const auto identity = run->to.identityChanged.value_or(false) || !run->to.publicKey
                              ? std::nullopt
                              : DeliveryEnvelope::strictBase64(*run->to.publicKey);
    if (!identity || identity->size() != core::ed25519::PublicKey{}.size())
        return run->done(outcome::of(
            friends::FriendsError::server(409, "", std::string(protocol::refusal::identity)), false));
    // Sealing claims one of the friend's one-time keys: none is spent on a send the limits refuse.
    if (auto refused = limitReached(run->to.id, run->to.displayName, clock_.now()))
        return run->done(std::move(*refused));
    calls_->encryptDelivery(run->envelope, *identity, run->now,
                           [this, alive = alive_, run](FriendsCalls::KeysResult<std::string> sealed) {
                               if (!*alive) return;
                               if (!sealed) {
                                   if (const auto* client = std::get_if<friends::FriendsError>(&sealed.error()))
                                       return run->done(outcome::of(*client, false));
                                   // What isn't a failure of the client is taken for the key store
                                   // here, which may open later, so this answer can be retried.
                                   return run->done(outcome::notSent(
                                       L("Secure storage isn't available. Unlock your computer and try again."),
                                       true));
                               }
                               // Sealing answers later, and the household may have gone offline
                               // meanwhile; past this point the bytes are handed to the service.
                               if (!online_.online() || !online_.oldEnough())
                                   return run->done(outcome::notSent(
                                       L("You're in Offline mode. Switch to Online in Settings \u203A Privacy.")));
                               // Stored before anything is posted: should the program end before
                               // the answer, `finishKeptSends` can repeat these very bytes rather
                               // than make a second delivery.
                               run->kept.sealed = *sealed;
                               keepSend(run->kept);
                               post(run, std::move(*sealed));
                           });
}

void DeliverySending::post(std::shared_ptr<Run> run, std::string sealed) {
    calls_->sendDelivery(sealed, sendAttempts, sendPause,
                        [this, alive = alive_, run, sealed](FriendsCalls::Result<friends::DeliveryReceipt> receipt) {
                            if (!*alive) return;
                            const core::Date now = clock_.now();
                            if (receipt) {
                                recordDeliverySent(run->to.id, true, now);
                                surroundings_.startErrand(run->pet.id);
                                return run->done(outcome::sent(run->to.displayName));
                            }
                            const auto* client = clientError(receipt.error());
                            const auto* unreachable =
                                client ? client->as<friends::FriendsError::Unreachable>() : nullptr;
                            // A receipt that does not read came after the service took the delivery.
                            const bool mayHaveArrived = !client || (unreachable && unreachable->reach ==
                                                                                       friends::Reach::uncertain);
                            // Left here are refusals and connections whose reach isn't uncertain.
                            // They count as not arrived, so a refused pass may lead to a newly
                            // signed envelope.
                            if (!mayHaveArrived) return failed(run, receipt.error());
                            // Set before `done`, so that whoever hears of the doubt can resend at
                            // once. It holds the sealed text as posted, since a newly sealed one
                            // would not be the same message.
                            pending_ = PendingDelivery{.kept = run->kept.id,
                                                       .envelope = sealed,
                                                       .friendID = run->to.id,
                                                       .friendName = run->to.displayName,
                                                       .petID = run->pet.id,
                                                       .draft = run->draft,
                                                       .costume = run->costume,
                                                       .made = now};
                            recordDeliverySent(run->to.id, false, now);
                            run->done(outcome::unconfirmed(run->to.displayName));
                        });
}

// Sorts a refusal. The first refused pass is thrown away and asked for anew; if that one is
// refused as well, `mayRenew` is false by then and the run ends with an ordinary answer instead of
// going round again.
void DeliverySending::failed(std::shared_ptr<Run> run, const friends::EndpointError& error) {
    if (isCode(error, protocol::refusal::pass) && run->mayRenew) {
        run->mayRenew = false;
        // Without this an offline household could be handed the refused pass again, as
        // `currentDeliveryPass` doesn't look at `renew` there.
        pass_.reset();
        return askPass(run, true);
    }
    if (isCode(error, protocol::refusal::limit))
        return run->done(limitOutcome(run->to.id, run->to.displayName, clock_.now(), serviceSaid(error)));
    if (const auto* client = clientError(error)) return run->done(outcome::of(*client, true));
    run->done(outcome::notSent(friendsOutcome::describe(error)));
}

void DeliverySending::recordDeliverySent(const std::string& friendID, bool sure, core::Date now) {
    setSentDeliveries(deliveries::DeliveryTally::recording(sentDeliveries(), friendID, sure, now));
}

// `went` tells whether the doubtful send arrived after all. An empty result leaves the settings
// unwritten.
void DeliverySending::settleDelivery(const std::string& friendID, bool went) {
    if (auto settled = deliveries::DeliveryTally::settling(sentDeliveries(), friendID, went))
        setSentDeliveries(std::move(*settled));
}

DeliverySendAnswer DeliverySending::limitOutcome(const std::string& friendID, const std::string& friendName,
                                                 core::Date now, const std::string& said) const {
    // A named local, so that the list lives as long as the tally built from it.
    const auto sent = sentDeliveries();
    return outcome::limit(deliveries::DeliveryTally{sent}, friendID, friendName, now, dateTexts(), said);
}

std::optional<DeliverySendAnswer> DeliverySending::limitReached(const std::string& friendID,
                                                                const std::string& friendName, core::Date now) const {
    const auto sent = sentDeliveries();
    return outcome::limitReached(deliveries::DeliveryTally{sent}, friendID, friendName, now, dateTexts());
}

} // namespace kobble::app
