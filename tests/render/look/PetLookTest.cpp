/*
 * Checks the stored text form of a PetLook: a full look must come back equal after encoding and
 * decoding, and broken text must give no look at all.
 */
#include "render/look/PetLook.hpp"

#include <gtest/gtest.h>
#include <string>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

TEST(PetLook, RoundTripsThroughItsStoredForm) {
    // The three garments cover the states of the optional paths: absent, one path, and present but
    // empty. The last two differ in nothing else.
    const PetLook look{core::Kind::goat,
                       "#EDE6DA",
                       {{"kente", "#3D7BE5", "body", std::nullopt},
                        {"custom", "#000000", "body", std::vector<OutfitPath>{{"M0 0 H10 V10 Z", "#FF0000", true}}},
                        {"custom", "#000000", "body", std::vector<OutfitPath>{}}},
                       RideStyle::skateboard,
                       true};
    const auto text = core::encodeText(look);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find(R"("ride":"skateboard")"), std::string::npos);
    EXPECT_NE(text->find(R"("faceView":true)"), std::string::npos);
    EXPECT_NE(text->find(R"("paths":[])"), std::string::npos); // empty is not absent
    const auto back = core::decodeText<PetLook>(*text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, look);
    // Guards the comparison above: if equality ignored the paths, a round trip that lost them
    // would still pass.
    EXPECT_NE(look.outfit[1], look.outfit[2]);
}

TEST(PetLook, RefusesBrokenLooks) {
    // Each text has its own flaw. Leaving out the ride is not one of them, as the accepted look at
    // the end shows.
    const char* cases[] = {
        R"({"fur":"#FFFFFF","outfit":[],"faceView":false})",                          // no kind
        R"({"kind":"lion","fur":"#FFFFFF","outfit":[],"faceView":false})",            // unknown kind
        R"({"kind":"cat","fur":"#FFFFFF","outfit":[],"ride":"Bike","faceView":false})", // ride ids are exact
        R"({"kind":"cat","fur":"#FFFFFF","outfit":[{"shape":"kente","color":"#FFFFFF"}],"faceView":false})",
        R"({"kind":"cat","fur":"#FFFFFF","outfit":[],"faceView":false,)",
    };
    for (const char* text : cases)
        EXPECT_FALSE(core::decodeText<PetLook>(text).has_value()) << text;
    // This is the first refused text with a kind added, so the missing kind alone caused that
    // refusal.
    const auto onFoot = core::decodeText<PetLook>(R"({"kind":"cat","fur":"#FFFFFF","outfit":[],"faceView":false})");
    ASSERT_TRUE(onFoot.has_value());
    EXPECT_FALSE(onFoot->ride.has_value());
}

} // namespace
} // namespace kobble::render
