#include "helpers/memory/CentreMemory.hpp"
#include "helpers/rules/device/BatteryRule.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

// What a run kept reads back whole, the battery rule's part too; a record that does not read is
// refused with the key that failed, and the centre then starts as a first run would.
TEST(CentreMemory, ReadsBackWhatARunKeptAndRefusesWhatDoesNotRead) {
    std::ifstream seed(std::string(KOBBLE_SOURCE_DIR) + "/fuzz/corpus/helpercentre/kept.json");
    const std::string text{std::istreambuf_iterator<char>(seed), {}};
    const auto kept = core::decodeText<CentreMemory>(text);
    ASSERT_TRUE(kept) << kept.error().describe();
    EXPECT_EQ(kept->admitted.size(), 2U);
    ASSERT_EQ(kept->putOff.size(), 1U);
    EXPECT_EQ(kept->putOff[0].alert.card.actions.at(0).id, "snooze");
    EXPECT_EQ(core::decodeText<CentreMemory>(*core::encodeText(*kept)), kept);
    BatteryRule battery;
    battery.recall(kept->rules.at("batt"));
    EXPECT_EQ(battery.kept(), kept->rules.at("batt")) << "the cycle is taken up as it was left";

    const std::pair<std::string, std::string> broken[] = {
        {"", ""},
        {"[]", ""},
        {R"({"admitted":[],"queued":[],"putOff":[]})", "rules"},
        {R"({"admitted":[{"key":"k"}],"queued":[],"putOff":[],"rules":{}})", "at"},
        {R"({"admitted":[],"queued":[],"putOff":[{"fireAt":1e999}],"rules":{}})", "not valid JSON"},
        {R"({"admitted":[],"queued":[],"putOff":[{"fireAt":5}],"rules":{}})", "alert"},
        {R"({"admitted":[],"queued":[],"putOff":[],"rules":{"batt":7}})", "batt"},
    };
    for (const auto& [json, key] : broken) {
        const auto read = core::decodeText<CentreMemory>(json);
        ASSERT_FALSE(read) << json;
        EXPECT_NE(read.error().describe().find(key), std::string::npos) << json << ": " << read.error().describe();
    }
    for (const char* unreadable : {"", "{}", R"({"cycle":"not a uuid","firedFirst":true,"firedLast":true})"}) {
        BatteryRule fresh;
        const auto before = fresh.kept();
        fresh.recall(unreadable);
        EXPECT_EQ(fresh.kept(), before) << unreadable;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
