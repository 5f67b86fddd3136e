#include "service/program/StatusDocument.hpp"

#include "core/codec/Json.hpp"
#include "core/text/Base64.hpp"

#include <fmt/format.h>
#include <fstream>
#include <iterator>

namespace kobble::service::program {
namespace {

struct Kind {
    const char* file;
    const char* payload;
    const char* signature;
    std::string_view label;
};

constexpr Kind kKinds[] = {
    {"policy.json", "policy", "signature", "KOBBLE-VERSION-1\n"},
    {"switches.json", "switches", "switchesSignature", "KOBBLE-SWITCHES-1\n"},
    {"lookRevoked.json", "lookRevoked", "lookRevokedSignature", "KOBBLE-LOOKREVOKE-1\n"},
};

constexpr std::uintmax_t kMaxDocumentBytes = 64 * 1024;

} // namespace

std::expected<std::string, std::string> signedStatus(const std::filesystem::path& folder,
                                                     const core::ed25519::PrivateKey& key) {
    core::Json status = core::Json::object();
    for (const Kind& kind : kKinds) {
        const std::filesystem::path file = folder / kind.file;
        std::error_code error;
        if (!std::filesystem::exists(file, error)) continue;
        if (std::filesystem::file_size(file, error) > kMaxDocumentBytes) {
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
        const std::string message = std::string(kind.label) + payload;
        status[kind.payload] = payload;
        status[kind.signature] = core::base64Encode(core::ed25519::sign(key, core::bytesOf(message)));
    }
    return status.dump();
}

} // namespace kobble::service::program
