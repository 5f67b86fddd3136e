#include "core/codec/Json.hpp"
#include "protocol/json/ObjectScan.hpp"

#include <gtest/gtest.h>
#include <string>

namespace KOBBLE_TEST_UNIT {

using kobble::protocol::json::scanObject;

// The strict reader takes the numbers the full parser takes and no others: one past a double
// (which the parser refuses) would be read one way here and another there.
TEST(ObjectScan, TakesTheNumbersTheFullParserTakes) {
    const std::string_view names[] = {"n"};
    for (const char* number : {"1e999", "-1e999", "1.8e308", "1E+309",
                               "0.001e312", "1e308", "-1.7976931348623157e308", "1e-999", "0.0e99999",
                               "0e-99999999999999999999", "123456789012345678901234567890", "5e-324", "1e-400",
                               "100e306", "10e307", "0.1e309"}) {
        const std::string text = std::string(R"({"n":)") + number + "}";
        const bool parsed = kobble::core::parseJson(text).has_value();
        EXPECT_EQ(scanObject(text, names, 8).has_value(), parsed) << number << (parsed ? " parses" : " does not parse");
    }
}

} // namespace KOBBLE_TEST_UNIT
