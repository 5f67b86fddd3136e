#include "stage/held/carry/HeldName.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

TEST(HeldName, ShortensInsideTheBaseAndKeepsAShortExtension) {
    struct Case {
        std::string name;
        int limit;
        std::string expected;
    };
    for (const auto& c : std::vector<Case>{
             {"Quarterly Report Final.pdf", 16, "Quarterl…nal.pdf"},
             {"Quarterly Report Final.pdf", 5, "Quar…"},
             {"Quarterly Report Final.pdf", 2, "Quarterly Report Final.pdf"}, // too small a limit
             {"short.txt", 20, "short.txt"},
             {"  two\nlines  ", 20, "two lines"},
             {".bashrc-with-a-long-name", 10, ".bashr…ame"},       // a leading dot is no extension
             {"notes.final version", 10, "notes.…ion"},          // nor one with a space after it
             {"abcdefghijklmnopqrst.abcdefgh", 14, "abc…t.abcdefgh"}, // nine characters with the dot count
             {"abcdefghijklmnopqrst.abcdefghi", 14, "abcdefghij…ghi"}, // ten do not
             {"Résumé für Zoë 2026 — final draft.docx", 20, "Résumé für …aft.docx"},
             {"ab.cdef", 7, "ab.cdef"},
             {"abcdefgh.pdf", 8, "abc….pdf"}, // room 3: no tail
             {"abcdefgh.pdf", 9, "abc…h.pdf"}, // room 4: one
         }) {
        EXPECT_EQ(HeldName::shorten(c.name, c.limit), c.expected) << c.name << " / " << c.limit;
    }
}

TEST(HeldDuration, ReadsAsAClock) {
    for (const auto& [seconds, text] : std::vector<std::pair<double, std::string>>{
             {75, "1:15"}, {59.5, "1:00"}, {-3, "0:00"}, {3600, "1:00:00"}, {3725, "1:02:05"}, {0.49, "0:00"}}) {
        EXPECT_EQ(HeldDuration::text(seconds), text) << seconds;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
