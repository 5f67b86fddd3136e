/*
 * Checks how motions are read from JSON: decoding, lookup by id, writing back, and the path
 * reported when a key is absent or has the wrong type. The tests share one JSON literal, and those
 * that need other input parse it, edit the copy and decode the dumped text. Decoding judges
 * structure and types here, while unknown names and odd frame numbers pass through unchanged. The
 * last test ties the list of poses a motion may use to the ids of the Pose enum.
 */
#include "content/catalogs/pets/MotionCatalog.hpp"

#include "core/fixtures/BrokenJson.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Json.hpp"
#include "core/Pose.hpp"

#include <gtest/gtest.h>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

// The first motion has all seven tracks, one of them empty, the second has none, and the third
// repeats the first one's id. That covers empty against absent tracks as well as duplicate lookup.
constexpr const char* kMotions = R"({
  "version": 1,
  "motions": [
    {"id": "hop", "name": "Hop", "duration": 1.5, "loop": false, "use": "reaction",
     "tracks": {
       "pose": [{"t": 0.0, "pose": "jump", "frame": 1}],
       "move": [{"t": 0.5, "y": 0.5, "ease": "out"}, {"t": 1.0}],
       "face": [{"t": 0.25, "flip": true}],
       "mood": [],
       "effects": [{"t": 0.5, "effect": "label", "text": "yay", "color": "#241F2B"}],
       "props": [{"t": 0.5, "prop": "flag", "until": 0.5, "at": "aboveHead", "text": "go", "color": "#FF9A62",
                  "color2": "#FFFFFF"}],
       "sounds": [{"t": 0.0, "sound": "boop"}]
     }},
    {"id": "still", "name": "Still", "duration": 2.5, "tracks": {}},
    {"id": "hop", "name": "Second hop", "duration": 0.5, "tracks": {"mood": [{"t": 0.0, "mood": "happy"}]}}
  ]
})";

// A decode error is recorded without stopping the test, and the caller then gets an empty catalog
// in place of the result.
MotionCatalog read(const std::string& text) {
    auto catalog = MotionCatalog::decode(text);
    EXPECT_TRUE(catalog) << catalog.error().describe();
    return catalog.value_or(MotionCatalog{});
}

TEST(MotionCatalog, KeepsEmptyTracksApartFromMissingOnesAndWritesBackExactly) {
    const auto catalog = read(kMotions);
    ASSERT_EQ(catalog.motions.size(), 3u);
    const auto& tracks = catalog.motions[0].tracks;
    // The file says "mood": [] here, so the track is present with no keys. In the second motion
    // the key is absent and the optional stays unset. Merging the two states would break the exact
    // write-back below.
    ASSERT_TRUE(tracks.mood.has_value());
    EXPECT_TRUE(tracks.mood->empty());
    EXPECT_FALSE(catalog.motions[1].tracks.mood.has_value());
    EXPECT_NE(catalog.motions[1].tracks, tracks);

    // The second move key has just a time. It must equal a key built from that time alone, so
    // whatever the file leaves out keeps its default.
    const auto& move = (*tracks.move)[1];
    EXPECT_EQ(move, Motion::MoveKey{.t = 1.0});
    EXPECT_FALSE(catalog.motions[1].loop.has_value());

    EXPECT_EQ(core::encodeOrdered(catalog), core::OrderedJson::parse(kMotions));
    // Unset optionals are left out rather than written as null, so no loop or use appears, while
    // the empty tracks object stays because the key is required.
    EXPECT_EQ(core::encodeOrdered(catalog.motions[1]).dump(),
              R"({"id":"still","name":"Still","duration":2.5,"tracks":{}})");
}

TEST(MotionCatalog, ValuesOutsideTheSetsStillRead) {
    // Decoding accepts these values so that Motion::issues() can report them with a readable
    // message. Frame 7, for example, reads without an error although issues() already complains
    // about frame 2.
    auto j = core::Json::parse(kMotions);
    j["motions"][0]["tracks"]["pose"][0]["pose"] = "moonwalk";
    j["motions"][0]["tracks"]["pose"][0]["frame"] = 7;
    j["motions"][0]["use"] = "party";
    const auto catalog = read(j.dump());
    EXPECT_EQ((*catalog.motions[0].tracks.pose)[0].pose, "moonwalk");
}

TEST(MotionCatalog, BrokenFilesFailWholeWithThePath) {
    // Frames must be whole numbers that fit in 64 bits. 0.5 fails as a fraction, while 1e20 is
    // whole but lies beyond the signed limit of about 9.2e18. Nested paths carry an index at each
    // array, as in motions[0].tracks.move[1].t.
    const test::BrokenJsonCase cases[] = {
        {"no motions", [](core::Json& j) { j.erase("motions"); }, "motions"},
        {"no tracks", [](core::Json& j) { j["motions"][1].erase("tracks"); }, "motions[1].tracks"},
        {"no duration", [](core::Json& j) { j["motions"][0].erase("duration"); }, "motions[0].duration"},
        {"loop as text", [](core::Json& j) { j["motions"][0]["loop"] = "yes"; }, "motions[0].loop"},
        {"track as object", [](core::Json& j) { j["motions"][0]["tracks"]["pose"] = core::Json::object(); },
         "motions[0].tracks.pose"},
        {"key without t", [](core::Json& j) { j["motions"][0]["tracks"]["move"][1].erase("t"); },
         "motions[0].tracks.move[1].t"},
        {"fractional frame", [](core::Json& j) { j["motions"][0]["tracks"]["pose"][0]["frame"] = 0.5; },
         "motions[0].tracks.pose[0].frame"},
        {"frame beyond 64 bits", [](core::Json& j) { j["motions"][0]["tracks"]["pose"][0]["frame"] = 1e20; },
         "motions[0].tracks.pose[0].frame"},
        {"flip missing", [](core::Json& j) { j["motions"][0]["tracks"]["face"][0].erase("flip"); },
         "motions[0].tracks.face[0].flip"},
        {"sound as number", [](core::Json& j) { j["motions"][0]["tracks"]["sounds"][0]["sound"] = 3; },
         "motions[0].tracks.sounds[0].sound"},
        {"until as text", [](core::Json& j) { j["motions"][0]["tracks"]["props"][0]["until"] = "1"; },
         "motions[0].tracks.props[0].until"},
    };
    test::expectEachBreakFails(core::Json::parse(kMotions), cases,
                               [](const std::string& text) { return MotionCatalog::decode(text); });
}

TEST(MotionCatalog, LookupTakesTheFirstOfARepeatedID) {
    const auto catalog = read(kMotions);
    ASSERT_NE(catalog.motion("hop"), nullptr);
    EXPECT_EQ(catalog.motion("hop")->name, "Hop");
    // "Hop" is the name of the first motion, so this miss shows both that names are not searched
    // and that case counts.
    EXPECT_EQ(catalog.motion("Hop"), nullptr);
    EXPECT_EQ(catalog.motion("none"), nullptr);
}

TEST(MotionCatalog, PosesAreThePoseIdsWithoutTheLastThree) {
    const auto& ids = core::EnumIds<core::Pose>::ids;
    // The size check must be fatal and come first, since the loop indexes ids by positions taken
    // from poses. A pose added to the enum ahead of its last three entries must be added to
    // Motion::poses at the same position, or this test fails.
    ASSERT_EQ(ids.size(), Motion::poses.size() + 3);
    for (std::size_t i = 0; i < Motion::poses.size(); ++i)
        EXPECT_EQ(Motion::poses[i], ids[i]);
}

} // namespace
} // namespace kobble::content
