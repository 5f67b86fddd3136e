#include "helpers/phrases/ReminderPhrase.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <unicode/regex.h>
#include <unicode/unistr.h>

namespace KOBBLE_TEST_UNIT {

using namespace kobble;
using namespace kobble::helpers;

const core::Calendar paris = *core::Calendar::inTimeZone("Europe/Paris");

// 2026-12-17 is a Thursday.
core::Date at(int hour, int minute = 0, int day = 17) {
    return *paris.date(2026, 12, day, hour, minute);
}

struct Case {
    const char* phrase;
    const char* language;
    std::optional<core::Date> due; // none: the phrase is refused
    const char* text = nullptr;    // checked when given
};

void check(const Case& c, core::Date now) {
    const auto parsed = ReminderPhrase::parse(c.phrase, now, paris, c.language);
    if (!c.due) {
        EXPECT_EQ(parsed, std::nullopt) << c.phrase;
        return;
    }
    ASSERT_TRUE(parsed) << c.phrase;
    EXPECT_EQ(parsed->due.secondsSince1970, c.due->secondsSince1970) << c.phrase;
    if (c.text) {
        EXPECT_EQ(parsed->text, c.text) << c.phrase;
    }
}

TEST(ReminderPhrase, EnglishAtTen) {
    const core::Date now = at(10);
    const Case cases[] = {
        {"in 20 minutes stretch", "en", at(10, 20), "stretch"},
        {"remind me in 20 min to stretch", "en", at(10, 20), "stretch"},
        {"Remind me in 1.5 hours", "en", at(11, 30), "Reminder"},
        {"in 1,5 hours tea", "en", at(11, 30), "tea"},
        {"in 0 minutes tea", "en", std::nullopt},
        {"in 5 secs", "en", now.adding(5)},
        {"in 2 hrs lunch", "en", at(12)},
        {"in 3 m x", "en", at(10, 3)},
        {"15m tea", "en", at(10, 15), "tea"},
        {"+15 min tea", "en", at(10, 15)},
        {"15m", "en", std::nullopt},
        {"at 7pm dinner", "en", at(19), "dinner"},
        {"at 9 standup", "en", at(21), "standup"},
        {"at 9 am standup", "en", at(9, 0, 18)},
        {"at 12am x", "en", at(0, 0, 18)},
        {"at 12 lunch", "en", at(12)},
        {"at 3 amazing party", "en", at(15), "amazing party"}, // no "am" inside a word
        {"at 3 ,tea", "en", at(15), "tea"},
        {"at 3 p.m. call mum", "en", at(15), "call mum"}, // a dotted word, followed by no letter
        {"at 9 a.m. standup", "en", at(9, 0, 18), "standup"},
        {"at 3pm", "en", at(15), "Reminder"},
        {"at 123 x", "en", std::nullopt},
        {"tomorrow at 7 run", "en", at(7, 0, 18), "run"},
        {"at 25 x", "en", std::nullopt},
        {"at 7:75 x", "en", std::nullopt},
        {"at 07:05 x", "en", at(19, 5)},
        {"14:30 call", "en", at(14, 30), "call"},
        {"9:15 standup", "en", at(21, 15)},
        {"14:30", "en", std::nullopt},
        {"in \u0665 minutes tea", "en", at(10, 5), "tea"}, // Arabic-Indic five
        {"in \u09EB minutes tea", "en", std::nullopt},     // Bengali five: a digit, not a number here
        {"in \uFF15 minutes tea", "en", at(10, 5)},        // fullwidth five
        {"remind me  in 5 min", "en", std::nullopt},
        {"in 5 min call\nmum", "en", std::nullopt},
        {"  in 5 min ,tea、 ", "en", at(10, 5), "tea"},
        {"IN 5 MIN TEA", "en", at(10, 5), "TEA"},
    };
    for (const auto& c : cases)
        check(c, now);
}

TEST(ReminderPhrase, LaterInTheEveningMovesToTomorrow) {
    check({"at 9 standup", "en", at(9, 0, 18)}, at(22));
}

TEST(ReminderPhrase, OtherLanguagesThenEnglish) {
    const core::Date now = at(10);
    const Case cases[] = {
        {"in 5 minuten kaffee", "de-CH", at(10, 5), "kaffee"},
        {"in 5 minutes coffee", "de-CH", at(10, 5), "coffee"},
        {"morgen um 8:15 uhr joggen", "de", at(8, 15, 18), "joggen"},
        {"in 2 stunden zum arzt", "de", at(12), "zum arzt"},
        {"dans 5 minutes d'appeler", "fr-FR", at(10, 5), "appeler"},
        {"demain à 8h30 sport", "fr-FR", at(8, 30, 18), "sport"},
        {"à 15h goûter", "fr-FR", at(15), "goûter"},
        {"\u660E\u65E5 9\u6642 \u4F1A\u8B70", "ja", at(9, 0, 18), "\u4F1A\u8B70"},
        {"\u5348\u5F8C3\u6642 \u96FB\u8A71", "ja", at(15)},
        {"simma 10 mu", "ak", at(10, 10)},
        {"الساعة 3 اتصل", "ar", at(15), "اتصل"},
        {"الساعة 3 مساء اتصل", "ar", at(15), "اتصل"},
        {"الساعة 3اتصل", "ar", std::nullopt},
        {"for 3 pm chop", "pcm", at(15), "chop"},
        {"for 3 o'clock make i chop", "pcm", at(15), "chop"},
        {"en 10 minutos llamar", "pt_BR", std::nullopt}, // not split at "_": English only
        {"en 10 minutos llamar", "ES", std::nullopt},    // codes keep their case
        {"en 10 minutos llamar", "es", at(10, 10), "llamar"},
        {"a las 3 amigos", "es", at(15), "amigos"}, // no "am" inside a word
        {"a las 9 a.m. café", "es", at(9, 0, 18), "café"},
        {"in 5 minuten kaffee", "-de", at(10, 5)}, // empty parts are skipped
    };
    for (const auto& c : cases)
        check(c, now);
}

TEST(ReminderPhrase, HugeWaitsAreCappedAtAYear) {
    const core::Date now = at(10);
    for (const auto* phrase :
         {"in 99999999999999999999 hours tea", "in 9000 hours tea",
          "in 1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "00000000000000000000000000000000000 s tea"}) {
        const auto parsed = ReminderPhrase::parse(phrase, now, paris, "en");
        ASSERT_TRUE(parsed) << phrase;
        EXPECT_EQ(parsed->due, now.adding(ReminderPhrase::longestWait)) << phrase;
    }
}

TEST(ReminderPhrase, UnitWords) {
    const std::pair<const char*, double> cases[] = {
        {"h", 3600},     {"hours", 3600}, {"std", 3600}, {"ч", 3600},   {"시간", 3600}, {"dɔnhwere", 3600},
        {"s", 1},        {"sek", 1},      {"с", 1},      {"秒", 1},     {"sɛkɛn", 1},   {"m", 60},
        {"minuten", 60}, {"мин", 60},     {"分", 60},    {"simma", 60},
    };
    for (const auto& [unit, seconds] : cases)
        EXPECT_EQ(ReminderPhrase::unitSeconds(unit), seconds) << unit;
}

icu::UnicodeString unicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

// A phrase that reaches deep into some pattern, then a long run of blanks or commas and a line
// break that no pattern takes: each pattern must refuse it in a number of engine steps in
// proportion to its length. ICU's step limit makes the check independent of the machine's speed.
TEST(ReminderPhrase, EveryPatternRefusesALongBrokenPhraseInLinearTime) {
    std::vector<std::string_view> patterns{ReminderPhrase::shortRelative.pattern,
                                           ReminderPhrase::bareClock.pattern};
    for (const auto* language :
         {"en", "es", "fr", "de", "it", "pt", "ru", "ja", "zh", "ko", "ar", "hi", "ak", "pcm"}) {
        for (const auto& entry : ReminderPhrase::relative(language))
            patterns.push_back(entry.pattern);
        for (const auto& entry : ReminderPhrase::absolute(language))
            patterns.push_back(entry.pattern);
    }
    std::vector<std::unique_ptr<icu::RegexPattern>> compiled;
    for (const auto pattern : patterns) {
        UErrorCode status = U_ZERO_ERROR;
        UParseError where{};
        compiled.emplace_back(
            icu::RegexPattern::compile(unicode(pattern), UREGEX_CASE_INSENSITIVE, where, status));
        ASSERT_TRUE(U_SUCCESS(status)) << pattern;
    }
    const char* leads[] = {
        "at 3", "tomorrow at 3 pm to", "in 5 minutes to", "a las 3 para", "en 5 minutos a", "dans 5 minutes pour",
        "à 3 heures pour", "in 5 minuten zu", "um 3 uhr zu", "tra 5 minuti per", "alle 3 di", "em 5 minutos pra",
        "às 3h para", "через 5 минут", "в 3 часа", "5分後に", "明日午後3時に", "5分钟后", "明天下午3点",
        "5분 후에", "내일 오후 3시 30분에", "بعد 5 دقائق", "الساعة 3 مساء", "5 मिनट में", "कल शाम 3 बजे",
        "wɔ simma 5 mu", "ɔkyena nnɔn 3", "for 3 o'clock make i", "after 5 mins time to", "+5m", "12:30",
    };
    for (const auto* lead : leads) {
        for (const std::string_view run : {" ", ",", "\u3001", "\uFF0C"}) {
            std::string phrase = lead;
            for (int i = 0; i < 3000; ++i)
                phrase += run;
            phrase += "x\ny";
            const auto subject = unicode(phrase);
            for (std::size_t i = 0; i < compiled.size(); ++i) {
                UErrorCode status = U_ZERO_ERROR;
                const std::unique_ptr<icu::RegexMatcher> matcher(compiled[i]->matcher(subject, status));
                // A unit is some thousands of steps; a linear match takes about three here, a
                // quadratic one hundreds.
                matcher->setTimeLimit(30, status);
                EXPECT_FALSE(matcher->find(status)) << lead << " | " << patterns[i];
                EXPECT_NE(status, U_REGEX_TIME_OUT) << lead << " | " << patterns[i];
            }
        }
    }
}

TEST(ReminderPhrase, CapturesGiveEmptyTextForGroupsThatTookNoPart) {
    EXPECT_EQ(ReminderPhrase::captures("^(a)(b)?c$", "AC"), (std::vector<std::string>{"AC", "A", ""}));
    EXPECT_EQ(ReminderPhrase::captures("^(a", "a"), std::nullopt) << "a pattern that does not compile";
    EXPECT_EQ(ReminderPhrase::asciiDigits("\u0967\u0968 \u06F3"), "12 3");
}

} // namespace KOBBLE_TEST_UNIT
