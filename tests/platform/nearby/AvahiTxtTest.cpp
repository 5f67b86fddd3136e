#include "platform/avahi/AvahiTxt.hpp"

#include <gtest/gtest.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using avahi::txtList;
using avahi::txtStrings;
using Strings = std::vector<std::string>;

// The record's data as it goes on the network.
std::vector<std::uint8_t> serialized(AvahiStringList* list) {
    std::vector<std::uint8_t> data(avahi_string_list_serialize(list, nullptr, 0));
    avahi_string_list_serialize(list, data.data(), data.size());
    return data;
}

TEST(AvahiTxt, TheAdvertsEntriesGoOutInTheirOrderAndComeBackAsTheirStrings) {
    const std::vector<std::pair<std::string, std::string>> entries{
        {"v", "2"}, {"i", "0a1b2c3d"}, {"f", std::string(192, 'e')}, {"r", "00ff"}};
    const auto list = txtList(entries);
    EXPECT_EQ(txtStrings(serialized(list.get())),
              (Strings{"v=2", "i=0a1b2c3d", "f=" + std::string(192, 'e'), "r=00ff"}));
}

// A record of `size` bytes in strings of 99 characters and their length.
std::vector<std::uint8_t> record(std::size_t size) {
    std::vector<std::uint8_t> data;
    while (data.size() < size) {
        data.push_back(99);
        data.insert(data.end(), 99, 'a');
    }
    return data;
}

TEST(AvahiTxt, RecordDataIsReadByItsLengthsAndRefusedWhenOneRunsPastTheEndOrTheLimit) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> data;
        std::optional<Strings> strings;
    };
    const Case cases[] = {
        {"empty record", {0}, Strings{}},
        {"no data", {}, Strings{}},
        {"two strings", {3, 'v', '=', '2', 1, 'x'}, Strings{"v=2", "x"}},
        {"empty strings between", {0, 1, 'a', 0}, Strings{"a"}},
        {"a length past the end", {3, 'v', '='}, std::nullopt},
        {"a last length alone", {1, 'a', 4}, std::nullopt},
        {"bytes kept as they came", {2, 0xff, 0x00}, Strings{std::string("\xff\0", 2)}},
        {"the largest record", record(avahi::txtLimit), Strings(avahi::txtLimit / 100, std::string(99, 'a'))},
        {"a larger one", record(avahi::txtLimit + 100), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(txtStrings(c.data), c.strings);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
