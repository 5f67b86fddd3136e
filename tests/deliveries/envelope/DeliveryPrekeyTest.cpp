/*
 * Checks a prekey signed by its recipient: how it is made, its one text form, the time window in
 * which it counts, and its travel through the record codec. The fixtures build keys and prekeys
 * around a fixed time, 1,700,000,000 s, so the expected texts and ends can be literals. Reading
 * judges the form of a text and takes neither key nor clock; judging validity takes the
 * recipient's public key and a time. A small shelf type puts prekeys into a larger document, which
 * shows the paths that decoding errors carry.
 */
#include "deliveries/envelope/DeliveryPrekey.hpp"

#include "core/codec/Json.hpp"
#include "deliveries/fixtures/DeliveryKeys.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace kobble::deliveries {
namespace KOBBLE_TEST_UNIT {

using Error = EncryptedDeliveryError;
using test::now;

// A document that holds prekeys, as the key store and the service's replies do.
struct PrekeyShelf {
    std::vector<DeliveryPrekey> keys;

    bool operator==(const PrekeyShelf&) const = default;
    template <class Self = PrekeyShelf>
    static constexpr auto fields() {
        return core::fields(core::field("keys", &Self::keys));
    }
};

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::deliveries

// Stands at global scope with the type's full name, so the namespaces close before it and open
// again after it, ahead of the tests that encode and decode a shelf.
KOBBLE_CODEC_LOCAL(kobble::deliveries::KOBBLE_TEST_UNIT::PrekeyShelf);

namespace kobble::deliveries {
namespace KOBBLE_TEST_UNIT {

TEST(DeliveryPrekey, MakesASignedPrekeyWhoseTextReadsBack) {
    // Without arguments the fixture's prekey ends 14 days after now: 1,700,000,000 + 1,209,600 =
    // 1,701,209,600, the number in both texts below.
    const auto made = test::recipientPrekey();
    const DeliveryPrekey& prekey = made.prekey;
    const std::string key = core::base64Encode(made.pair.publicKey);
    EXPECT_EQ(prekey.signedMessage(),
              "KOBBLE-DELIVERY-PREKEY-1\nh-Recipient2\n000000000000000000000000000000a7\n" + key +
                  "\n1701209600");
    EXPECT_EQ(prekey.text(),
              R"({"household":"h-Recipient2","id":"000000000000000000000000000000a7","key":")" + key +
                  R"(","sig":")" + prekey.sig + R"(","until":1701209600,"v":1})");
    EXPECT_TRUE(prekey.isSigned(test::recipient().publicKey()));
    EXPECT_FALSE(prekey.isSigned(test::sender().publicKey()));
    EXPECT_EQ(DeliveryPrekey::read(prekey.text()), prekey);
}

struct WindowCase {
    const char* name;
    std::int64_t until;
    double at;
    bool valid;
};

// The end must lie after the given time and at most 1,209,600 s past it, with fractions counted.
// Judged at t - 0.5, an end at t + 1,209,600 lies 1,209,600.5 s ahead and fails. NaN and infinity
// count as outside the window.
TEST(DeliveryPrekey, IsValidOnlyWhileItsEndLiesAtMostFourteenDaysAhead) {
    const double t = static_cast<double>(now);
    const WindowCase cases[] = {
        {"ending in 14 days", now + 1'209'600, t, true},
        {"ending a second later", now + 1'209'601, t, false},
        {"ending in a second", now + 1, t, true},
        {"ending now", now, t, false},
        {"ended", now - 1, t, false},
        {"judged half a second before 14 days", now + 1'209'600, t - 0.5, false},
        {"judged at no time", now + 1, std::numeric_limits<double>::quiet_NaN(), false},
        {"judged at the end of time", now + 1, std::numeric_limits<double>::infinity(), false},
    };
    for (const auto& c : cases) {
        const DeliveryPrekey prekey = test::recipientPrekey(c.until).prekey;
        EXPECT_EQ(prekey.isValid(test::recipient().publicKey(), core::Date{c.at}), c.valid) << c.name;
    }
    const DeliveryPrekey prekey = test::recipientPrekey().prekey;
    EXPECT_FALSE(prekey.isValid(test::sender().publicKey(), core::Date{t}));
    DeliveryPrekey moved = prekey;
    // The end stays inside the window, one second under 14 days, so it is the signature, made over
    // the old end, that no longer fits.
    moved.until -= 1;
    EXPECT_FALSE(moved.isValid(test::recipient().publicKey(), core::Date{t}));
}

struct MakeCase {
    const char* name;
    std::string id;
    std::size_t keyBytes;
    std::int64_t until;
    std::optional<std::size_t> signatureBytes; // none: the callback fails
    Error error;
    // How often the signing callback ran: 0 when a field was refused first, 1 when the callback's
    // own result was refused.
    int calls;
};

// A callback that gives nothing is reported as authenticationFailed, while a signature of the
// wrong length counts as a malformed prekey, the same error as a bad field.
TEST(DeliveryPrekey, MakeRefusesFieldsBeforeSigningAndSignaturesOfTheWrongSize) {
    const std::string id = "000000000000000000000000000000a7";
    const MakeCase cases[] = {
        {"a key of 31 bytes", id, 31, now, 64, Error::invalidPrekey, 0},
        {"an id in capitals", "000000000000000000000000000000A7", 32, now, 64, Error::invalidPrekey, 0},
        {"an end before 1970", id, 32, -1, 64, Error::invalidPrekey, 0},
        {"a callback that fails", id, 32, now, std::nullopt, Error::authenticationFailed, 1},
        {"a signature of 63 bytes", id, 32, now, 63, Error::invalidPrekey, 1},
    };
    for (const auto& c : cases) {
        int calls = 0;
        const auto made =
            DeliveryPrekey::make("h-Recipient2", c.id, core::Bytes(c.keyBytes, 9), c.until,
                                 [&](std::span<const std::uint8_t>) -> std::optional<core::Bytes> {
                                     ++calls;
                                     if (!c.signatureBytes) return std::nullopt;
                                     return core::Bytes(*c.signatureBytes, 1);
                                 });
        ASSERT_FALSE(made) << c.name;
        EXPECT_EQ(made.error(), c.error) << c.name;
        EXPECT_EQ(calls, c.calls) << c.name;
    }
}

TEST(DeliveryPrekey, ReadsOnlyItsOwnText) {
    // The cases start from a text that reads and change one thing each, such as a space after a
    // colon or an end of twelve digits. Most would also spoil the signature, but reading has no
    // key to check it with, so the form decides.
    const std::string good = test::recipientPrekey().prekey.text();
    const std::string cases[] = {
        test::replaced(good, R"("v":1})", R"("v":2})"),
        test::replaced(good, R"("v":1})", R"("v":1,"x":1})"),
        test::replaced(good, R"("until":)", R"("until": )"),
        test::replaced(good, R"("until":1701209600)", R"("until":100000000000)"),
        test::replaced(good, R"("household":"h-Recipient2")", R"("household":"h_Recipient2")"),
        "",
    };
    for (const auto& text : cases)
        EXPECT_EQ(DeliveryPrekey::read(text), std::nullopt) << text;
}

TEST(DeliveryPrekey, TravelsInsideOtherDocuments) {
    const PrekeyShelf shelf{{test::recipientPrekey().prekey, test::recipientPrekey(now + 60, 8).prekey}};
    const auto text = core::encodeText(shelf);
    ASSERT_TRUE(text);
    EXPECT_EQ(core::decodeText<PrekeyShelf>(*text), shelf);
}

struct DecodeCase {
    const char* name;
    std::string from;
    std::string to;
    core::DecodeError error;
};

TEST(DeliveryPrekey, DecodingNamesThePrekeyThatIsNotOne) {
    // The second prekey is the one each case spoils.
    const std::string document = R"({"keys":[)" + test::recipientPrekey(now + 60, 8).prekey.text() + "," +
                                 test::recipientPrekey().prekey.text() + "]}";
    const core::DecodeError invalid{"keys[1]", "Invalid delivery prekey"};
    // The patterns fit the second prekey alone: a comma before the brace stands only between the
    // two elements, and the closing bracket follows only the last one.
    const DecodeCase cases[] = {
        {"an added member", R"(,{"household")", R"(,{"x":1,"household")", invalid},
        {"a member missing", R"("v":1}])", R"("x":1}])", invalid},
        {"an id in capitals", R"(00a7")", R"(00A7")", invalid},
    };
    for (const auto& c : cases) {
        const auto decoded = core::decodeText<PrekeyShelf>(test::replaced(document, c.from, c.to));
        ASSERT_FALSE(decoded) << c.name;
        EXPECT_EQ(decoded.error(), c.error) << c.name;
    }
    // The end 1701209600 belongs to the second prekey; the first ends at 1700000060. A member of
    // the wrong type is reported at its own path, one step deeper than a prekey whose members have
    // the right types but break its form.
    const auto mistyped =
        core::decodeText<PrekeyShelf>(test::replaced(document, R"("until":1701209600)", R"("until":"soon")"));
    ASSERT_FALSE(mistyped);
    EXPECT_EQ(mistyped.error().path, "keys[1].until");
    EXPECT_NE(mistyped.error().message, "Invalid delivery prekey");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::deliveries
