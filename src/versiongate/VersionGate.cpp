/*
 * Turns a service answer into a verdict in three steps: copy the kept bodies, weigh the answer
 * against them, store what won. The `Decision` carries the result from `weigh` to `store`,
 * together with the bodies it was weighed against, so that `store` can notice a change. The cached
 * readers skip those steps and verify the kept body anew on each call. Index 0, 1 and 2 mean
 * switches, revocations and version status throughout, in the order of `keptKindsInOrder`.
 */
#include "versiongate/VersionGate.hpp"

#include "versiongate/StatusBody.hpp"

#include <array>
#include <utility>
#include <vector>

namespace kobble::versiongate {

namespace {

// The kinds an answer carries, in the order of the kept bodies.
constexpr std::array<const DocumentKind*, VersionGate::keptKinds> keptKindsInOrder{
    &documentKind<ServiceSwitches>, &documentKind<LookRevocations>, &documentKind<VersionStatus>};

} // namespace

// The defaults are held by reference and must outlive the gate.
VersionGate::VersionGate(PublicKey key, std::string version, std::string build, Defaults& defaults)
    : key_(key), version_(std::move(version)), build_(std::move(build)), defaults_(defaults) {}

Verdict VersionGate::received(int status, std::string_view body) {
    // `store` answers nothing only when a kept body changed since it was copied. Here the three
    // steps run back to back, so the dereference relies on no one else writing these defaults
    // meanwhile.
    return *store(weigh(keptBodies(), Answer{status, std::string(body)}));
}

// A status that verified whole is kept under every kind's key: its body is copied once for them all.
VersionGate::KeptBodies VersionGate::keptBodies() const {
    KeptBodies kept;
    if (!key_) return kept;
    for (std::size_t i = 0; i < keptKinds; ++i) {
        const auto body = defaults_.read(keptKindsInOrder[i]->defaultsKey);
        if (!body) continue;
        // The shared pointer matters later: `keptEnvelopes` groups kinds by pointer, so equal
        // bodies must end up as the same copy to be parsed once.
        for (std::size_t earlier = 0; earlier < i && !kept[i]; ++earlier)
            if (kept[earlier] && *kept[earlier] == *body) kept[i] = kept[earlier];
        if (!kept[i]) kept[i] = std::make_shared<const std::string>(*body);
    }
    return kept;
}

VersionGate::Decision VersionGate::weigh(const KeptBodies& kept, std::optional<Answer> answer) const {
    Decision decision{.answer = std::move(answer), .weighedAgainst = kept};
    auto keptEnvelope = keptEnvelopes(kept);
    // Without a key, an answer or status 200, `keepAs` stays empty and the kept status at index 2
    // decides.
    if (!key_ || !decision.answer || decision.answer->status != okStatus) {
        decision.verdict = verdictOf(keptEnvelope[2] ? verified(*keptEnvelope[2]) : std::nullopt);
        return decision;
    }
    auto fresh = readEnvelopes(decision.answer->body, keptKindsInOrder);
    take<ServiceSwitches>(std::move(fresh[0]), std::move(keptEnvelope[0]), decision);
    take<LookRevocations>(std::move(fresh[1]), std::move(keptEnvelope[1]), decision);
    decision.verdict =
        verdictOf(take<VersionStatus>(std::move(fresh[2]), std::move(keptEnvelope[2]), decision));
    return decision;
}

std::optional<Verdict> VersionGate::store(const Decision& decision) {
    for (std::size_t i = 0; i < keptKinds; ++i) {
        const auto now = key_ ? defaults_.read(keptKindsInOrder[i]->defaultsKey) : std::nullopt;
        const auto& then = decision.weighedAgainst[i];
        // The first test catches a body that appeared or vanished, the second one whose content
        // changed. The loop covers every kind before the first write, so a refused decision leaves
        // the defaults untouched.
        if (now.has_value() != (then != nullptr) || (now && *now != *then)) return std::nullopt;
    }
    for (std::string_view key : decision.keepAs)
        defaults_.write(key, decision.answer->body);
    return decision.verdict;
}

Verdict VersionGate::cachedVerdict() const {
    return verdictOf(cachedStatus());
}

std::optional<VersionStatus> VersionGate::cachedStatus() const {
    return cached<VersionStatus>();
}

ServiceSwitches VersionGate::cachedSwitches() const {
    return cached<ServiceSwitches>().value_or(ServiceSwitches{});
}

LookRevocations VersionGate::cachedLookRevoked() const {
    return cached<LookRevocations>().value_or(LookRevocations{});
}

std::optional<VersionStatus> VersionGate::verified(const Envelope& envelope) const {
    return verifiedDocument<VersionStatus>(envelope, key_);
}

std::optional<Envelope> VersionGate::keptEnvelope(const DocumentKind& kind) const {
    if (!key_) return std::nullopt;
    const auto body = defaults_.read(kind.defaultsKey);
    return body ? readEnvelope(*body, kind) : std::nullopt;
}

std::vector<std::optional<Envelope>> VersionGate::keptEnvelopes(const KeptBodies& kept) {
    std::vector<std::optional<Envelope>> envelopes(keptKinds);
    std::vector<bool> done(keptKinds, false);
    for (std::size_t first = 0; first < keptKinds; ++first) {
        if (done[first] || !kept[first]) continue;
        std::vector<std::size_t> sharing;
        std::vector<const DocumentKind*> sharingKinds;
        for (std::size_t other = first; other < keptKinds; ++other) {
            // Pointers are compared, not texts. With switches and status sharing one body and
            // revocations another, the first pass reads kinds 0 and 2 together and the second
            // reads kind 1.
            if (done[other] || kept[other] != kept[first]) continue;
            done[other] = true;
            sharing.push_back(other);
            sharingKinds.push_back(keptKindsInOrder[other]);
        }
        auto read = readEnvelopes(*kept[first], sharingKinds);
        for (std::size_t i = 0; i < sharing.size(); ++i)
            envelopes[sharing[i]] = std::move(read[i]);
    }
    return envelopes;
}

template <class Document>
std::optional<Document> VersionGate::cached() const {
    const auto envelope = keptEnvelope(documentKind<Document>);
    return envelope ? verifiedDocument<Document>(*envelope, key_) : std::nullopt;
}

// Each envelope is dropped once used, so the next kind's documents parse with less of the heap taken.
template <class Document>
std::optional<Document> VersionGate::take(std::optional<Envelope> envelope,
                                          std::optional<Envelope> keptEnvelope, Decision& decision) const {
    auto kept = keptEnvelope ? verifiedDocument<Document>(*keptEnvelope, key_) : std::nullopt;
    if (!envelope) return kept;
    // The service mostly sends again what it sent last: the same bytes verify the same way.
    const bool same = envelope == keptEnvelope;
    keptEnvelope.reset();
    // Reusing `kept` covers failure too: if the kept envelope did not verify, the identical fresh
    // one counts as failed.
    auto fresh = same ? kept : verifiedDocument<Document>(*envelope, key_);
    envelope.reset();
    // Equal `issued` values do not count as older, so a document sent again is recorded and its
    // body written anew.
    if (!fresh || olderThan(*fresh, kept)) return kept;
    decision.keepAs.push_back(documentKind<Document>.defaultsKey);
    return fresh;
}

Verdict VersionGate::verdictOf(const std::optional<VersionStatus>& status) const {
    return status ? status->verdict(version_, build_) : Verdict::allowed();
}

} // namespace kobble::versiongate
