/*
 * Covers the texts built from phone records and the way those records are read from stored JSON.
 * The text tests pass hand-made records and a name map to functions such as postText and noteText,
 * and check the fallbacks for absent pets and words. The storage tests encode a full household,
 * damage or extend its JSON, and decode it again. Damage inside a record costs that record alone,
 * overlong lists lose their oldest entries, and a missing part of the phone state fails the whole
 * household.
 */
#include "brain/fixtures/FullRecords.hpp"
#include "brain/household/Household.hpp"
#include "brain/life/group/PhoneTexts.hpp"
#include "content/text/Localizer.hpp"
#include "core/codec/Json.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using core::Json;

const core::Uuid miso = *core::Uuid::parse("00000000-0000-4000-8000-0000000000A1");
const core::Uuid pip = *core::Uuid::parse("00000000-0000-4000-8000-0000000000A2");
// Left out of the names below on purpose, so texts that mention this pet must use their fallback.
const core::Uuid gone = *core::Uuid::parse("00000000-0000-4000-8000-0000000000A9");
const PetNames names{{miso, "Miso"}, {pip, "Pip"}};

// Builds a valid id whose last group is the number padded to twelve digits, so idOf(12) ends in
// 000000000012. The number must not be negative, as a minus sign would not parse.
core::Uuid idOf(int n) {
    const std::string digits = std::to_string(n);
    return *core::Uuid::parse("00000000-0000-4000-8000-" + std::string(12 - digits.size(), '0') + digits);
}

// Fills only the fields the texts read. Miso is the author in each case, which the burner test
// relies on.
Post postWith(std::string templateText, std::optional<core::Uuid> about, std::optional<std::string> item,
              std::optional<std::string> topic) {
    return Post{.id = idOf(1), .author = miso, .about = about, .templateText = std::move(templateText),
                .item = std::move(item), .topic = std::move(topic), .day = 3};
}

TEST(PhoneTexts, APostFillsItsPetItemAndTopicAndFallsBackForEachMissingOne) {
    const struct {
        Post post;
        std::string text;
    } cases[] = {
        {postWith("Nap goals today.", pip, "mug", "naps"), "Nap goals today."},
        {postWith("{about} broke my {item}. {about}!", pip, "mug", std::nullopt), "Pip broke my mug. Pip!"},
        {postWith("{about} took {topic}.", gone, std::nullopt, "snacks"), "a friend took snacks."},
        {postWith("{about} and {item} and {topic}", std::nullopt, std::nullopt, std::nullopt),
         "a friend and thing and it"},
    };
    for (const auto& [post, text] : cases) {
        SCOPED_TRACE(post.templateText);
        EXPECT_EQ(postText(post, names), text);
    }
}

// Two languages meet in one sentence: the template is looked up in the pets' override and the
// filled-in words in the user's translations. That is why a French sentence comes out with German
// words in it.
TEST(PhoneTexts, TheTemplateReadsInThePetsLanguageAndTheWordsInTheUsersAtEachCall) {
    content::Translations pets;
    pets.language = "fr";
    pets.strings = {{"{about} took {topic}.", "{about} a pris {topic}."}};
    content::Translations user;
    user.language = "de";
    user.strings = {{"snacks", "Snacks!"}, {"a friend", "ein Freund"}};
    content::Localizer::setZidaOverride(pets);
    content::Localizer::setCurrent(user);
    const std::string text = postText(postWith("{about} took {topic}.", gone, std::nullopt, "snacks"), names);
    // Both settings are global, so they are put back before the first check and can't reach other
    // tests.
    content::Localizer::setZidaOverride(std::nullopt);
    content::Localizer::setCurrent(content::Translations::english());
    EXPECT_EQ(text, "ein Freund a pris Snacks!.");
    // The same post now reads in English, so the text is worked out again at each call and not
    // kept from the first.
    EXPECT_EQ(postText(postWith("{about} took {topic}.", gone, std::nullopt, "snacks"), names), "a friend took snacks.");
}

TEST(PhoneTexts, AnUnexposedBurnerHidesItsAuthorFromEveryoneButTheAuthor) {
    Post post = postWith("Some pet blocked me. Real mature.", pip, std::nullopt, std::nullopt);
    // The three viewers are nobody in particular, the author, and another pet who happens to be
    // the one the post is about. Being its target gives no right to know who wrote it.
    const std::optional<core::Uuid> viewers[] = {std::nullopt, miso, pip};
    for (const auto& viewer : viewers) EXPECT_TRUE(showsAuthor(post, viewer));
    post.burner = true;
    EXPECT_FALSE(showsAuthor(post, std::nullopt));
    EXPECT_FALSE(showsAuthor(post, pip));
    EXPECT_TRUE(showsAuthor(post, miso));
    // The burner flag stays set. Exposure overrides it, so the author shows to all three viewers
    // again.
    post.exposed = true;
    for (const auto& viewer : viewers) EXPECT_TRUE(showsAuthor(post, viewer));
}

