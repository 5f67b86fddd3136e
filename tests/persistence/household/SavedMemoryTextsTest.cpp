/*
 * Saves one tax memory per case in an in-memory database, loads the household back and renders the
 * memory in the case's language. The save has to keep the old template word for word, so the new
 * wording arises only at loading or rendering. Each case opens its own database, so no memory of
 * an earlier case can be found. Rendering joins the loaded memory and its parameters with the
 * pets' names and the language's translations.
 */
#include "persistence/database/AppDatabase.hpp"

#include "brain/fixtures/FullRecords.hpp"
#include "content/text/Translations.hpp"
#include "persistence/fixtures/Households.hpp"
#include "persistence/fixtures/TestDatabase.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::persistence {
namespace KOBBLE_TEST_UNIT {

using testing::textOf;

// A household saved before the Tax Office counted its crumbs holds the old wordings; loaded now,
// each memory reads in the language's own count, never as the old text or in English.
TEST(SavedMemoryTexts, TaxMemoriesOfAnOlderSaveCountTheirCrumbsInTheLanguage) {
    const struct {
        const char* language;
        const char* stored;
        // Kept as text like the other parameters, yet it has to choose the plural form: Russian
        // takes крошку for 1 and крошек for 5, and Arabic turns 2 into a dual word without any
        // digit.
        const char* crumbs;
        const char* shown;
    } cases[] = {
        {"en", "Collected {crumbs} crumbs from {a}.", "1", "Collected 1 crumb from Biscuit."},
        {"ru", "Paid {crumbs} crumbs for {topic}. Fine.", "1", "Заплатил 1 крошку за припрятанное добро. Ладно."},
        {"ru", "Paid {crumbs} crumbs for {topic}. Fine.", "5", "Заплатил 5 крошек за припрятанное добро. Ладно."},
        {"ar", "Paid {crumbs} crumbs for {topic}. Fine.", "2", "دفعت كسرتين بسبب الكنز المخبّأ. لا بأس."},
        {"de", "My tip was wrong, and I paid {crumbs} crumbs. Great.", "3",
         "Mein Tipp war falsch, und ich hab 3 Krümel bezahlt. Toll."},
        {"hi", "Collected {crumbs} crumbs from {a}.", "1", "Biscuit से 1 चूरा वसूला।"},
    };
    for (const auto& c : cases) {
        auto db = testing::openMemory();
        brain::Household h = testing::smallHousehold();
        const brain::Pet& officer = h.zida[0];
        const brain::Pet& payer = h.zida[1];
        h.memories.push_back(brain::Memory::make(
            brain::testing::id(880), officer.id, h.day, h.created, brain::MemoryKind::tax, {payer.id, officer.id},
            c.stored, {{"a", brain::Memory::petParam(payer.id)}, {"topic", "the hoard"}, {"crumbs", c.crumbs}},
            0.4, false, false));
        ASSERT_TRUE(db->household().save(h, brain::Rep::fair));
        // Reads the column directly: if saving already rewrote the template, the load below would
        // start from a new wording and the case would say nothing about old saves.
        ASSERT_EQ(textOf(*db, "SELECT template FROM memory WHERE kind = 'tax'"), c.stored);

        const auto loaded = db->household().load();
        ASSERT_TRUE(loaded && *loaded);
        const auto& memories = (**loaded).memories;
        const auto memory = std::ranges::find(memories, brain::MemoryKind::tax, &brain::Memory::kind);
        ASSERT_NE(memory, memories.end());
        // The memory holds the payer as an id, so the name Biscuit in the expected texts can come
        // only from this map.
        const brain::PetNames names{{payer.id, "Biscuit"}, {officer.id, officer.name}};
        const auto texts = content::Translations::load(KOBBLE_SOURCE_DIR "/content", c.language);
        EXPECT_EQ(memory->render(names, brain::DisplayLocale{c.language, *core::Calendar::inTimeZone("UTC")}, texts), c.shown)
            << c.language << ": " << c.stored << " with " << c.crumbs;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::persistence
