/*
 * Checks the per-service switches: the answers for listed and unlisted services, and which JSON
 * documents are accepted. The first test builds the switches directly and the second decodes them
 * from text, where one bad entry refuses the whole document. A refusal may come from the decoding
 * or from accepted(), and the test treats both alike.
 */
#include "protocol/status/ServiceSwitches.hpp"

#include <gtest/gtest.h>
#include <string>

namespace kobble::protocol {
namespace KOBBLE_TEST_UNIT {

TEST(ServiceSwitches, LooksUpEachServiceAndAnUnnamedOneIsOn) {
    // The entries differ in which optional fields they set, so that an unset message or soon must
    // come back as nothing and not as an empty or false value.
    const ServiceSwitches switches{.services = {{"scores", {.enabled = false}},
                                                {"news", {.enabled = false, .message = "Resting"}},
                                                {"flights", {.enabled = true, .soon = true}}}};
    struct Case {
        std::string service;
        bool on;
        std::optional<std::string> message;
        std::optional<bool> soon;
    };
    const Case cases[] = {
        {"scores", false, std::nullopt, std::nullopt},
        {"news", false, "Resting", std::nullopt},
        {"flights", true, std::nullopt, true},
        {"weather", true, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(switches.isOn(c.service), c.on) << c.service;
        EXPECT_EQ(switches.message(c.service), c.message) << c.service;
        EXPECT_EQ(switches.soon(c.service), c.soon) << c.service;
    }
    // An empty set switches nothing off.
    EXPECT_TRUE(ServiceSwitches{}.isOn("scores"));
}

TEST(ServiceSwitches, ADocumentIsReadWholeOrNotAtAll) {
    const auto named = [](std::size_t count, std::size_t nameBytes) {
        std::string json = R"({"services": {)";
        for (std::size_t i = 0; i < count; ++i) {
            std::string name = std::to_string(i);
            // The index comes first and x fills the rest, as in 0xxxxxxx for eight bytes. The size
            // must leave room for all digits, three from index 100 on, or names would be cut and
            // collide.
            name.resize(nameBytes, 'x');
            json += (i ? "," : "") + ("\"" + name + "\": {\"enabled\": false}");
        }
        return json + "}}";
    };
    struct Case {
        std::string json;
        bool read;
    };
    // A document needs services, though it may be empty, and each entry needs a boolean enabled.
    // The limits met here are 200 services and 64 bytes a name; a message of 1001 letters is too
    // long.
    const Case cases[] = {
        {R"({"services": {"scores": {"enabled": false, "message": "m", "soon": true}}, "issued": 3})", true},
        {R"({"services": {}})", true},
        {R"({"issued": 3})", false},
        {R"({"services": {"scores": {"enabled": false}, "news": {"message": "m"}}})", false},
        {R"({"services": {"scores": {"enabled": "no"}}})", false},
        {R"({"services": {"scores": {"enabled": false}}, "issued": 1e999})", false},
        {named(200, 64), true},
        {named(201, 8), false},
        {named(1, 65), false},
        {R"({"services": {"news": {"enabled": false, "message": ")" + std::string(1001, 'm') + "\"}}}",
         false},
    };
    for (const auto& c : cases) {
        const auto switches = core::decodeText<ServiceSwitches>(c.json);
        EXPECT_EQ(switches && switches->accepted(), c.read) << c.json.substr(0, 80);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::protocol
