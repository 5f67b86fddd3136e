/*
 * Drives content packs through signing, verification, reading and writing back, and checks the
 * errors met on the way. A test starts from one shared JSON document, changes a copy, and either
 * seals it with a freshly made Ed25519 key and verifies the envelope, or hands the bare bytes to
 * the reader to leave the signature out of it. The signature is judged first, then the document is
 * read as a whole, and its format number is checked last, so a document with several faults
 * reports the earliest stage that fails. The last tests need no document: they pin error texts and
 * the comparison of version numbers.
 */
#include "content/bundle/ContentPack.hpp"

#include "core/text/Base64.hpp"
#include "core/Ed25519.hpp"
#include "core/codec/Json.hpp"

#include <gtest/gtest.h>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

using nlohmann::json;
using PackError = ContentPack::PackError;

// Motions and cosmetics are left out on purpose of the sections here, since the first test expects
// them to stay absent. Adding either one means changing those checks. Tests must copy this value
// before altering it, as it is const and shared.
const json fullDocument = json::parse(R"({
    "format": 1, "id": "spring", "name": "Spring pack", "version": 3, "minApp": "1.2", "notes": "Bees.",
    "contents": {
        "coats": [{"kind": "cat", "id": "mint", "name": "Mint", "fur": "#AABBCC"}],
        "zida": [{"id": "pip", "name": "Pip", "kind": "cat", "coat": "mint", "traits": ["brave"], "line": "Hi!"}],
        "lines": {"greeting.morning": ["Morning!", {"text": "Up early?", "moods": ["happy"]}]},
        "facts": [{"id": "bees", "name": "Bees", "facts": ["Bees dance."]}],
        "alerts": [{"id": "calm", "helpers": ["water"], "accent": "#112233", "tint": "#445566",
                    "ink": "#778899", "reaction": "wave"}],
        "celebrations": [{"team": "reds", "do": "robot"}],
        "parties": [{"id": "conga", "name": "Conga", "seconds": 6, "formation": "conga"}],
        "shows": [{"id": "quiz1", "name": "Quiz", "blurb": "Questions.", "category": "game", "piece": "quiz",
                   "minCast": 2, "text": {"question": "Why?"}}],
        "l10n": {"pt-BR": {"Hi!": "Oi!"}, "pt": {"Hi!": "Olá!"}}
    }
})");

// Signs documents with a key made for the test run.
struct Signer {
    // Two Signers hold different keys, which is how the tests get a key that doesn't fit a
    // signature.
    core::ed25519::KeyPair keys = core::ed25519::generate();

    // The signature covers the document's raw bytes, not their base64 text. The optional key is
    // only carried along in the envelope and isn't covered by the signature.
    ContentPack::Signed seal(std::string_view document, std::optional<std::string> key = std::nullopt) const {
        const auto signature = core::ed25519::sign(keys.privateKey, core::bytesOf(document));
        return {core::base64Encode(core::bytesOf(document)), core::base64Encode(signature), std::move(key)};
    }
    // Checks against this signer's own public key, whatever key the envelope names.
    std::expected<ContentPack, PackError> verify(const ContentPack::Signed& envelope) const {
        return ContentPack::verify(envelope, keys.publicKey);
    }
};

// Skips the envelope, so a failure here can only come from reading the document.
std::expected<ContentPack, PackError> readText(std::string_view text) {
    return ContentPack::read(core::bytesOf(text));
}

