/*
 * Checks an alert from construction to its stored text: the line key it falls back on, the wording
 * for banner and speech, the urgency read from an option's text, the style behind a label, and the
 * JSON form. Apart from the storage test, each check calls one function on plain values. The
 * storage test encodes a filled alert once, then decodes altered copies of that JSON, so its steps
 * depend on their order.
 */
#include "helpers/alerts/HelperAlert.hpp"

#include "core/codec/Json.hpp"

#include <gtest/gtest.h>

namespace KOBBLE_TEST_UNIT {

using namespace kobble;
using namespace kobble::helpers;

HelperAlert made(std::optional<std::string> lineKey) {
    return HelperAlert::make("batt", "batt-20", Urgency::normal, {"Battery low", "", {}}, {}, {}, lineKey);
}

TEST(HelperAlert, WithoutALineKeyThePetSaysTheHelpersLine) {
    EXPECT_EQ(made({}).lineKey, "helper.batt");
    // An empty key is still a present optional, so it is kept as it is; only an absent one becomes
    // "helper." plus the helper's id.
    EXPECT_EQ(made("").lineKey, "");
    // Same arguments, new identity: two alerts are never the same news twice over.
    EXPECT_NE(made({}), made({}));
}

TEST(HelperAlert, BannerTextFitsOrIsNone) {
    const std::string thirtyFour(34, 'x');
    // The limit is 34 characters, not bytes: 34 fit and 35 give no banner. The accented case
    // counts 3 + 3 for the separator + 28 = 34 and fits, though it takes 38 bytes in UTF-8.
    const struct {
        CardContent card;
        std::optional<std::string> banner;
    } cases[] = {
        {{"Title", "", {}, std::string(60, 't')}, std::string(60, 't')}, // a tag is kept whatever its length
        {{thirtyFour, "", {}}, thirtyFour},
        {{thirtyFour + "x", "", {}}, std::nullopt},
        {{"Rain", "at 3", {}}, "Rain \u00B7 at 3"},
        {{"Rain", "at 3", {}, std::string()}, "Rain \u00B7 at 3"}, // an empty tag does not count
        {{"\u00E9\u00E9\u00E9", std::string(28, 'b'), {}},
         "\u00E9\u00E9\u00E9 \u00B7 " + std::string(28, 'b')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.card.bannerText(), c.banner) << c.card.title;
}

TEST(HelperAlert, SpokenJoinsTitleAndBody) {
    EXPECT_EQ((CardContent{"Stretch", "", {}}).spoken(), "Stretch");
    EXPECT_EQ((CardContent{"Stretch", "Stand up", {}}).spoken(), "Stretch. Stand up");
}

TEST(HelperAlert, BaseUrgencyReadsTheFirstPiece) {
    // Pieces are split at semicolons, trimmed, and empty ones skipped, so ";low" reads as low. The
    // match is case-sensitive, and an unknown or missing word falls back to normal.
    const std::pair<std::string, Urgency> cases[] = {
        {"", Urgency::normal},       {"  ", Urgency::normal},
        {"low", Urgency::low},       {"urgent;when late", Urgency::urgent},
        {";low", Urgency::low},      {" \turgent ; x", Urgency::urgent},
        {"Urgent", Urgency::normal}, {"high", Urgency::normal},
        {";;", Urgency::normal},
    };
    for (const auto& [text, urgency] : cases)
        EXPECT_EQ(baseUrgency(text), urgency) << text;
}

TEST(HelperAlert, StylesComeFromTheirEnglishOptionLabelsOnly) {
    EXPECT_EQ(styleFromOptionLabel("Banner flyover"), DeliveryStyle::banner);
    EXPECT_EQ(styleFromOptionLabel("Phone call"), DeliveryStyle::call);
    EXPECT_EQ(styleFromOptionLabel("banner"), std::nullopt);
    EXPECT_EQ(styleFromOptionLabel("Banner"), std::nullopt);
    // Ids and option labels are separate vocabularies: "banner" is valid only as an id, "Banner
    // flyover" only as a label.
    EXPECT_EQ(core::enumFromId<DeliveryStyle>("banner"), DeliveryStyle::banner);
    EXPECT_EQ(core::enumFromId<DeliveryStyle>("Banner flyover"), std::nullopt);
    EXPECT_EQ(label(DeliveryStyle::walkIn), "Walk in");
}

TEST(HelperAlert, StoredFormRoundTripsAndRefusesBadValues) {
    auto alert = made({});
    alert.card = {"Disk", "2 GB left", {{"open", "Open", "https://example.org"}}, "Disk", 30, {}};
    alert.params = {{"left", "2 GB"}};
    alert.delivery = DeliveryStyle::newsflash;
    alert.silenced = true;
    const auto text = core::encodeText(alert);
    ASSERT_TRUE(text);
    EXPECT_EQ(core::decodeText<HelperAlert>(*text), alert);

    auto json = core::Json::parse(*text);
    EXPECT_FALSE(json["card"].contains("attribution")) << "an absent optional is left out";
    json["card"]["tag"] = nullptr;
    EXPECT_TRUE(core::decodeText<HelperAlert>(json.dump())) << "null reads as absent";
    // Urgency is refused as a name and outside its range, while delivery needs the id and not the
    // label.
    const std::pair<const char*, core::Json> broken[] = {
        {"urgency", 3}, {"urgency", -1}, {"urgency", "normal"}, {"delivery", "Walk in"}, {"sound", "no"},
    };
    for (const auto& [key, value] : broken) {
        // Each case spoils one key of a fresh copy that is known to decode, so a refusal can only
        // come from that key.
        auto bad = json;
        bad[key] = value;
        EXPECT_FALSE(core::decodeText<HelperAlert>(bad.dump())) << key << " " << value.dump();
    }
    auto missing = json;
    missing.erase("dedupeKey");
    EXPECT_FALSE(core::decodeText<HelperAlert>(missing.dump()));
}

} // namespace KOBBLE_TEST_UNIT
