#include "app/held/ClipboardReader.hpp"
#include "content/catalogs/helpers/HelperDefinition.hpp"
#include "content/text/Localization.hpp"
#include "content/text/Localizer.hpp"
#include "core/time/Calendar.hpp"
#include "helpers/options/Format.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/device/ChargerRule.hpp"
#include "ui/fixtures/IcuLocale.hpp"
#include "ui/fixtures/PlannerDesk.hpp"
#include "content/fixtures/ShippedLanguage.hpp"
#include "ui/helpers/HelpersAppModel.hpp"
#include "ui/home/HomeTile.hpp"
#include "ui/kit/ViewText.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// The counts the program and its views put into sentences and labels are written as the language
// writes them: Arabic's own digits, each language's grouping.
namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

core::Calendar utc() { return *core::Calendar::inTimeZone("UTC"); }
std::string language() { return content::Localizer::current()->language; }

TEST(NumbersInTheLanguage, SentencesAndLabelsWriteTheirCountsInTheLanguagesDigits) {
    const std::function<std::string()> characters = [] { return app::clipboard::charactersText(1'234'567); };
    const std::function<std::string()> study = [] {
        return HelpersAppModel::sessionLine({.isStudy = true, .round = 2, .rounds = 4});
    };
    const std::function<std::string()> tile = [] { return tileAccessibleName({.title = "Kobble", .newCount = 3}); };
    const std::function<std::string()> badge = [] { return countBadge(12).value_or(""); };
    const std::function<std::string()> size = [] { return helpers::Format::bytes(1'500'000); };
    // As a view fills its texts: numbers from QML, one of them read by a plural block.
    const std::function<std::string()> step = [] {
        return content::L("Step {n} of {total}", viewValues("Step {n} of {total}", {{"n", 2}, {"total", 3.0}}));
    };
    const std::function<std::string()> friends = [] {
        constexpr const char* key = "{count, plural, one {# friend} other {# friends}}";
        return content::L(key, viewValues(key, {{"count", 1005}}));
    };
    // A helper's card and a charger's line, where a count the rules keep in plain digits meets
    // a time in the language's own.
    const std::function<std::string()> headsUp = [] {
        content::HelperDefinition definition;
        definition.card.body = content::L("Starts in {minutes} min, until {end}.");
        const helpers::HelperContext context{.calendar = utc(), .definition = &definition, .locale = language()};
        return context.card({{"minutes", "5"}, {"end", context.time(context.now.adding(3600))}}).body;
    };
    // A count a plural block reads stays plain for it to read, then comes out in the language.
    const std::function<std::string()> files = [] {
        content::HelperDefinition definition;
        definition.card.title = "{count, plural, one {# file} other {# files}} to clear";
        const helpers::HelperContext context{.calendar = utc(), .definition = &definition, .locale = language()};
        return context.card({{"count", "1500"}}).title;
    };
    const std::function<std::string()> charging = [] {
        const helpers::HelperContext context{.calendar = utc(), .locale = language()};
        const auto info = helpers::ChargerRule::info({.level = 40, .charging = true, .minutesToFull = 90}, context);
        return info.body;
    };
    // A calendar link's row: its count beside how long ago it was read.
    const std::function<std::string()> link = [] {
        const test::IcuLocale inLanguage(language().c_str());
        test::PlannerDesk d;
        const app::CalendarLink read{.id = core::Uuid::random(), .host = "cal.example",
                                     .syncedAt = test::december(14, 13, 20), .name = "Maths feed"};
        d.links = {read};
        d.held = {read.id};
        return d.card.card()["rows"].toList().at(0).toMap()["subtitle"].toString().toStdString();
    };
    const struct {
        const char* language;
        const std::function<std::string()>& said;
        std::string expected;
    } rows[] = {
        {"de", characters, "Zeichen: 1.234.567"},
        {"hi", characters, "अक्षर: 12,34,567"},
        {"ar", characters, "الأحرف: ١٬٢٣٤٬٥٦٧"},
        {"ar", study, "المذاكرة: الجولة ٢ من ٤"},
        {"ar", tile, "Kobble، ٣ جديد"},
        {"ar", badge, "٩+"},
        {"de", study, "Lernen: Runde 2 von 4"},
        {"de", size, "1,5 MB"},
        {"ar", size, "١٫٥ م.ب"},
        {"ar", step, "الخطوة ٢ من ٣"},
        {"hi", step, "स्टेप 3 में से 2"},
        {"ru", friends, "1 005 друзей"},
        {"ar", friends, "١٬٠٠٥ أصدقاء"},
        {"de", friends, "1.005 Freunde"},
        {"ar", headsUp, "يبدأ بعد ٥ دقيقة، حتى ١:٠٠ ص."},
        {"ar", link, "cal.example · ٠ واجب · قُرئ قبل ساعتين"},
        {"de", files, "1.500 files to clear"},
        {"ar", files, "١٬٥٠٠ files to clear"},
        {"ar", charging, "يشحن\nالبطارية ٤٠% · تمتلئ بحلول ١:٣٠ ص (١٫٥ س)"},
    };
    for (const auto& row : rows) {
        const content::test::ShippedLanguage shipped(row.language);
        EXPECT_EQ(row.said(), row.expected) << row.language;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
