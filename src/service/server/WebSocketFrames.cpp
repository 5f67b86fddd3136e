#include "service/server/WebSocketFrames.hpp"

#include <QCryptographicHash>

namespace kobble::service::server {
namespace {

constexpr std::size_t kMostControlPayload = 125;

std::uint8_t byteAt(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes[at]);
}

bool isControl(std::uint8_t opcode) {
    return (opcode & 0x8) != 0;
}

bool isKnown(std::uint8_t opcode) {
    return opcode <= static_cast<std::uint8_t>(Opcode::binary) ||
           (opcode >= static_cast<std::uint8_t>(Opcode::close) &&
            opcode <= static_cast<std::uint8_t>(Opcode::pong));
}

} // namespace

std::expected<std::optional<FrameRead>, FrameFault> readClientFrame(std::string_view bytes,
                                                                    std::size_t mostPayload) {
    if (bytes.size() < 2) return std::nullopt;
    const std::uint8_t first = byteAt(bytes, 0);
    const std::uint8_t second = byteAt(bytes, 1);
    const std::uint8_t opcode = first & 0x0f;
    const bool final = (first & 0x80) != 0;
    if ((first & 0x70) != 0 || !isKnown(opcode))
        return std::unexpected(FrameFault{1002, "reserved bits or opcode"});
    // A server closes on a client's frame that is not masked.
    if ((second & 0x80) == 0) return std::unexpected(FrameFault{1002, "an unmasked frame"});
    std::uint64_t length = second & 0x7f;
    std::size_t at = 2;
    if (length >= 126) {
        const std::size_t extended = length == 126 ? 2 : 8;
        if (bytes.size() < at + extended) return std::nullopt;
        length = 0;
        for (std::size_t i = 0; i < extended; ++i)
            length = (length << 8) | byteAt(bytes, at + i);
        at += extended;
    }
    if (isControl(opcode) && (!final || length > kMostControlPayload))
        return std::unexpected(FrameFault{1002, "a control frame too long or in parts"});
    if (length > mostPayload) return std::unexpected(FrameFault{1009, "a frame too large"});
    if (bytes.size() < at + 4 + length) return std::nullopt;
    const std::string_view mask = bytes.substr(at, 4);
    at += 4;
    FrameRead read{
        {static_cast<Opcode>(opcode), final, std::string(bytes.substr(at, static_cast<std::size_t>(length)))},
        at + static_cast<std::size_t>(length)};
    for (std::size_t i = 0; i < read.frame.payload.size(); ++i)
        read.frame.payload[i] = static_cast<char>(read.frame.payload[i] ^ mask[i % 4]);
    return read;
}

std::string serverFrame(Opcode opcode, std::string_view payload) {
    std::string frame;
    frame.reserve(payload.size() + 10);
    frame += static_cast<char>(0x80 | static_cast<std::uint8_t>(opcode));
    if (payload.size() < 126) {
        frame += static_cast<char>(payload.size());
    } else if (payload.size() <= 0xffff) {
        frame += static_cast<char>(126);
        frame += static_cast<char>(payload.size() >> 8);
        frame += static_cast<char>(payload.size() & 0xff);
    } else {
        frame += static_cast<char>(127);
        for (int shift = 56; shift >= 0; shift -= 8)
            frame += static_cast<char>((static_cast<std::uint64_t>(payload.size()) >> shift) & 0xff);
    }
    frame.append(payload);
    return frame;
}

std::string closeFrame(std::uint16_t code) {
    const char payload[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xff)};
    return serverFrame(Opcode::close, std::string_view(payload, 2));
}

std::string acceptKey(std::string_view clientKey) {
    QByteArray joined(clientKey.data(), static_cast<qsizetype>(clientKey.size()));
    joined += "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    return QCryptographicHash::hash(joined, QCryptographicHash::Sha1).toBase64().toStdString();
}

} // namespace kobble::service::server
