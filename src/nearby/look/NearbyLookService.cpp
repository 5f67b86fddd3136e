#include "nearby/look/NearbyLookService.hpp"

#include "nearby/look/NearbyLookAdvert.hpp"
#include "nearby/look/NearbyLookLimits.hpp"
#include "nearby/look/NearbyLookPass.hpp"
#include "nearby/text/NearbyText.hpp"

#include "core/Log.hpp"

#include <algorithm>

namespace kobble::nearby {

namespace {

Bytes rawOf(const core::ed25519::PublicKey& key) {
    return {key.begin(), key.end()};
}

} // namespace

std::expected<std::shared_ptr<NearbyLookService>, NearbyLookService::SetupError>
NearbyLookService::make(Setup setup, NearbyPlatform platform) {
    // The nickname is shown to strangers as given, so it must already be clean.
    const auto cleaned = NearbyText::lookName(setup.nick);
    if (!cleaned || *cleaned != setup.nick) return std::unexpected(SetupError::nickname);
    if (setup.passKey.size() != 32) return std::unexpected(SetupError::passKey);
    if (setup.weekly.size() != 32) return std::unexpected(SetupError::weekly);
    auto instance = NearbyLookAdvert::newID();
    if (!instance) return std::unexpected(SetupError::random);
    return std::shared_ptr<NearbyLookService>(
        new NearbyLookService(std::move(setup), std::move(platform), std::move(*instance)));
}

NearbyLookService::NearbyLookService(Setup setup, NearbyPlatform platform, std::string instance)
    : identity_(setup.identity),
      profile_{.credential = std::move(setup.credential),
               .look = setup.look,
               .nick = std::move(setup.nick),
               .kin = std::move(setup.friends)},
      passKey_(std::move(setup.passKey)),
      roster_(rawOf(setup.identity.publicKey), std::move(setup.weekly), std::move(setup.blocklist)),
      platform_(std::move(platform)),
      instance_(std::move(instance)),
      instanceSince_(platform_.clock->now()) {}

NearbyLookService::~NearbyLookService() {
    // The platform's parts and the sessions' channels outlive nothing of ours once told to stop.
    if (networking_) {
        platform_.browser->stop();
        platform_.publisher->withdraw();
        platform_.transport->stopListening();
    }
    for (const Held& held : sessions_)
        closeQuietly(*held.session);
}

void NearbyLookService::closeQuietly(NearbySession& session) {
    session.disown();
    session.close(std::nullopt, false);
}

void NearbyLookService::setReservedNames(const std::vector<std::string>& names) {
    const auto keep = shared_from_this();
    roster_.setReservedNames(names);
    publishPeople();
}

std::expected<void, NearbyStartError> NearbyLookService::start() {
    if (running_) return {};
    if (auto started = startNetworking(); !started) return started;
    running_ = true;
    ++runNumber_;
    schedule_ = NearbyLookSchedule{.start = now()};
    scheduleTick();
    // The tick ends the run too; this ends it on the dot when ticks are late.
    platform_.clock->after(NearbyLookLimits::lifetime, [weak = weak_from_this(), run = runNumber_] {
        const auto self = weak.lock();
        if (self && self->running_ && self->runNumber_ == run) self->stop(StopReason::timeUp);
    });
    return {};
}

void NearbyLookService::stop(StopReason reason) {
    if (!running_) return;
    const auto keep = shared_from_this();
    running_ = false;
    hidden_ = false;
    ++runNumber_;
    stopNetworking();
    schedule_.reset();
    publishPeople();
    if (const auto told = listener_) told->stopped(reason);
}

void NearbyLookService::hide(bool hidden) {
    if (!running_ || hidden == hidden_) return;
    const auto keep = shared_from_this();
    hidden_ = hidden;
    if (hidden) {
        stopNetworking();
        publishPeople();
    } else if (!startNetworking()) {
        stop(StopReason::failed);
    }
}

void NearbyLookService::scheduleTick() {
    platform_.clock->after(tickInterval, [weak = weak_from_this(), run = runNumber_] {
        const auto self = weak.lock();
        if (self && self->running_ && self->runNumber_ == run) self->tick();
    });
}

void NearbyLookService::tick() {
    const core::Date at = now();
    if (schedule_ && schedule_->isOver(at)) return stop(StopReason::timeUp);
    scheduleTick();
    if (hidden_) return;
    rollIDIfDue(at);
    // A stranger the gate held back is tried again, subject to its backoff.
    found();
}

void NearbyLookService::rollIDIfDue(core::Date at) {
    if (at.since(instanceSince_) < NearbyLookLimits::idLifetime) return;
    // Without a secure id the old one stays; the next tick tries again.
    auto fresh = NearbyLookAdvert::newID();
    if (!fresh) return;
    // Sessions under the old id keep going; only the advert changes. When the daemon refuses the
    // new one the old advert stays up, and so does its id.
    if (networking_ && !advertise(*fresh)) return;
    recentIDs_.insert(recentIDs_.begin(), instance_);
    if (recentIDs_.size() > recentIDs) recentIDs_.resize(recentIDs);
    instance_ = std::move(*fresh);
    instanceSince_ = at;
    core::log(core::LogLevel::info, "look", "advert id renewed");
}

int NearbyLookService::handshakes() const {
    return int(std::ranges::count_if(sessions_, [](const Held& held) { return !held.session->isOpen(); }));
}

void NearbyLookService::publishPeople() {
    if (roster_.people() == lastPublished_) return;
    lastPublished_ = roster_.people();
    if (const auto told = listener_) told->peopleChanged(lastPublished_);
}

std::expected<void, NearbyError> NearbyLookService::send(const NearbyMessage& message, const Bytes& to) {
    // The stranger's side ends a session over a code it cannot read, and bans this computer.
    if (const auto* invite = std::get_if<NearbyMessage::Invite>(&message.value);
        invite && !NearbyText::isInviteCode(invite->code))
        return std::unexpected(NearbyError::malformed);
    const auto keep = shared_from_this();
    const auto chosen = std::ranges::find_if(sessions_, [&to](const Held& held) {
        return held.session->isOpen() && held.session->peerKey() && rawOf(*held.session->peerKey()) == to;
    });
    if (chosen == sessions_.end()) return std::unexpected(NearbyError::closed);
    // Held: the session may close while it sends.
    const auto session = chosen->session;
    return session->send(message);
}

void NearbyLookService::block(const NearbyLookPerson& person) {
    const auto keep = shared_from_this();
    const auto theirs = sessionsWhere([&person](const NearbySession& session) {
        return (session.peerKey() && rawOf(*session.peerKey()) == person.id) || session.peerWeekly() == person.weekly;
    });
    for (const Held& held : theirs)
        if (!held.host.empty()) gate_.block(held.host);
    roster_.block(person, now());
    for (const Held& held : theirs)
        held.session->close(std::nullopt, false);
    if (const auto told = listener_) told->blocklistChanged(roster_.blocklist());
    publishPeople();
}

std::optional<Bytes> NearbyLookService::vetLook(const core::ed25519::PublicKey& key,
                                                const NearbyLookCredential& credential) {
    const core::Date at = now();
    auto weekly = NearbyLookPass::verify(credential, key, passKey_, at);
    if (!weekly) return std::nullopt;
    // A full roster is refused only at admission, when a place may have come free.
    const auto refusal = roster_.isRefusedWeekly(*weekly, at);
    if (refusal && *refusal != NearbyLookRoster::Refusal::full) return std::nullopt;
    if (listener_ && listener_->isRevoked(*weekly)) return std::nullopt;
    return std::move(*weekly);
}

bool NearbyLookService::allowed(const core::ed25519::PublicKey& key, const NearbyContext& context) const {
    return context.isLook() && !roster_.isRefused(key, now());
}

} // namespace kobble::nearby