TEST(ContentPack, ASignedPackIsVerifiedAndRead) {
    const Signer signer;
    const auto pack = signer.verify(signer.seal(fullDocument.dump()));
    ASSERT_TRUE(pack) << pack.error().description();

    EXPECT_EQ(pack->format, 1);
    EXPECT_EQ(pack->id, "spring");
    EXPECT_EQ(pack->name, "Spring pack");
    EXPECT_EQ(pack->version, 3);
    EXPECT_EQ(pack->minApp, "1.2");
    EXPECT_EQ(pack->notes, "Bees.");
    const auto& contents = pack->contents;
    // Must be an ASSERT: the lines below dereference these optionals, and going on without a
    // section would be undefined behaviour.
    ASSERT_TRUE(contents.coats && contents.zida && contents.lines && contents.facts && contents.alerts &&
                contents.celebrations && contents.parties && contents.shows && contents.l10n);
    EXPECT_EQ(contents.coats->at(0), (ContentPack::Coat{"cat", "mint", "Mint", "#AABBCC"}));
    EXPECT_EQ(contents.zida->at(0).traits, std::vector<std::string>{"brave"});
    // The plain text "Morning!" and the object with moods both count as entries of the same list,
    // and the size is asserted because the next line indexes the second one.
    ASSERT_EQ(contents.lines->at("greeting.morning").size(), 2u);
    EXPECT_EQ(contents.lines->at("greeting.morning")[1].moods, std::vector<std::string>{"happy"});
    EXPECT_EQ(contents.alerts->at(0).helpers, std::vector<std::string>{"water"});
    EXPECT_EQ(contents.celebrations->at(0).team, "reds");
    EXPECT_EQ(contents.parties->at(0).formation, "conga");
    EXPECT_EQ(contents.shows->at(0).piece, "quiz");
    EXPECT_EQ(contents.l10n->at("pt-BR").at("Hi!"), "Oi!");
    // A section missing from the document stays nullopt, which is distinct from a section that is
    // present but empty.
    EXPECT_EQ(contents.motions, std::nullopt);
    EXPECT_EQ(contents.cosmetics, std::nullopt);

    // Written back, the document reads as the same pack.
    EXPECT_EQ(readText(core::encodeText(*pack).value()), *pack);
}

TEST(ContentPack, TheCallersKeyDecidesNotTheEnvelopes) {
    const Signer signer;
    const Signer other;
    const auto document = fullDocument.dump();
    // The envelope names a different key than the one that signed, yet it passes, because the
    // caller's key fits the signature.
    EXPECT_TRUE(signer.verify(signer.seal(document, core::base64Encode(other.keys.publicKey))));
    EXPECT_TRUE(signer.verify(signer.seal(document)));
    // The reverse case: the envelope's key equals the caller's, but the signature was made by the
    // first signer, so it fails.
    EXPECT_FALSE(other.verify(signer.seal(document, core::base64Encode(other.keys.publicKey))));
}

TEST(ContentPack, EveryEnvelopeFaultIsABadSignature) {
    const Signer signer;
    // Padded so that the base64 text ends with "==".
    std::string document = fullDocument.dump();
    // Base64 turns three bytes into four characters, so one byte left over gives two padding
    // signs. Trailing spaces are allowed in JSON, and they are added before sealing, so the
    // signature covers them too.
    while (document.size() % 3 != 1)
        document += ' ';
    const auto good = signer.seal(document);
    ASSERT_TRUE(good.pack.ends_with("=="));

    auto flippedDocument = good;
    auto bytes = *core::base64Decode(good.pack);
    // Byte 10 of the dump is the quote that closes "contents", because the keys are written
    // sorted. Flipping its low bit makes it '#', so the text is no longer JSON, yet the expected
    // error is BadSignature: the signature is checked before anything is parsed.
    bytes[10] ^= 0x01;
    flippedDocument.pack = core::base64Encode(bytes);

    auto flippedSignature = good;
    auto signature = *core::base64Decode(good.signature);
    signature[0] ^= 0x80;
    flippedSignature.signature = core::base64Encode(signature);

    auto lineBreak = good;
    // Some base64 decoders skip line breaks or supply missing padding. Here either change to the
    // text must fail, although the document bytes it stands for are the same.
    lineBreak.pack.insert(40, "\n");
    auto unpadded = good;
    unpadded.pack.resize(unpadded.pack.size() - 2);
    auto shortSignature = good;
    shortSignature.signature = core::base64Encode(std::span(signature).first(63));

    for (const auto& envelope : {flippedDocument, flippedSignature, lineBreak, unpadded, shortSignature}) {
        // The faults share one error value, so a caller can't tell a broken encoding from a
        // signature that doesn't fit.
        EXPECT_EQ(signer.verify(envelope), std::unexpected(PackError{PackError::BadSignature{}}));
    }

    const Signer stranger;
    const auto& key = signer.keys.publicKey;
    // The first 32 bytes are the right key, so this passes only if the length is ignored.
    std::vector<std::uint8_t> longKey(key.begin(), key.end());
    longKey.push_back(0);
    // In order: another key of the right length, the right key cut to 31 bytes, the same key
    // stretched to 33, and no key at all.
    const std::vector<std::vector<std::uint8_t>> wrongKeys{
        {stranger.keys.publicKey.begin(), stranger.keys.publicKey.end()},
        {key.begin(), key.end() - 1},
        longKey,
        {},
    };
    for (const auto& wrongKey : wrongKeys) {
        EXPECT_EQ(ContentPack::verify(good, wrongKey), std::unexpected(PackError{PackError::BadSignature{}}))
            << wrongKey.size();
    }
    // Shows that the untouched envelope passes, so the refusals above come from the changes made
    // and not from a bad starting point.
    EXPECT_TRUE(signer.verify(good));
}

