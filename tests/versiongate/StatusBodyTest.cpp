/*
 * Pins down how a status body is split into envelopes and how a signed payload becomes a document.
 * Reading goes in stages: readEnvelopes collects each document's payload and signature from one
 * JSON body, signedPayload checks the signature over the document's label and payload, and
 * verifiedDocument goes on to parse the payload. Input that a stage refuses gives an empty result,
 * which the tables keep apart from an envelope whose members are merely absent. Size limits are
 * tried at exactly the limit and one byte past it.
 */
#include "versiongate/StatusBody.hpp"

#include "protocol/status/ServiceSwitches.hpp"
#include "protocol/status/VersionStatus.hpp"
#include "versiongate/fixtures/StatusSigner.hpp"

#include <gtest/gtest.h>
#include <string>

namespace kobble::versiongate {
namespace KOBBLE_TEST_UNIT {

// nested(3) gives [[[]]]. Inside a body's own object, nested(7) makes eight levels, the deepest
// the first test accepts, and nested(8) makes a ninth, which is refused.
std::string nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Two kinds of trouble are told apart. A wrong type or a repeated name harms only the document
// that uses the member, while a syntax error anywhere, even in a member neither document reads,
// such as the number 01, voids both. Broken text counts as a syntax error too: invalid UTF-8, a
// raw tab inside a string, or half of a surrogate pair.
TEST(StatusBody, ReadsEachDocumentsMembersApart) {
    // The results come back in this order: the version policy at index 0, the switches at index 1.
    const DocumentKind* kinds[] = {&documentKind<VersionStatus>, &documentKind<ServiceSwitches>};
    struct Case {
        std::string body;
        // There are two levels of absence. An empty optional means the document was spoilt or the
        // body refused; Envelope{} means the body was fine but held neither member. A member that
        // is null counts as absent.
        std::optional<Envelope> policy, switches;
    };
    const Envelope both{"p", "s"};
    const Case cases[] = {
        {R"({"policy": "p", "signature": "s", "switches": "w"})", both, Envelope{"w", std::nullopt}},
        {R"({"policy": "p", "signature": "s", "other": {"a": [1, 2]}, "more": 5})", both, Envelope{}},
        {R"({"policy": null, "signature": "s"})", Envelope{std::nullopt, "s"}, Envelope{}},
        // A member of the wrong type spoils its own document only.
        {R"({"policy": "p", "signature": "s", "switchesSignature": 7})", both, std::nullopt},
        {R"({"policy": {"minimumVersion": "2"}, "signature": "s", "switches": "w"})", std::nullopt,
         Envelope{"w", std::nullopt}},
        {R"({"policy": ["p"], "signature": "s"})", std::nullopt, Envelope{}},
        // A member given twice is not guessed at: its own document is spoilt.
        {R"({"policy": "p", "signature": "s", "policy": "q", "switches": "w"})", std::nullopt,
         Envelope{"w", std::nullopt}},
        {R"({"policy": "p", "signature": "s", "other": 1, "other": 2})", both, Envelope{}},
        {R"({"\u0070olicy": "p", "signature": "s", "x": "\ud83d\ude00\/\t"})", both, Envelope{}},
        {R"({"policy": "\ud83d\ude00 \u0000", "signature": "s"})",
         Envelope{"\xF0\x9F\x98\x80 " + std::string(1, '\0'), "s"}, Envelope{}},
        {"\xEF\xBB\xBF{\"policy\": \"p\", \"signature\": \"s\"}\n", both, Envelope{}},
        {R"({"policy": "p", "signature": "s", "n": [-0.5e+3, 0, 12E-1, true, false, null, {}, []]})", both,
         Envelope{}},
        {R"({"policy": "p\"q\u00e9\n", "signature": "s"})", Envelope{"p\"q\xC3\xA9\n", "s"}, Envelope{}},
        // What is not one JSON object within the bounds gives nothing.
        {R"(["policy", "p"])", std::nullopt, std::nullopt},
        {R"("policy")", std::nullopt, std::nullopt},
        {R"({"policy": "p", "signature": "s")", std::nullopt, std::nullopt},
        {R"({"policy": "p", "signature": "s"} {})", std::nullopt, std::nullopt},
        {"{\"policy\": \"\xFF\", \"signature\": \"s\"}", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {R"({"policy": "p, "signature": "s"})", std::nullopt, std::nullopt},
        {R"({"policy": "p", "signature": "s)", std::nullopt, std::nullopt},
        {R"({"policy": "\ud83d", "signature": "s"})", std::nullopt, std::nullopt},
        {R"({"policy": "\ude00\ud83d", "signature": "s"})", std::nullopt, std::nullopt},
        {R"({"policy": "\ud83d\u0041", "signature": "s"})", std::nullopt, std::nullopt},
        {R"({"policy": "\x", "signature": "s"})", std::nullopt, std::nullopt},
        {R"({"policy": "\u00g0", "signature": "s"})", std::nullopt, std::nullopt},
        {"{\"policy\": \"a\tb\", \"signature\": \"s\"}", std::nullopt, std::nullopt},
        {"{\"policy\": \"\xC0\xAF\", \"signature\": \"s\"}", std::nullopt, std::nullopt},
        {"{\"policy\": \"\xED\xA0\x80\", \"signature\": \"s\"}", std::nullopt, std::nullopt},
        {"{\"policy\": \"\xF4\x90\x80\x80\", \"signature\": \"s\"}", std::nullopt, std::nullopt},
        {"{\"policy\": \"\xE2\x82\", \"signature\": \"s\"}", std::nullopt, std::nullopt},
        {R"({"policy": "p", "signature": "s"}, "more": 1})", std::nullopt, std::nullopt},
        {R"({"policy": "p", "signature": "s",})", std::nullopt, std::nullopt},
        {R"({"policy": "p" "signature": "s"})", std::nullopt, std::nullopt},
        {R"({"policy": "p", "signature": "s", "n": 01})", std::nullopt, std::nullopt},
        {R"({"policy": "p", "signature": "s", "n": 1.})", std::nullopt, std::nullopt},
        {R"({"policy": "p", "signature": "s", "n": -})", std::nullopt, std::nullopt},
        {R"({"policy": "p", "signature": "s", "n": 1e})", std::nullopt, std::nullopt},
        {R"({"policy": "p", "signature": "s", "n": tru})", std::nullopt, std::nullopt},
        {R"({"policy": "p", "signature": "s", "a": [1, 2,]})", std::nullopt, std::nullopt},
        {R"({"policy": "p", "signature": "s", "o": {"k" 1}})", std::nullopt, std::nullopt},
        {R"({"policy": "p", "signature": "s", "o": {1: 1}})", std::nullopt, std::nullopt},
        {R"({"policy": "p", "signature": "s", "x": )" + nested(7) + "}", both, Envelope{}},
        {R"({"policy": "p", "signature": "s", "x": )" + nested(8) + "}", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto read = readEnvelopes(c.body, kinds);
        // One result per kind comes back even for a refused body. The assertion stops the test
        // before the two indexes below could run past the end.
        ASSERT_EQ(read.size(), 2u);
        EXPECT_EQ(read[0], c.policy) << c.body;
        EXPECT_EQ(read[1], c.switches) << c.body;
    }
}

