/*
 * Runs the network side of a look-around run, from listening, advertising and browsing to the
 * sessions opened with strangers. An outgoing contact goes from a browse result through the filter
 * in `found`, a resolution with a time limit and a second check of address and limits, and then
 * becomes a session. An incoming one is checked once and joins the same path at `open`. Probes and
 * sessions both count towards the limits the gate is asked about, so an entry must leave its table
 * when its work ends. Callbacks given to the platform and the clock hold the service weakly and do
 * nothing once it is gone.
 */
#include "nearby/look/NearbyLookAdvert.hpp"
#include "nearby/look/NearbyLookLimits.hpp"
#include "nearby/look/NearbyLookService.hpp"
#include "nearby/service/NearbyDialChoice.hpp"
#include "nearby/service/NearbyService.hpp"

#include "core/PCG32.hpp"
#include "core/crypto/Random.hpp"

#include <algorithm>
#include <array>
#include <cstring>

namespace kobble::nearby {

namespace {

// The record's "key=value" strings as a dictionary; none for a string without "=" or a key given
// twice, which no advert of ours has.
std::optional<NearbyLookAdvert::Txt> dictionaryOf(const std::vector<std::string>& strings) {
    NearbyLookAdvert::Txt txt;
    for (const std::string& entry : strings) {
        // Only the first "=" splits, so "k=a=b" gives key "k" with value "a=b", and "k=" gives an
        // empty value.
        const auto equals = entry.find('=');
        if (equals == std::string::npos) return std::nullopt;
        if (!txt.emplace(entry.substr(0, equals), entry.substr(equals + 1)).second) return std::nullopt;
    }
    return txt;
}

// A fresh order every pass, so that no stranger can keep others out by sorting first.
void shuffle(std::vector<NearbyBrowseResult>& results) {
    std::array<std::uint8_t, 16> seed{};
    // Without random bytes the results keep the order they came in, and the pass goes on.
    if (!core::crypto::randomBytes(seed)) return;
    std::uint64_t state = 0;
    std::uint64_t sequence = 0;
    std::memcpy(&state, seed.data(), 8);
    std::memcpy(&sequence, seed.data() + 8, 8);
    auto random = core::PCG32::seeded(state, sequence);
    // Swaps each place, from the last down, with one drawn from those not yet settled. Stopping at
    // 1 leaves an empty or single-entry list alone and keeps `i - 1` from wrapping below zero.
    for (std::size_t i = results.size(); i > 1; --i)
        std::swap(results[i - 1], results[random.intIn<std::size_t>(0, i - 1)]);
}

} // namespace

// The order matters: the advert carries the port that listening yields, and a step that fails
// undoes those before it. `networking_` turns true only when all three have succeeded, so
// `stopNetworking` has nothing half-started to take down.
std::expected<void, NearbyStartError> NearbyLookService::startNetworking() {
    const std::weak_ptr<NearbyLookService> weak = weak_from_this();
    auto port = platform_.transport->listen(
        [weak](NearbyIncoming incoming) {
            if (const auto self = weak.lock()) self->accept(std::move(incoming));
        },
        [weak] {
            if (const auto self = weak.lock()) self->stop(StopReason::failed);
        });
    if (!port) return std::unexpected(port.error());
    port_ = *port;
    if (auto published = advertise(instance_); !published) {
        platform_.transport->stopListening();
        return published;
    }
    auto browsing = platform_.browser->start([weak](const std::vector<NearbyBrowseResult>& results) {
        const auto self = weak.lock();
        // A report that arrives after networking went down must not refill the results
        // `stopNetworking` cleared.
        if (!self || !self->networking_) return;
        self->results_.assign(results.begin(),
                              results.begin() + std::ptrdiff_t(std::min(results.size(), NearbyBrowser::maxResults)));
        self->found();
    });
    if (!browsing) {
        platform_.publisher->withdraw();
        platform_.transport->stopListening();
        return std::unexpected(browsing.error());
    }
    networking_ = true;
    return {};
}

void NearbyLookService::stopNetworking() {
    // Dropping a resolution cancels it.
    probes_.clear();
    results_.clear();
    if (networking_) {
        platform_.browser->stop();
        platform_.publisher->withdraw();
        platform_.transport->stopListening();
        networking_ = false;
    }
    // Closed quietly: a stranger gone because this side stopped has done nothing wrong.
    const std::vector<Held> sessions = std::move(sessions_);
    // The table is emptied before any session closes, so the loop walks a list of its own that
    // nothing else can change.
    sessions_.clear();
    for (const Held& held : sessions)
        closeQuietly(*held.session);
    // Quietly closed sessions don't reach `closed`, which otherwise takes people off the roster,
    // so it is emptied here. Publishing the change is left to the caller.
    roster_.removeAll();
}

// Leaves `instance_` alone: on renewal the caller adopts the new id only after this succeeds.
// `port_` must already be set.
std::expected<void, NearbyStartError> NearbyLookService::advertise(const std::string& id) {
    std::vector<std::pair<std::string, std::string>> txt;
    for (const auto& [key, value] : NearbyLookAdvert::record(id))
        txt.emplace_back(key, value);
    return platform_.publisher->publish(NearbyAdvert{.instance = id, .port = port_, .txt = std::move(txt)});
}

void NearbyLookService::found() {
    if (!running_ || hidden_) return;
    // A copy, so shuffling and cutting leave `results_` whole for the next tick, which draws a new
    // selection from it.
    std::vector<NearbyBrowseResult> results = results_;
    shuffle(results);
    if (results.size() > NearbyLookLimits::browseResults) results.resize(NearbyLookLimits::browseResults);
    for (const NearbyBrowseResult& result : results) {
        if (!running_ || hidden_) return;
        if (!result.txt) continue;
        const auto txt = dictionaryOf(*result.txt);
        const auto seen = txt ? NearbyLookAdvert::parse(*txt) : std::nullopt;
        if (!seen || seen->id == instance_ || std::ranges::find(recentIDs_, seen->id) != recentIDs_.end()) continue;
        // Of two computers that see each other only the lower id dials; an older program cannot
        // read this advert and never dials, so it is dialled whatever the ids.
        if (seen->speaksKin && !NearbyDialChoice::dials(instance_, seen->id)) continue;
        // A probe may soon be a session in its handshake, so it counts as both. With 3 sessions, 1
        // of them open, and 2 probes, the gate is asked about 5 sessions and 4 handshakes. Counted
        // anew for each result, because `probe` may have just added one.
        const int pending = int(probes_.size());
        if (gate_.allowDial(seen->id, int(sessions_.size()) + pending, handshakes() + pending, now()))
            probe(result, seen->speaksKin);
    }
}

void NearbyLookService::probe(const NearbyBrowseResult& result, bool speaksKin) {
    const std::vector<NearbyInterface> interfaces = platform_.interfaces->list();
    const NearbyInterface* over = NearbyDialChoice::interfaceOf(result, interfaces);
    if (!over) return;
    // Ids are not reused within a service, so a late answer or timer cannot hit a newer probe.
    const int id = ++probeCounter_;
    auto resolving = platform_.resolver->resolve(
        result, [weak = weak_from_this(), id](std::optional<NearbyResolved> target) {
            if (const auto self = weak.lock()) self->resolved(id, std::move(target));
        });
    probes_.emplace(id, Probe{.interfaceName = over->interface.name,
                              .speaksKin = speaksKin,
                              .resolving = std::move(resolving)});
    // Erasing cancels a resolution still under way and frees its place in the limits. If the probe
    // was already answered or cleared, this does nothing.
    platform_.clock->after(probeTimeout, [weak = weak_from_this(), id] {
        if (const auto self = weak.lock()) self->probes_.erase(id);
    });
}

void NearbyLookService::resolved(int id, std::optional<NearbyResolved> target) {
    // Held until the dial is done: the resolver lets its handle go inside this call.
    const auto ended = probes_.extract(id);
    if (!ended || !target) return;
    const auto keep = shared_from_this();
    dial(ended.mapped(), *target);
}

void NearbyLookService::dial(const Probe& probe, const NearbyResolved& target) {
    if (!running_ || hidden_) return;
    // Listed again and matched by name, since interfaces may have changed while the address was
    // being resolved.
    const std::vector<NearbyInterface> interfaces = platform_.interfaces->list();
    const auto over = std::ranges::find(interfaces, probe.interfaceName,
                                        [](const NearbyInterface& entry) { return entry.interface.name; });
    const NearbyLookAddress::Interface* on = over == interfaces.end() ? nullptr : &over->interface;
    if (!NearbyLookAddress::verdict(target.address, on).ok()) return;
    std::string host = NearbyService::host(target.address);
    // The gate passed the advert's id before the host was known, so a host ban can only be tested
    // now. Sessions may also have been accepted meanwhile. This probe has left the table and no
    // longer counts itself.
    if (gate_.isBanned(host, now()) || int(sessions_.size()) >= NearbyLookLimits::maxSessions ||
        handshakes() >= NearbyLookLimits::maxHandshakes)
        return;
    const auto source = NearbyDialChoice::sourceFor(target.address, *on);
    if (!source) return;
    // The connection goes to the resolved address itself, so the peer is the one judged above.
    auto channel = platform_.transport->dial(target.address, target.port, *source);
    if (!channel) return;
    open(std::move(channel), NearbySession::Role::initiator(NearbyContext::look()), std::move(host), probe.speaksKin);
}

void NearbyLookService::accept(NearbyIncoming incoming) {
    std::string host = NearbyService::host(incoming.remote);
    const std::vector<NearbyInterface> listed = platform_.interfaces->list();
    std::vector<NearbyLookAddress::Interface> interfaces;
    for (const NearbyInterface& entry : listed)
        interfaces.push_back(entry.interface);
    // The gate comes last in the chain, so it is asked only about local, on-link callers while the
    // run is visible.
    const bool welcome = running_ && !hidden_ && NearbyService::isLocal(incoming.remote) &&
                         NearbyLookAddress::isOnLink(incoming.remote, interfaces) &&
                         gate_.allowAccept(host, int(sessions_.size()), handshakes(), now());
    // Turned away before a byte is read.
    if (!welcome) return incoming.channel->close();
    // Only a program that reads this advert dials it, and every such program has the proofs.
    open(std::move(incoming.channel), NearbySession::Role::responder(), std::move(host), true);
}

void NearbyLookService::open(std::unique_ptr<NearbyChannel> channel, NearbySession::Role role, std::string host,
                             bool speaksKin) {
    NearbyLookProfile profile = profile_;
    if (!speaksKin) profile.kin.reset();
    // Shares ownership with the service but points at its private base, a conversion possible only
    // inside the class.
    const std::shared_ptr<NearbySessionOwner> owner(shared_from_this(), this);
    auto session = NearbySession::make(std::move(channel), identity_, std::move(role), owner, std::move(profile),
                                       platform_.clock);
    // Stored before it starts, so that `closed` can find the entry and its host even if the
    // session ends during `start`. The local pointer keeps the session alive if that erases it.
    sessions_.push_back(Held{session, std::move(host)});
    session->start();
}

} // namespace kobble::nearby
