#pragma once

#include "protocol/status/LookRevocations.hpp"
#include "protocol/status/ServiceSwitches.hpp"
#include "protocol/status/Verdict.hpp"
#include "protocol/status/VersionStatus.hpp"
#include "versiongate/Defaults.hpp"
#include "versiongate/SignedDocument.hpp"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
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
    static constexpr std::size_t keptKinds = 3; // the switches, the revocations, the policy

    // Copies of the kept bodies, in that order, so an answer can be weighed away from the defaults;
    // kinds that keep the same body share one copy.
    using KeptBodies = std::array<std::shared_ptr<const std::string>, keptKinds>;

    struct Answer {
        int status = 0;
        std::string body;
    };

    // What an answer decided, for the thread that keeps the defaults to store.
    struct Decision {
        std::optional<Answer> answer;         // as weighed
        std::vector<std::string_view> keepAs; // the defaults keys its body is kept under
        Verdict verdict;
        KeptBodies weighedAgainst;
    };

    // Without a key the gate is off: nothing verifies and every answer is the open one.
    VersionGate(PublicKey key, std::string version, std::string build, Defaults& defaults);

    bool hasKey() const { return key_.has_value(); }

    // What an answer of the service means: with status 200 the switches and the revocations are
    // kept when they verify and are not older than the kept ones, then the policy likewise, whose
    // verdict this is. Any other answer changes nothing and the kept policy answers.
    Verdict received(int status, std::string_view body);

    // The same in three steps, so that the costly middle one can run on another thread: the kept
    // bodies copied, the answer (none when none came) weighed against them, which reads and
    // verifies every document but touches no defaults and may run on any thread while the gate
    // lives, then the decision stored. Storing refuses a decision weighed against bodies that have
    // changed since: it is weighed again.
    KeptBodies keptBodies() const;
    Decision weigh(const KeptBodies& kept, std::optional<Answer> answer) const;
    std::optional<Verdict> store(const Decision& decision);

    Verdict cachedVerdict() const;
    std::optional<VersionStatus> cachedStatus() const;
    ServiceSwitches cachedSwitches() const;
    LookRevocations cachedLookRevoked() const;

    // The policy of an envelope, verified with the gate's key.
    std::optional<VersionStatus> verified(const Envelope& envelope) const;

private:
    // The envelope of `kind` in the body kept for it, unverified; likewise for every kept kind.
    std::optional<Envelope> keptEnvelope(const DocumentKind& kind) const;
    static std::vector<std::optional<Envelope>> keptEnvelopes(const KeptBodies& kept);
    template <class Document>
    std::optional<Document> cached() const;
    // The document in force after a fresh `envelope` of its kind, given the kept one: the fresh
    // one, then kept with its body, unless it does not verify or is older than the kept one.
    template <class Document>
    std::optional<Document> take(std::optional<Envelope> envelope, std::optional<Envelope> keptEnvelope,
                                 Decision& decision) const;

    Verdict verdictOf(const std::optional<VersionStatus>& status) const;

    PublicKey key_;
    std::string version_;
    std::string build_;
    Defaults& defaults_;
};

} // namespace kobble::versiongate