TEST(StatusBody, ABodyOverTheLimitIsNotRead) {
    const std::string head = R"({"policy": "p", "signature": "s", "pad": ")";
    // The 2 stands for the closing quote and brace. Were the limit 100, the head of 42 characters
    // would take 56 spaces, and 42 + 56 + 2 makes 100.
    std::string body = head + std::string(maxBodyBytes - head.size() - 2, ' ') + "\"}";
    ASSERT_EQ(body.size(), maxBodyBytes);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(readEnvelope(body, documentKind<VersionStatus>), (Envelope{"p", "s"}));
    // The space lands inside the pad string, so the body is still valid JSON and only its length
    // can be the reason for refusing it.
    body.insert(head.size(), " ");
    EXPECT_EQ(readEnvelope(body, documentKind<VersionStatus>), std::nullopt);
}

TEST(SignedDocument, OnlyTheLabelledPayloadUnderAStrictSignatureVerifies) {
    const test::StatusSigner signer;
    const std::string payload = R"({"minimumVersion": "2", "message": "Say \"hi\""})";
    // The signature covers the document's label followed by the payload, so one made for another
    // kind of document does not fit this one. The label ends in a line feed that is signed too.
    const std::string good = signer.sign(documentKind<VersionStatus>.label, payload);
    const PublicKey key = signer.publicKey();
    // Shows that the untouched envelope verifies, so each case below fails because of the one
    // thing it changes.
    ASSERT_TRUE(signedPayload({payload, good}, key, documentKind<VersionStatus>));

    const test::StatusSigner other;
    std::string wrapped = good;
    wrapped.insert(40, "\n");
    struct Case {
        const char* what;
        Envelope envelope;
        // May be empty, as in the first case, where the good envelope is then refused.
        PublicKey key;
    };
    // Base64 writes three bytes as four characters, so the first 84 characters of the signature
    // decode to 84 / 4 * 3 = 63 bytes. The padding case cuts off the last two characters.
    const Case cases[] = {
        {"no key", {payload, good}, std::nullopt},
        {"another key", {payload, good}, other.publicKey()},
        {"no payload", {std::nullopt, good}, key},
        {"no signature", {payload, std::nullopt}, key},
        {"another document's label",
         {payload, signer.sign(documentKind<ServiceSwitches>.label, payload)},
         key},
        {"the label without its line feed", {payload, signer.sign("KOBBLE-VERSION-1", payload)}, key},
        {"a changed payload", {payload + " ", good}, key},
        {"a line break in the signature", {payload, wrapped}, key},
        {"a space after the signature", {payload, good + " "}, key},
        {"the padding left off", {payload, good.substr(0, good.size() - 2)}, key},
        {"URL-safe letters", {payload, "-_" + good.substr(2)}, key},
        {"a signature of 63 bytes", {payload, good.substr(0, 84)}, key},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(signedPayload(c.envelope, c.key, documentKind<VersionStatus>)) << c.what;
}

