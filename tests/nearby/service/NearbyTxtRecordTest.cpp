/*
 * Checks how a text record is turned into key and value entries and read back from key=value
 * strings. The first test sends two records through entries and read and expects them unchanged;
 * the second runs lists of strings against the record they should give, or none.
 */
#include "nearby/service/NearbyTxtRecord.hpp"

#include "nearby/rooms/NearbyRoom.hpp"

#include <gtest/gtest.h>

namespace kobble::nearby {
namespace KOBBLE_TEST_UNIT {

// Advert of exactly the length that read accepts, in lower case. The second test spoils it by
// dropping one character or by using capitals.
const std::string friends(NearbyRoom::advertLength, 'a');
const std::string room = "0123456789abcdef";

TEST(NearbyTxtRecord, ItsEntriesReadBackAsTheSameRecord) {
    for (const NearbyTxtRecord& record : {NearbyTxtRecord{"0a1b2c3d", friends, room},
                                          NearbyTxtRecord{"0a1b2c3d", friends, std::nullopt}}) {
        std::vector<std::string> strings;
        for (const auto& [key, value] : record.entries())
            strings.push_back(key + "=" + value);
        EXPECT_EQ(NearbyTxtRecord::read(strings), record);
    }
    // The entries come in a fixed order, and an absent room leaves out its key instead of writing
    // an empty value.
    EXPECT_EQ(NearbyTxtRecord({"0a1b2c3d", friends, std::nullopt}).entries(),
              (std::vector<std::pair<std::string, std::string>>{{"v", "2"}, {"i", "0a1b2c3d"}, {"f", friends}}));
}

TEST(NearbyTxtRecord, ReadingKeepsOnlyWellFormedValues) {
    struct Case {
        std::vector<std::string> strings;
        std::optional<NearbyTxtRecord> read;
    };
    // A nullopt in `read` means the whole record is refused, which a bad version or instance
    // causes. A bad or absent "f" reads as an empty string and a bad or absent "r" as nullopt. The
    // overlong string has 2 + 16 + 240 = 258 characters, past the 255 a DNS character-string
    // holds. The string built with a count of 4 keeps its NUL, so its value is not plain "2".
    const std::vector<Case> cases = {
        {{"v=2", "i=0a1b2c3d", "f=" + friends, "r=" + room, "x=1"}, NearbyTxtRecord{"0a1b2c3d", friends, room}},
        // Keys in any case; only the first of a key counts.
        {{"V=2", "I=0a1b2c3d", "R=" + room, "r=ffffffffffffffff"}, NearbyTxtRecord{"0a1b2c3d", "", room}},
        {{"v=2", "v=3", "i=0a1b2c3d"}, NearbyTxtRecord{"0a1b2c3d", "", std::nullopt}},
        {{"v=3", "v=2", "i=0a1b2c3d"}, std::nullopt},
        // Version and instance must be exactly right.
        {{"i=0a1b2c3d"}, std::nullopt},
        {{"v=02", "i=0a1b2c3d"}, std::nullopt},
        {{"v=2", "i=0a1b2c3"}, std::nullopt},
        {{"v=2", "i=0a1b2c3de"}, std::nullopt},
        {{"v=2", "i=0A1B2C3D"}, std::nullopt},
        {{"v=2", "i=0a1b2c3g"}, std::nullopt},
        {{"v=2", "i"}, std::nullopt},
        {{"v=2", "=0a1b2c3d", "i=0a1b2c3d"}, NearbyTxtRecord{"0a1b2c3d", "", std::nullopt}},
        // A malformed friend advert or room token is left out; the rest stands.
        {{"v=2", "i=0a1b2c3d", "f=" + friends.substr(1), "r=" + room + "0"}, NearbyTxtRecord{"0a1b2c3d", "", std::nullopt}},
        {{"v=2", "i=0a1b2c3d", "f=" + std::string(NearbyRoom::advertLength, 'A'), "r=0123456789abcdeg"},
         NearbyTxtRecord{"0a1b2c3d", "", std::nullopt}},
        // A string longer than one DNS character-string is not read.
        {{"v=2", "i=0a1b2c3d", "r=" + room + std::string(240, ' ')}, NearbyTxtRecord{"0a1b2c3d", "", std::nullopt}},
        {{std::string("v=2\0", 4), "i=0a1b2c3d"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        std::string shown;
        // Shows at most 20 characters of each string, so the long adverts don't swamp a failure
        // message.
        for (const std::string& s : c.strings)
            shown += s.substr(0, 20) + " ";
        EXPECT_EQ(NearbyTxtRecord::read(c.strings), c.read) << shown;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::nearby