TEST(PhoneTexts, RepliesNotesAndTaxRecordsNameTheirPetsOrAFriend) {
    EXPECT_EQ(replyLine(ReplyKind::shade, "Pip"), "Pip commented: \"sure.\"");
    EXPECT_EQ(replyLine(ReplyKind::heart, "Pip"), "Pip sent a heart.");

    const auto note = [](ChatNoteKind kind, std::optional<core::Uuid> other, std::optional<core::Uuid> subject,
                         std::optional<std::string> crew, std::optional<std::string> place) {
        return ChatNote{.id = idOf(2), .kind = kind, .pet = miso, .other = other, .subject = subject,
                        .crew = std::move(crew), .place = std::move(place)};
    };
    const struct {
        ChatNote note;
        std::string text;
    } notes[] = {
        {note(ChatNoteKind::wrongChat, gone, pip, std::nullopt, std::nullopt), "Miso sent a message about Pip to Pip. Oops."},
        {note(ChatNoteKind::leftOnRead, pip, std::nullopt, std::nullopt, std::nullopt), "Pip left Miso on read."},
        {note(ChatNoteKind::formed, std::nullopt, std::nullopt, std::nullopt, std::nullopt), "Miso made the group chat the chat."},
        {note(ChatNoteKind::left, std::nullopt, std::nullopt, "The Crew", std::nullopt), "Miso left The Crew."},
        {note(ChatNoteKind::phoneHome, std::nullopt, std::nullopt, std::nullopt, std::nullopt), "Miso phoned a friend from a friend's."},
        {note(ChatNoteKind::phoneAway, pip, std::nullopt, std::nullopt, "the {pet} beach"), "Miso phoned Pip from the {pet} beach."},
    };
    for (const auto& [chat, text] : notes) EXPECT_EQ(noteText(chat, names), text);

    // A tip by Pip about Miso with no officer. Who pays depends on the outcome: Miso if it owes,
    // Pip if the tip backfired. One crumb takes the singular, and the missing officer reads as a
    // friend in the last check.
    const auto tax = [](TaxOutcome outcome, int crumbs) {
        return TaxRecord{.id = idOf(3), .kind = TaxKind::tip, .pet = miso, .informant = pip, .day = 2,
                         .outcome = outcome, .crumbs = crumbs, .topic = "snacks"};
    };
    EXPECT_EQ(taxLine(tax(TaxOutcome::owes, 12), names), "Miso paid 12 crumbs for snacks.");
    EXPECT_EQ(taxLine(tax(TaxOutcome::backfired, 3), names), "Pip's tip was wrong. Pip paid 3 crumbs.");
    EXPECT_EQ(taxLine(tax(TaxOutcome::owes, 1), names), "Miso paid 1 crumb for snacks.");
    EXPECT_EQ(taxLine(tax(TaxOutcome::backfired, 1), names), "Pip's tip was wrong. Pip paid 1 crumb.");
    EXPECT_EQ(taxLine(tax(TaxOutcome::clear, 0), names), "a friend found nothing on Miso.");
}

// Starts each test from a full household as JSON, so every list has a real record to copy or
// damage.
struct StoredPhones : ::testing::Test {
    Json stored = Json::parse(encodeHousehold(testing::fullHousehold()).value());
    // Refers into the tree above and must be declared after it. Changes made through it are seen
    // by the next read.
    Json& phones = stored["phones"];

    // Goes through text as real loading does. A failed decode is reported with its reason and
    // gives an empty household, so a caller that depends on the phone state has to check that it
    // is there.
    Household read() {
        auto household = decodeHousehold(stored.dump());
        EXPECT_TRUE(household) << household.error().describe();
        return household.value_or(Household{});
    }
};

TEST_F(StoredPhones, ANewStateIsWrittenWithItsSixKeysAndEmptyLists) {
    const Json empty = Json::parse(core::encodeText(PhoneState{}).value());
    EXPECT_EQ(empty, Json::parse(R"({"feed":[],"blocks":[],"notes":[],"fame":[],"tax":[],"lastOutfit":{}})"));
}