TEST(SignedDocument, ThePayloadIsBoundedBeforeItIsRead) {
    const test::StatusSigner signer;
    // Signs whatever payload it is given, so a refusal comes from the payload itself and not from
    // its signature.
    const auto verify = [&](const std::string& payload) {
        return verifiedDocument<VersionStatus>(
            {payload, signer.sign(documentKind<VersionStatus>.label, payload)}, signer.publicKey());
    };
    const std::string head = R"({"pad": ")";
    const std::string longest = head + std::string(maxPayloadBytes - head.size() - 2, 'a') + "\"}";
    EXPECT_TRUE(verify(longest));
    // A space after the object is still valid JSON, so this one is refused for its length alone.
    EXPECT_FALSE(verify(longest + " "));
    // The member x is not part of the policy, yet its depth counts: six arrays inside the object
    // pass and eight do not.
    EXPECT_TRUE(verify(R"({"blockedBuilds": ["1"], "x": )" + nested(6) + "}"));
    EXPECT_FALSE(verify(R"({"blockedBuilds": ["1"], "x": )" + nested(8) + "}"));
    EXPECT_FALSE(verify("not json"));
    EXPECT_EQ(verify(R"({"message": "Say \"hi\""})"), (VersionStatus{.message = "Say \"hi\""}));
    // The members a policy does not read are checked as strictly as its own.
    EXPECT_FALSE(verify(R"({"message": "a", "notes": [1, ]})"));
    EXPECT_FALSE(verify("{\"message\": \"a\", \"notes\": \"\xFF\"}"));
    EXPECT_FALSE(verify(R"({"message": "a"} {})"));
    EXPECT_FALSE(verify(R"(["message", "a"])"));
    // A payload is read differently from the body around it: a member given twice is accepted and
    // the last value, b, is kept.
    EXPECT_EQ(verify(R"({"message": "a", "notes": {"deep": [{"x": "\u00e9"}]}, "message": "b"})"),
              (VersionStatus{.message = "b"}));
    // A number with a fraction and an exponent is read by its value, so 1.5e3 becomes 1500.
    EXPECT_EQ(verify(R"({"minimumVersion": "2", "blockedBuilds": ["1.0", "7"], "issued": 1.5e3})"),
              (VersionStatus{.minimumVersion = "2",
                             .blockedBuilds = std::vector<std::string>{"1.0", "7"},
                             .issued = 1500}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::versiongate
