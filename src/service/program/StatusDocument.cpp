#include "service/program/StatusDocument.hpp"

#include "core/codec/Json.hpp"
#include "core/text/Base64.hpp"
#include "protocol/status/LookRevocations.hpp"
#include "protocol/status/ServiceSwitches.hpp"
#include "protocol/status/StatusReader.hpp"
#include "protocol/status/VersionStatus.hpp"

#include <fmt/format.h>
#include <fstream>
#include <iterator>

namespace kobble::service::program {
namespace {

// The fault households would find in a document's text: read by their own reader.
using Reader = std::optional<core::DecodeError> (*)(std::string_view payload);

template <class Document>
std::optional<core::DecodeError> faultOf(std::string_view payload) {
    auto document = protocol::readStatusDocument<Document>(payload);
    if (!document) return document.error();
    if (!document->issued)
        return core::DecodeError{"issued", "missing: a household keeps the newest it has seen"};
    return std::nullopt;
}

// A policy households take whose minimum version they would read as 0: it would retire nothing.
std::optional<core::DecodeError> policyFaultOf(std::string_view payload) {
    if (auto fault = faultOf<protocol::VersionStatus>(payload)) return fault;
    const auto policy = protocol::readStatusDocument<protocol::VersionStatus>(payload);
    if (policy && policy->minimumVersion && !protocol::VersionStatus::isDotted(*policy->minimumVersion))
        return core::DecodeError{"minimumVersion", "not dotted numbers such as \"1.4\": households would "
                                                   "read it as 0 and retire no version"};
    return std::nullopt;
}

// Each document of the body, the file of the folder it is read from, and its reader.
struct Kind {
    const char* file;
    const protocol::StatusKind& wire;
    Reader fault;
};

constexpr Kind kKinds[] = {
    {"policy.json", protocol::kVersionPolicy, &policyFaultOf},
    {"switches.json", protocol::kServiceSwitches, &faultOf<protocol::ServiceSwitches>},
    {"lookRevoked.json", protocol::kLookRevocations, &faultOf<protocol::LookRevocations>},
};

} // namespace

std::expected<std::string, std::string> signedStatus(const std::filesystem::path& folder,
                                                     const core::ed25519::PrivateKey& key) {
    core::Json status = core::Json::object();
    for (const Kind& kind : kKinds) {
        const std::filesystem::path file = folder / kind.file;
        std::error_code error;
        if (!std::filesystem::exists(file, error)) continue;
        if (std::filesystem::file_size(file, error) > protocol::kMaxStatusPayloadBytes) {
            return std::unexpected(fmt::format("The status file {} is too large.", file.string()));
        }
        std::ifstream in(file, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const auto document = core::parseJson(text);
        if (!document || !document->is_object()) {
            return std::unexpected(fmt::format("The status file {} is not a JSON object.", file.string()));
        }
        // Signed as the households will read it: the compact text of the document.
        const std::string payload = document->dump();
        if (const auto fault = kind.fault(payload)) {
            std::string why = fault->describe();
            if (!why.ends_with('.')) why += '.';
            return std::unexpected(fmt::format("The status file {} would not be read as written by households: {}",
                                               file.string(), why));
        }
        const std::string message = protocol::statusSignedMessage(kind.wire, payload);
        status[std::string(kind.wire.payloadMember)] = payload;
        status[std::string(kind.wire.signatureMember)] =
            core::base64Encode(core::ed25519::sign(key, core::bytesOf(message)));
    }
    return status.dump();
}

} // namespace kobble::service::program
