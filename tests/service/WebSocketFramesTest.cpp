/*
 * Feeds hand-built client frames to readClientFrame and checks its three outcomes: a whole frame
 * with the bytes it used up, a wait for more bytes, or a refusal with a close code. clientFrame
 * builds the bytes, and a table cuts or alters them. A last test checks the handshake's accept
 * key.
 */
#include "service/server/WebSocketFrames.hpp"

#include <gtest/gtest.h>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service::server;

// A client's frame: masked unless told, its length in the short or 16-bit form.
std::string clientFrame(std::uint8_t first, std::string_view payload, bool masked = true) {
    // Holds the final-fragment bit, three reserved bits and the opcode: 0x81 is a whole text, 0x89
    // a whole ping, 0x09 a ping without the final bit.
    std::string bytes(1, static_cast<char>(first));
    const char maskBit = masked ? static_cast<char>(0x80) : 0;
    if (payload.size() < 126) {
        bytes += static_cast<char>(maskBit | static_cast<char>(payload.size()));
    } else {
        // The marker 126 announces two length bytes, high byte first: 200 becomes 0x00 0xC8.
        // Payloads must stay below 65,536 bytes, as there is no 64-bit form here.
        bytes += static_cast<char>(maskBit | 126);
        bytes += static_cast<char>(payload.size() >> 8);
        bytes += static_cast<char>(payload.size() & 0xff);
    }
    const char mask[4] = {0x0f, 0x1e, 0x2d, 0x3c};
    if (masked) bytes.append(mask, 4);
    for (std::size_t i = 0; i < payload.size(); ++i)
        bytes += masked ? static_cast<char>(payload[i] ^ mask[i % 4]) : payload[i];
    return bytes;
}

TEST(WebSocketFrames, AClientsFramesAreReadWholeOrRefusedByTheirHeader) {
    const std::string ping = clientFrame(0x81, "ping");
    const std::string long200 = clientFrame(0x81, std::string(200, 'y'));
    // With neither payload nor fault set, the reader must ask for more bytes.
    struct Case {
        std::string what;
        std::string bytes;
        std::optional<std::string> payload;
        std::optional<std::uint16_t> fault;
    };
    const Case cases[] = {
        {"a masked text", ping, "ping", {}},
        {"a 16-bit length", long200, std::string(200, 'y'), {}},
        {"half a header", ping.substr(0, 1), {}, {}},
        {"half a payload", long200.substr(0, 50), {}, {}},
        {"unmasked", clientFrame(0x81, "ping", false), {}, 1002},
        {"too large, by its header alone", clientFrame(0x81, std::string(600, 'z')).substr(0, 4), {}, 1009},
        {"reserved bits", clientFrame(0xC1, "ping"), {}, 1002},
        {"an unknown opcode", clientFrame(0x83, "ping"), {}, 1002},
        {"a ping in parts", clientFrame(0x09, "ping"), {}, 1002},
        {"a ping too long", clientFrame(0x89, std::string(126, 'p')), {}, 1002},
    };
    for (const Case& c : cases) {
        // The limit of 512 lets the 200-byte text pass and refuses 600 from its first four bytes,
        // before mask or payload arrive.
        const auto read = readClientFrame(c.bytes, 512);
        if (c.fault) {
            ASSERT_FALSE(read.has_value()) << c.what;
            EXPECT_EQ(read.error().closeCode, *c.fault) << c.what;
        } else if (c.payload) {
            ASSERT_TRUE(read.has_value() && read->has_value()) << c.what;
            EXPECT_EQ((*read)->frame.payload, *c.payload) << c.what;
            EXPECT_EQ((*read)->consumed, c.bytes.size()) << c.what;
        } else {
            ASSERT_TRUE(read.has_value()) << c.what;
            EXPECT_FALSE(read->has_value()) << c.what;
        }
    }
}

TEST(WebSocketFrames, TheHandshakeKeyIsTheStandardOne) {
    // The example of RFC 6455, section 1.3.
    EXPECT_EQ(acceptKey("dGhlIHNhbXBsZSBub25jZQ=="), "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=");
}

} // namespace KOBBLE_TEST_UNIT