TEST(ContentPack, SignedDocumentsThatDoNotReadFailAsUnreadableOrWrongFormat) {
    const Signer signer;
    auto withFormat2 = fullDocument;
    // Sealed after the change, so the signature fits and the format is what gets refused.
    withFormat2["format"] = 2;
    const auto wrongFormat = signer.verify(signer.seal(withFormat2.dump()));
    ASSERT_FALSE(wrongFormat);
    EXPECT_EQ(wrongFormat.error(), PackError{PackError::WrongFormat{2}});
    EXPECT_EQ(wrongFormat.error().description(), "Pack format 2 isn't supported by this version.");

    // The whole document is read before the format is looked at.
    auto format2WithoutName = withFormat2;
    // This document has two faults, format 2 and no name, and must report Unreadable.
    format2WithoutName.erase("name");
    auto withoutContents = fullDocument;
    withoutContents.erase("contents");
    auto versionAsText = fullDocument;
    // Types aren't converted: a text is no version number, just as the number given for "fur"
    // below is no colour text.
    versionAsText["version"] = "3";
    auto badCoat = fullDocument;
    badCoat["contents"]["coats"][0]["fur"] = 0xAABBCC;
    auto contentsAsArray = fullDocument;
    contentsAsArray["contents"] = json::array();
    for (const auto& document :
         {format2WithoutName, withoutContents, versionAsText, badCoat, contentsAsArray}) {
        const auto pack = signer.verify(signer.seal(document.dump()));
        ASSERT_FALSE(pack) << document.dump();
        EXPECT_TRUE(std::holds_alternative<PackError::Unreadable>(pack.error().reason));
        EXPECT_TRUE(pack.error().description().starts_with("Can't read the pack: "))
            << pack.error().description();
    }
    // An empty text, a cut-off object, and two valid JSON values that aren't objects.
    for (const auto* text : {"", "{\"format\": 1,", "[]", "null"}) {
        const auto pack = readText(text);
        ASSERT_FALSE(pack) << text;
        EXPECT_TRUE(std::holds_alternative<PackError::Unreadable>(pack.error().reason)) << text;
    }
}

TEST(ContentPack, UnlistedKeysAndEmptyContentsAddNothing) {
    auto withExtras = fullDocument;
    // An unknown key is ignored both at the top and inside the contents, so packs with additional
    // keys still read, and compare equal to the pack without them.
    withExtras["publisher"] = "someone";
    withExtras["contents"]["stickers"] = json::array({1, 2});
    EXPECT_EQ(readText(withExtras.dump()), readText(fullDocument.dump()));

    // Only minApp and notes are missing from the top level here, and "contents" must be present
    // even when it holds nothing.
    const auto empty = readText(R"({"format": 1, "id": "e", "name": "Empty", "version": 1, "contents": {}})");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->contents, ContentPack::Contents{});
    EXPECT_EQ(empty->minApp, std::nullopt);
}

