/*
 * Builds the bytes a request signature covers. decodedPath settles one spelling of the path or
 * refuses it, signedPath adds the query, and signedMessage joins that with the host and a digest
 * of the body. The functions share no state, so equal inputs give equal bytes.
 */
#include "protocol/signing/RequestSignature.hpp"

#include "core/crypto/Digest.hpp"
#include "core/text/Ascii.hpp"

namespace kobble::protocol {
namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // isHexDigit has already passed the character, so only a letter gets here: 'F' becomes 'f' and
    // gives 15.
    return core::asciiLower(c) - 'a' + 10;
}

bool isControl(char c) {
    // Without the cast, a byte such as 0xFF would be negative where char is signed and would count
    // as a control.
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

} // namespace

std::optional<std::string> decodedPath(std::string_view rawPath) {
    std::string path;
    path.reserve(rawPath.size());
    for (std::size_t i = 0; i < rawPath.size(); ++i) {
        char c = rawPath[i];
        if (c == '%') {
            if (i + 2 >= rawPath.size() || !core::isHexDigit(rawPath[i + 1]) ||
                !core::isHexDigit(rawPath[i + 2]))
                return std::nullopt;
            c = static_cast<char>(hexValue(rawPath[i + 1]) * 16 + hexValue(rawPath[i + 2]));
            i += 2;
        }
        // Tested after decoding, so %0A is refused like a raw line feed and the decoded path
        // cannot add a line to the signed message.
        if (isControl(c)) return std::nullopt;
        path += c;
    }
    return path;
}

std::string signedPath(std::string_view decodedPath, std::optional<std::string_view> query) {
    std::string path(decodedPath);
    if (query) path.append("?").append(*query);
    return path;
}

std::string signedHost(std::string_view authority) {
    const std::size_t end = authority.starts_with('[') ? authority.find(']') : authority.find(':');
    if (end != std::string_view::npos) authority = authority.substr(0, authority.starts_with('[') ? end + 1 : end);
    return core::asciiLower(authority);
}

std::string signedMessage(std::string_view method, std::string_view host, std::string_view signedPath,
                          std::string_view timestamp, std::string_view nonce, std::string_view body) {
    std::string message;
    // 69 is the five line feeds plus the 64 hex digits of the SHA-256.
    message.reserve(method.size() + host.size() + signedPath.size() + timestamp.size() + nonce.size() + 69);
    message.append(method).append("\n").append(host).append("\n").append(signedPath).append("\n");
    message.append(timestamp).append("\n");
    message.append(nonce).append("\n").append(core::crypto::sha256Hex(body));
    return message;
}

} // namespace kobble::protocol