TEST_F(StoredPhones, AnUnreadableRecordIsDroppedAloneAndTheHouseholdStillReads) {
    ASSERT_FALSE(phones["feed"].empty());
    const Json post = phones["feed"][0];
    // Copies the good post and spoils one field, so each case has a single cause. A discarded
    // value can't be stored, and here it stands for removing the key.
    const auto broken = [&](const char* key, Json value) {
        Json copy = post;
        if (value.is_discarded()) copy.erase(key);
        else copy[key] = std::move(value);
        return copy;
    };
    // In turn: a kind with a wrong capital, an id one digit short, no time, a day too large for an
    // int, and a string where an object belongs.
    const Json unreadable[] = {
        broken("kind", "Vent"),
        broken("author", "00000000-0000-4000-8000-0000000000a"),
        broken("at", Json(Json::value_t::discarded)),
        broken("day", 1e300),
        Json("a post"),
    };
    for (const Json& bad : unreadable) {
        SCOPED_TRACE(bad.dump());
        phones["feed"] = Json::array({post, bad});
        const Household household = read();
        ASSERT_TRUE(household.phones);
        ASSERT_EQ(household.phones->feed.size(), 1u);
        // Encoding the survivor again must give the same JSON, which shows that its neighbour's
        // damage did not touch it.
        EXPECT_EQ(Json::parse(core::encodeText(household.phones->feed[0]).value()), post);
    }

    const Json arc = phones["fame"][0];
    Json huge = arc;
    huge["followers"] = 1e300;
    // The bad arc comes first, so reading has to carry on past it to reach the good one.
    phones["fame"] = Json::array({huge, arc});
    EXPECT_EQ(read().phones->fame.size(), 1u) << "followers past any count drop the arc alone";

    const Json rumor = stored["rumors"][0];
    Json spun = rumor;
    spun["spin"] = "a lot";
    Json other = rumor;
    other["topic"] = "Fight";
    // The good rumour sits between one with a spin of the wrong type and one with a misspelt
    // topic, and it alone must remain.
    stored["rumors"] = Json::array({spun, rumor, other});
    EXPECT_EQ(read().rumors.value(), std::vector<Rumor>{testing::fullHousehold().rumors->at(0)});
}

TEST_F(StoredPhones, APostWithANullAboutReadsWithoutOne) {
    // An explicit null counts as absent for an optional field, so the post is kept. A required
    // field that can't be read drops the record instead.
    phones["feed"][0]["about"] = nullptr;
    EXPECT_FALSE(read().phones->feed.at(0).about);
}

TEST_F(StoredPhones, EachListReadsOnlyItsNewestRecords) {
    const struct {
        const char* key;
        std::size_t kept;
    } lists[] = {{"feed", 60}, {"notes", 40}, {"tax", 30}, {"fame", 8}};
    for (const auto& [key, kept] : lists) {
        SCOPED_TRACE(key);
        const Json one = phones[key].at(0);
        Json many = Json::array();
        // Writes one record more than is kept, each with its own id. For the feed that is ids 500
        // to 560, and 501 must be the first one left.
        for (std::size_t n = 0; n <= kept; ++n) {
            Json record = one;
            record["id"] = idOf(static_cast<int>(500 + n)).text();
            many.push_back(record);
        }
        phones[key] = many;
        const PhoneState state = read().phones.value();
        // Encoding the state again lets one loop check all four lists by key, though their record
        // types differ.
        const Json back = Json::parse(core::encodeText(state).value())[key];
        ASSERT_EQ(back.size(), kept);
        EXPECT_EQ(back.front()["id"], many[1]["id"]) << "the oldest is the one left out";
        EXPECT_EQ(back.back()["id"], many.back()["id"]);
    }
    // Rumours are stored beside the phone state and not in it, so their limit is checked on its
    // own: of 600 to 612, the first is dropped.
    Json rumors = Json::array();
    for (int n = 0; n < 13; ++n) {
        Json rumor = stored["rumors"][0];
        rumor["id"] = idOf(600 + n).text();
        rumors.push_back(rumor);
    }
    stored["rumors"] = rumors;
    const auto household = read();
    ASSERT_EQ(household.rumors->size(), 12u);
    EXPECT_EQ(household.rumors->front().id, idOf(601));
}

TEST_F(StoredPhones, AStateWithoutOneOfItsListsStillFailsTheHousehold) {
    // A missing key inside the state is an error for the whole household, unlike a bad record in a
    // list.
    phones.erase("lastOutfit");
    EXPECT_FALSE(decodeHousehold(stored.dump()));
    // Without the whole state the household reads, with no phones set. After this the phones
    // reference points at a removed value and must not be used.
    stored.erase("phones");
    const auto household = decodeHousehold(stored.dump());
    ASSERT_TRUE(household);
    EXPECT_FALSE(household->phones);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