TEST(ContentPack, EnvelopeWritesItsKeyOnlyWhenPresent) {
    const ContentPack::Signed bare{"cGFjaw==", "c2ln"};
    // Compared as parsed trees, so spacing and key order don't matter, but a "key" member written
    // as null would fail.
    EXPECT_EQ(json::parse(core::encodeText(bare).value()),
              json::parse(R"({"pack": "cGFjaw==", "signature": "c2ln"})"));
    const ContentPack::Signed keyed{"cGFjaw==", "c2ln", "a2V5"};
    EXPECT_EQ(core::decodeText<ContentPack::Signed>(core::encodeText(keyed).value()), keyed);
    // Unlike the key, the signature is required.
    EXPECT_FALSE(core::decodeText<ContentPack::Signed>(R"({"pack": "cGFjaw=="})"));
}

TEST(ContentPack, ErrorDescriptions) {
    // Seven broken rules go in and five come out, joined with "; " and with no hint that two were
    // dropped.
    const std::vector<std::string> seven{"one", "two", "three", "four", "five", "six", "seven"};
    EXPECT_EQ(PackError{PackError::Rules{seven}}.description(),
              "Breaks the content rules: one; two; three; four; five");
    EXPECT_EQ(PackError{PackError::Rules{{"coat mint: fur #12"}}}.description(),
              "Breaks the content rules: coat mint: fur #12");
    EXPECT_EQ(PackError{PackError::NeedsNewerApp{"2.1"}}.description(), "Needs version 2.1 or later.");
    EXPECT_EQ(PackError{PackError::BadSignature{}}.description(), "The signature doesn't match our key.");
    EXPECT_EQ(PackError{PackError::Unreadable{"oops"}}.description(), "Can't read the pack: oops");
    EXPECT_EQ(PackError{PackError::WrongFormat{-7}}.description(),
              "Pack format -7 isn't supported by this version.");
}

TEST(ContentPack, RunsOnComparesDottedNumbers) {
    // A pack without a minimum runs on whatever version text it is given, even an empty one.
    ContentPack pack;
    EXPECT_TRUE(pack.runsOn("0"));
    EXPECT_TRUE(pack.runsOn(""));

    struct Case {
        std::string_view app;
        std::string_view minApp;
        bool runs;
    };
    // Versions are compared part by part as numbers: 1.10 is above 1.9 because 10 > 9. Missing
    // parts count as 0, so 1.2 meets 1.2.0, and empty parts are dropped, so "1..3" reads as 1.3. A
    // part that isn't wholly a number counts as 0: "1.3b" reads as 1.0 and misses 1.1. One leading
    // plus is accepted, and a minus gives a negative part, so "1.-1" is below 1.0.
    const Case cases[] = {
        {"1.2", "", true},
        {"0", "", true},
        {"1.2", "1.2.0", true},
        {"1.10", "1.9", true},
        {"2", "1.9.9", true},
        {"1.2", "1.2.1", false},
        {"1.2.1", "1.2", true},
        {"1.1", "1.2", false},
        // "2-beta" is no number and counts as 0: the minimum reads as 1.0.
        {"1.2", "1.2-beta", true},
        {"1.1.9", "1.2-beta", true},
        {"1", "1.2-beta", true},
        {"0.9", "1.2-beta", false},
        {"1..2", "1.2", true},
        {".1.2.", "1.2", true},
        {"1.2", "1..3", false},
        {"1.3b", "1.1", false},
        {"1.99999999999999999999", "1.1", false}, // past 64 bits
        {"1.+2", "1.2", true},
        {"1.-1", "1.0", false},
        {"1.+-2", "1.0", true},
        {"beta", "0.1", false},
    };
    for (const auto& c : cases) {
        // Sets an empty minimum as a present but empty text, which must behave like the absent one
        // tested above.
        pack.minApp = std::string(c.minApp);
        EXPECT_EQ(pack.runsOn(c.app), c.runs) << c.app << " vs " << c.minApp;
    }
}

} // namespace
} // namespace kobble::content
