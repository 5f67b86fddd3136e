#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

// The web-socket framing (RFC 6455) the live link speaks: what a client sends, read as it comes,
// and what the service sends back.
namespace kobble::service::server {

enum class Opcode : std::uint8_t {
    continuation = 0x0,
    text = 0x1,
    binary = 0x2,
    close = 0x8,
    ping = 0x9,
    pong = 0xA
};

struct ClientFrame {
    Opcode opcode = Opcode::text;
    bool final = true;
    // Unmasked.
    std::string payload;
};

struct FrameRead {
    ClientFrame frame;
    // The bytes the frame took from the front of the input.
    std::size_t consumed = 0;
};

// Why a client's frames end the link, with the close code the service sends.
struct FrameFault {
    std::uint16_t closeCode = 1002;
    std::string_view why;
};

// The first frame at the front of `bytes`: none while it has not arrived whole; a fault as soon as
// its header shows it cannot be taken (unmasked, reserved bits or opcode, a control frame that is
// fragmented or longer than 125 bytes, or a payload past `mostPayload`), before its payload is read.
[[nodiscard]] std::expected<std::optional<FrameRead>, FrameFault> readClientFrame(std::string_view bytes,
                                                                                  std::size_t mostPayload);

// A final frame as the service sends it: unmasked.
[[nodiscard]] std::string serverFrame(Opcode opcode, std::string_view payload);
// The close frame with its code.
[[nodiscard]] std::string closeFrame(std::uint16_t code);

// The Sec-WebSocket-Accept of a client's Sec-WebSocket-Key.
[[nodiscard]] std::string acceptKey(std::string_view clientKey);

} // namespace kobble::service::server
