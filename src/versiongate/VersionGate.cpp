#include "versiongate/VersionGate.hpp"

#include "versiongate/StatusBody.hpp"

#include <utility>
#include <vector>

namespace kobble::versiongate {

VersionGate::VersionGate(PublicKey key, std::string version, std::string build, Defaults& defaults)
    : key_(key), version_(std::move(version)), build_(std::move(build)), defaults_(defaults) {}

Verdict VersionGate::received(int status, std::string_view body) {
    if (!key_ || status != okStatus) return fallback();
    static constexpr const DocumentKind* kinds[] = {&ServiceSwitches::kind, &LookRevocations::kind,
                                                    &VersionStatus::kind};
    auto fresh = readEnvelopes(body, kinds);
    auto kept = keptEnvelopes(kinds);
    take<ServiceSwitches>(std::move(fresh[0]), std::move(kept[0]), body);
    take<LookRevocations>(std::move(fresh[1]), std::move(kept[1]), body);
    return verdictOf(take<VersionStatus>(std::move(fresh[2]), std::move(kept[2]), body));
}

Verdict VersionGate::cachedVerdict() const {
    return verdictOf(cachedStatus());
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

// A status that verified whole is kept under every kind's key: its body is read once for them all.
std::vector<std::optional<Envelope>>
VersionGate::keptEnvelopes(std::span<const DocumentKind* const> kinds) const {
    std::vector<std::optional<std::string_view>> bodies;
    for (const DocumentKind* kind : kinds)
        bodies.push_back(defaults_.read(kind->defaultsKey));
    std::vector<std::optional<Envelope>> kept(kinds.size());
    std::vector<bool> done(kinds.size(), false);
    for (std::size_t first = 0; first < kinds.size(); ++first) {
        if (done[first] || !bodies[first]) continue;
        std::vector<std::size_t> sharing;
        std::vector<const DocumentKind*> sharingKinds;
        for (std::size_t other = first; other < kinds.size(); ++other) {
            if (done[other] || bodies[other] != bodies[first]) continue;
            done[other] = true;
            sharing.push_back(other);
            sharingKinds.push_back(kinds[other]);
        }
        auto read = readEnvelopes(*bodies[first], sharingKinds);
        for (std::size_t i = 0; i < sharing.size(); ++i)
            kept[sharing[i]] = std::move(read[i]);
    }
    return kept;
}

template <class Document>
std::optional<Document> VersionGate::cached() const {
    const auto envelope = keptEnvelope(Document::kind);
    return envelope ? verifiedDocument<Document>(*envelope, key_) : std::nullopt;
}

// Each envelope is dropped once used, so the next kind's documents parse with less of the heap taken.
template <class Document>
std::optional<Document> VersionGate::take(std::optional<Envelope> envelope,
                                          std::optional<Envelope> keptEnvelope, std::string_view body) {
    auto kept = keptEnvelope ? verifiedDocument<Document>(*keptEnvelope, key_) : std::nullopt;
    if (!envelope) return kept;
    // The service mostly sends again what it sent last: the same bytes verify the same way.
    const bool same = envelope == keptEnvelope;
    keptEnvelope.reset();
    auto fresh = same ? kept : verifiedDocument<Document>(*envelope, key_);
    envelope.reset();
    if (!fresh || olderThan(*fresh, kept)) return kept;
    defaults_.write(Document::kind.defaultsKey, body);
    return fresh;
}

Verdict VersionGate::verdictOf(const std::optional<VersionStatus>& status) const {
    return status ? status->verdict(version_, build_) : Verdict::allowed();
}

} // namespace kobble::versiongate
