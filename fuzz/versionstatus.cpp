// The service's status body, read as the version gate reads it: the three envelopes, their
// signatures checked against a key no input signs for, and the input's payloads read as each
// document as a verified one would be, then asked as the program asks them.

#include "protocol/status/VersionStatus.hpp"

#include "FuzzCheck.hpp"
#include "protocol/status/LookRevocations.hpp"
#include "protocol/status/ServiceSwitches.hpp"
#include "versiongate/SignedDocument.hpp"
#include "versiongate/StatusBody.hpp"

#include <array>

namespace {

using namespace kobble::versiongate;
using kobble::protocol::LookRevocations;
using kobble::protocol::ServiceSwitches;
using kobble::protocol::VersionStatus;

template <class Document>
void readAs(std::string_view payload) {
    auto document = kobble::core::decodeText<Document>(payload);
    if (!document || !document->accepted()) return;
    // An accepted document must survive the trip through the stored form.
    const auto text = kobble::core::encodeText(*document);
    kobble::fuzz::require(text.has_value(), "an accepted document encodes");
    kobble::fuzz::require(kobble::core::decodeText<Document>(*text) == document,
                          "an accepted document reads back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = kobble::fuzz::textOf(data, size);
    static constexpr const DocumentKind* kinds[] = {&documentKind<VersionStatus>, &documentKind<ServiceSwitches>,
                                                    &documentKind<LookRevocations>};
    static constexpr PublicKey key = std::array<std::uint8_t, 32>{1, 2, 3, 4};
    for (const auto& envelope : readEnvelopes(text, kinds)) {
        if (!envelope) continue;
        (void)verifiedDocument<VersionStatus>(*envelope, key);
        if (envelope->payload) {
            readAs<VersionStatus>(*envelope->payload);
            readAs<ServiceSwitches>(*envelope->payload);
            readAs<LookRevocations>(*envelope->payload);
        }
    }
    readAs<VersionStatus>(text);
    if (auto status = kobble::core::decodeText<VersionStatus>(text); status && status->accepted()) {
        (void)status->verdict("1.4.2", "142");
        (void)VersionStatus::compare(status->minimumVersion.value_or(""), "1.4.2");
    }
    if (auto list = kobble::core::decodeText<LookRevocations>(text); list && list->accepted()) {
        static constexpr std::array<std::uint8_t, 32> probe{};
        (void)list->contains(probe);
    }
    readAs<ServiceSwitches>(text);
    readAs<LookRevocations>(text);
    return 0;
}
