/*
 * Checks how a web reply, given as status code, body and optional stale header, becomes one of
 * three answers: a parcel status, not found or unavailable. No network is involved, as each case
 * hands the three parts in directly.
 */
#include "signals/web/ParcelAnswer.hpp"

#include <gtest/gtest.h>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::signals;

TEST(ParcelAnswer, ReadsTheParcelServicesReply) {
    const std::string body = R"({"status":"transit","number":"AB12345678","carrier":"dhl","eta":1797613200})";
    const std::string yes = "true";
    const std::string shouted = "TRUE";
    auto fresh = ParcelStatus::at(ParcelStage::transit, "AB12345678", std::string("dhl"), {}, 1797613200);
    auto stale = fresh;
    // Same parcel, differing only in the mark, so the header alone decides between the two
    // answers.
    stale.stale = true;
    const struct {
        const char* name;
        int status;
        std::string body;
        // Null when the reply carries no such header.
        const std::string* staleHeader;
        ParcelAnswer answer;
    } cases[] = {
        {"a status", 200, body, nullptr, {fresh}},
        {"marked stale", 200, body, &yes, {stale}},
        {"a stale value in capitals", 200, body, &shouted, {fresh}},
        {"unknown number", 404, body, nullptr, {ParcelAnswer::NotFound{}}},
        {"too many requests", 429, body, nullptr, {}},
        {"server error", 500, body, nullptr, {}},
        {"garbage", 200, "<html>", nullptr, {}},
        {"no number", 200, R"({"status":"transit"})", nullptr, {}},
        {"an unknown stage stays as sent", 200, R"({"status":"Delivered","number":"AB12345678"})", nullptr,
         {ParcelStatus{.status = "Delivered", .number = "AB12345678"}}},
    };
    // The code is looked at before the body: 404 means not found even with a readable body, while
    // 429 and 500 give no status from it. With 200, a body that is no JSON or lacks the number is
    // unavailable as well. Only the exact text "true" marks a status stale.
    for (const auto& c : cases) EXPECT_EQ(ParcelAnswer::of(c.status, c.body, c.staleHeader), c.answer) << c.name;
    // The empty answers in the table rely on this: a default ParcelAnswer must hold the third
    // alternative, unavailable.
    EXPECT_EQ(ParcelAnswer{}.value.index(), 2u) << "no answer is unavailable";
}

} // namespace KOBBLE_TEST_UNIT
