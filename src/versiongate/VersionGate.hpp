#pragma once

#include "versiongate/Defaults.hpp"
#include "versiongate/LookRevocations.hpp"
#include "versiongate/ServiceSwitches.hpp"
#include "versiongate/SignedDocument.hpp"
#include "versiongate/Verdict.hpp"
#include "versiongate/VersionStatus.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::versiongate {

// Answers whether this version may still run, which of the service's features are switched off
// and which look-around keys are withdrawn, from the last status bodies that verified. It holds
// nothing of its own: every answer reads its body from the defaults and verifies it again, so a
// body that no longer verifies (another key) counts as absent. Everything fails open.
class VersionGate {
public:
    static constexpr int okStatus = 200;

    // Without a key the gate is off: nothing verifies and every answer is the open one.
    VersionGate(PublicKey key, std::string version, std::string build, Defaults& defaults);

    bool hasKey() const { return key_.has_value(); }

    // What an answer of the service means: with status 200 the switches and the revocations are
    // kept when they verify and are not older than the kept ones, then the policy likewise, whose
    // verdict this is. Any other answer changes nothing and the kept policy answers.
    Verdict received(int status, std::string_view body);
    // The verdict when no answer came.
    Verdict fallback() const { return cachedVerdict(); }

    Verdict cachedVerdict() const;
    std::optional<VersionStatus> cachedStatus() const { return cached<VersionStatus>(); }
    ServiceSwitches cachedSwitches() const;
    LookRevocations cachedLookRevoked() const;

    // The policy of an envelope, verified with the gate's key.
    std::optional<VersionStatus> verified(const Envelope& envelope) const;

private:
    // The envelope of `kind` in the body kept for it, unverified; likewise for several kinds.
    std::optional<Envelope> keptEnvelope(const DocumentKind& kind) const;
    std::vector<std::optional<Envelope>> keptEnvelopes(std::span<const DocumentKind* const> kinds) const;
    template <class Document>
    std::optional<Document> cached() const;
    // The document in force after a fresh `envelope` of its kind, given the kept one: the fresh
    // one, then kept with its body, unless it does not verify or is older than the kept one.
    template <class Document>
    std::optional<Document> take(std::optional<Envelope> envelope, std::optional<Envelope> keptEnvelope,
                                 std::string_view body);

    Verdict verdictOf(const std::optional<VersionStatus>& status) const;

    PublicKey key_;
    std::string version_;
    std::string build_;
    Defaults& defaults_;
};

} // namespace kobble::versiongate
