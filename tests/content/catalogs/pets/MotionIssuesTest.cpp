/*
 * Pins the exact messages, and their order, that Motion::issues() returns for a motion that has
 * already been built. The tests start from hop(), a motion without issues, change some fields and
 * compare the whole message list, so an extra, lost or reordered message fails. One test holds
 * values that must pass, one holds a table of faults with their messages, and the last one sits on
 * the limits of length, duration and time.
 */
#include "content/catalogs/pets/Motion.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

using Messages = std::vector<std::string>;

// The duration is the longest allowed, 12 seconds, so tests can place keys anywhere from 0 to 12
// without causing a time message.
Motion hop() {
    return Motion{.id = "hop", .name = "Hop", .duration = 12, .tracks = {}};
}

TEST(MotionIssues, SoundMotionGivesNothing) {
    EXPECT_EQ(hop().issues(), Messages{});
    Motion full = hop();
    full.use = "any";
    // Both ends of the time range are allowed, as are frames 0 and 1.
    full.tracks.pose = {{0, "sit", 0}, {12, "dizzy", 1}};
    // These values sit on the limits: 4 pet sizes in either direction and scales from 0.3 to 2.5.
    // A rotation of 720 brings no message.
    full.tracks.move = {
        {.t = 1, .x = 4, .y = -4, .rotation = 720, .scaleX = 0.3, .scaleY = 2.5, .ease = "inOut"}};
    full.tracks.face = {{3, false}};
    full.tracks.mood = {{4, "sus"}};
    // The label has exactly 12 characters, the most allowed. The colour of an effect is not
    // checked, unlike the colours of a prop.
    full.tracks.effects = {{5, "label", "twelve chars", "not a colour"}};
    // The sign has exactly 16 characters. An end time of 100 passes although the motion lasts 12
    // seconds, and hex digits may be in either case.
    full.tracks.props = {{6, "sign", 100, "ground", "sixteen chars!!!", "#ff9a62", "#00AAff"}};
    full.tracks.sounds = {{7, "poof"}};
    EXPECT_EQ(full.issues(), Messages{});
}

