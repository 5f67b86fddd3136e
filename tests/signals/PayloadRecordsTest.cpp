/*
 * Checks the small records that other programs send in as JSON. They are decoded, compared and
 * encoded again, and input with a missing, unknown or wrongly typed required value must give no
 * record at all. For agent updates it also checks the key that tells agents apart and the lookup
 * of a terminal's desktop entry.
 */
#include "signals/payload/AgentUpdate.hpp"
#include "signals/payload/CommandFinished.hpp"
#include "signals/payload/SayRequest.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace kobble::signals {
namespace KOBBLE_TEST_UNIT {

using Kind = SayRequest::Kind;

TEST(AgentUpdate, NamesItsTerminalByADesktopEntryOnly) {
    const AgentUpdate zed{.agent = "Builder", .terminal = "Zed"};
    // The agent's name is lower-cased and the terminal kept as written, joined by a bar.
    EXPECT_EQ(zed.key(), "builder|Zed");
    EXPECT_EQ(zed.desktopId(), "dev.zed.Zed");
    // The bar stays even without a terminal, so the key keeps its two parts.
    EXPECT_EQ((AgentUpdate{.agent = "Builder"}.key()), "builder|");
    // The folding covers letters outside ASCII too: both spellings give one key.
    EXPECT_EQ((AgentUpdate{.agent = "ZO\u00CB"}.key()), (AgentUpdate{.agent = "Zo\u00EB"}.key()));
    EXPECT_EQ((AgentUpdate{.agent = "Builder"}.desktopId()), std::nullopt);
    EXPECT_EQ((AgentUpdate{.agent = "a", .terminal = "GNOME-Terminal"}.desktopId()), "org.gnome.Terminal");
    // An id that already has the dotted form passes through unchanged.
    EXPECT_EQ((AgentUpdate{.agent = "a", .terminal = "org.example.Term"}.desktopId()), "org.example.Term");
    // A path contains dots as well but must not be taken for a desktop id.
    EXPECT_EQ((AgentUpdate{.agent = "a", .terminal = "/usr/bin/x.sh"}.desktopId()), std::nullopt);
    EXPECT_EQ((AgentUpdate{.agent = "a", .terminal = "unknown"}.desktopId()), std::nullopt);
}

TEST(PayloadRecords, KeepTheirStoredForm) {
    // A null for an optional field reads the same as leaving it out.
    const auto decoded = core::decodeText<SayRequest>(R"({"text": "Hi", "kind": "success", "pet": null})");
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, (SayRequest{.text = "Hi", .kind = Kind::success}));
    // An empty optional is left out rather than written as null, and kind comes before text
    // whatever order the input had.
    EXPECT_EQ(core::encodeText(*decoded).value(), R"({"kind":"success","text":"Hi"})");

    const AgentUpdate agent{.event = AgentUpdate::Event::waiting, .agent = "Builder", .terminal = "kitty"};
    // Writing and reading back must give an equal record, including the event.
    EXPECT_EQ(core::decodeText<AgentUpdate>(core::encodeText(agent).value()), agent);
    const CommandFinished finished{.seconds = 4, .status = 1, .command = "make"};
    EXPECT_EQ(core::decodeText<CommandFinished>(core::encodeText(finished).value()), finished);
}

// Each input has one fault, such as a missing kind, a kind that does not exist or a missing agent.
TEST(PayloadRecords, RefuseAMissingOrUnknownRequiredValue) {
    EXPECT_FALSE(core::decodeText<SayRequest>(R"({"text": "Hi"})").has_value());
    EXPECT_FALSE(core::decodeText<SayRequest>(R"({"text": "Hi", "kind": "warning"})").has_value());
    EXPECT_FALSE(core::decodeText<SayRequest>(R"({"text": 3, "kind": "info"})").has_value());
    EXPECT_FALSE(core::decodeText<AgentUpdate>(R"({"event": "finished", "agent": "a"})").has_value());
    EXPECT_FALSE(core::decodeText<AgentUpdate>(R"({"event": "done"})").has_value());
    EXPECT_FALSE(core::decodeText<CommandFinished>(R"({"seconds": 4})").has_value());
    // A number in quotes is not converted.
    EXPECT_FALSE(core::decodeText<CommandFinished>(R"({"seconds": "4", "status": 0})").has_value());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::signals
