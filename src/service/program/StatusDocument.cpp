#include "service/program/StatusDocument.hpp"

#include "core/codec/Json.hpp"
#include "core/text/Base64.hpp"
#include "protocol/status/StatusDocuments.hpp"

#include <fmt/format.h>
#include <fstream>
#include <iterator>

namespace kobble::service::program {
namespace {

// Each document of the body and the file of the folder it is read from.
struct Kind {
    const char* file;
    const protocol::StatusKind& wire;
};

constexpr Kind kKinds[] = {
    {"policy.json", protocol::kVersionPolicy},
    {"switches.json", protocol::kServiceSwitches},
    {"lookRevoked.json", protocol::kLookRevocations},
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
        if (!document->contains("issued") || !(*document)["issued"].is_number()) {
            return std::unexpected(
                fmt::format("The status file {} says not when it was issued (\"issued\").", file.string()));
        }
        // Signed as the households will read it: the compact text of the document.
        const std::string payload = document->dump();
        const std::string message = protocol::statusSignedMessage(kind.wire, payload);
        status[std::string(kind.wire.payloadMember)] = payload;
        status[std::string(kind.wire.signatureMember)] =
            core::base64Encode(core::ed25519::sign(key, core::bytesOf(message)));
    }
    return status.dump();
}

} // namespace kobble::service::program