TEST(MotionIssues, ExactMessagesInCheckOrder) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(Motion&);
        Messages expected;
    };
    // Static storage lets the lambda below use this string without a capture, which it needs to
    // convert to a function pointer. At 42 characters the id is one over the longest that passes.
    static const std::string fortyTwo(42, 'a');
    const Case cases[] = {
        {"one-letter id",
         [](Motion& m) { m.id = "a"; },
         {"motion a: id must be lowercase letters, digits, dots, dashes"}},
        {"capital first",
         [](Motion& m) { m.id = "Abc"; },
         {"motion Abc: id must be lowercase letters, digits, dots, dashes"}},
        {"digit first",
         [](Motion& m) { m.id = "1ab"; },
         {"motion 1ab: id must be lowercase letters, digits, dots, dashes"}},
        {"42 characters",
         [](Motion& m) { m.id = fortyTwo; },
         {"motion " + fortyTwo + ": id must be lowercase letters, digits, dots, dashes"}},
        {"trailing line break",
         [](Motion& m) { m.id = "hop\n"; },
         {"motion hop\n: id must be lowercase letters, digits, dots, dashes"}},
        {"blank name", [](Motion& m) { m.name = " \t\u3000 "; }, {"motion hop: name of 1 to 40 characters"}},
        {"41 characters",
         [](Motion& m) { m.name = std::string(41, 'n'); },
         {"motion hop: name of 1 to 40 characters"}},
        {"long duration, late key allowed",
         [](Motion& m) {
             // Keys are measured against the motion's own duration, not the 12 second limit. With
             // 15 seconds the duration is reported, but the key at 14 is inside and adds no
             // message.
             m.duration = 15;
             m.tracks.pose = {{14, "sit", {}}};
         },
         {"motion hop: duration 15.0 s (0.2 to 12.0)"}},
        {"short duration", [](Motion& m) { m.duration = 0.1; }, {"motion hop: duration 0.1 s (0.2 to 12.0)"}},
        {"unknown use", [](Motion& m) { m.use = "party"; }, {"motion hop: use party"}},
        {"pose key",
         [](Motion& m) {
             // One key can give several messages: time first, then pose, then frame.
             m.tracks.pose = {{13, "run", -1}};
         },
         {"motion hop: pose at 13.0 s is outside 0\u202612.0", "motion hop: unknown pose run",
          "motion hop: frame -1"}},
        {"negative time",
         [](Motion& m) {
             m.tracks.sounds = {{-0.5, "pop"}};
         },
         {"motion hop: sound at -0.5 s is outside 0\u202612.0"}},
        {"move reach once per key",
         [](Motion& m) { m.tracks.move = {{.t = 1, .x = 5, .y = -6}}; },
         {"motion hop: moves more than 4.0 pet sizes"}},
        {"scales in order",
         [](Motion& m) { m.tracks.move = {{.t = 1, .scaleX = 0.2, .scaleY = 3}}; },
         {"motion hop: scale 0.2", "motion hop: scale 3.0"}},
        {"ease",
         [](Motion& m) { m.tracks.move = {{.t = 1, .ease = "bounce"}}; },
         {"motion hop: ease bounce"}},
        {"flip time",
         [](Motion& m) {
             m.tracks.face = {{12.5, true}};
         },
         {"motion hop: flip at 12.5 s is outside 0\u202612.0"}},
        {"mood",
         [](Motion& m) {
             m.tracks.mood = {{1, "Happy"}};
         },
         {"motion hop: unknown mood Happy"}},
        {"effect and long label",
         [](Motion& m) {
             // The label is measured even though the effect is unknown. It has 13 characters, one
             // too many.
             m.tracks.effects = {{1, "smoke", "thirteen char", {}}};
         },
         {"motion hop: unknown effect smoke", "motion hop: label \"thirteen char\" over 12 characters"}},
        {"banned label",
         [](Motion& m) {
             // The banned word is found with punctuation attached, and the message names the word
             // without it.
             m.tracks.effects = {{1, "label", "xmas!", {}}};
         },
         {"motion hop: banned.holiday: xmas"}},
        {"prop checks in order",
         [](Motion& m) {
             // A single prop fails six checks and each is reported, so no check ends the others
             // early. The first colour has five hex digits and the second lacks the hash sign.
             m.tracks.props = {{20, "kite", {}, "overHead", "seventeen chars!!", "#FF9A6", "FF9A62"}};
         },
         {"motion hop: prop at 20.0 s is outside 0\u202612.0", "motion hop: unknown prop kite",
          "motion hop: unknown anchor overHead", "motion hop: sign \"seventeen chars!!\" over 16 characters",
          "motion hop: color #FF9A6", "motion hop: color FF9A62"}},
        {"sound",
         [](Motion& m) {
             m.tracks.sounds = {{1, "bang"}};
         },
         {"motion hop: unknown sound bang"}},
        {"checks run in their fixed order",
         [](Motion& m) {
             m.id = "X";
             m.duration = 20;
             // The sound is set before the pose, yet its message comes last: the order follows the
             // checks, not the assignments. The changed id also shows up in the prefix of each
             // message.
             m.tracks.sounds = {{1, "bang"}};
             m.tracks.pose = {{1, "fly", 2}};
         },
         {"motion X: id must be lowercase letters, digits, dots, dashes",
          "motion X: duration 20.0 s (0.2 to 12.0)", "motion X: frame 2", "motion X: unknown sound bang"}},
    };
    for (const auto& c : cases) {
        // Each row starts from a new motion, so changes do not carry over to the next.
        Motion m = hop();
        c.change(m);
        EXPECT_EQ(m.issues(), c.expected) << c.name;
    }
}

TEST(MotionIssues, BoundariesPass) {
    // Two characters are enough for an id, and capitals are accepted after the first character.
    for (const char* id : {"a.", "aBc", "hop-2.big"}) {
        Motion m = hop();
        m.id = id;
        EXPECT_EQ(m.issues(), Messages{}) << id;
    }
    Motion m = hop();
    // One letter plus 40 more makes 41 characters, the longest id that passes.
    m.id = "a" + std::string(40, 'Z');
    m.name = std::string(40, 'n');
    m.duration = 0.2;
    // The keys run backwards in time, 0.2 before 0, and that is no issue. 0.2 is also the shortest
    // duration, so the first key lies right at the end.
    m.tracks.pose = {{0.2, "sit", {}}, {0, "sit", {}}};
    EXPECT_EQ(m.issues(), Messages{});

    // Characters are what a reader sees: an accented letter written as two code points is one.
    m.name = std::string(39, 'n') + "e\u0301";
    // This label is 12 characters long but takes 14 bytes in UTF-8, so counting bytes would
    // wrongly put it over the limit.
    m.tracks.effects = {{0, "label", "caf\u00e9 caf\u00e9 ca", {}}};
    EXPECT_EQ(m.issues(), Messages{});
}

} // namespace
} // namespace kobble::content
