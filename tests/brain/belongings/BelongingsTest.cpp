#include "brain/belongings/Belongings.hpp"
#include "brain/fixtures/BrainFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::brain::testing {
namespace KOBBLE_TEST_UNIT {

TEST(Belongings, ABorrowerHoldsOnlyWhatIsLentToItself) {
    BrainFixture f;
    const auto miso = f.add("Miso"), bean = f.add("Bean"), pip = f.add("Pip");
    EXPECT_TRUE(belongings::all(f.brain).empty()) << "no stored belongings reads as none";

    const auto lent = [&](std::string item, const core::Uuid& owner, std::optional<core::Uuid> to) {
        content::Belonging thing{.id = f.brain.newID(), .item = std::move(item), .owner = owner};
        if (to) thing.loan = content::Loan{.borrower = *to};
        return thing;
    };
    f.brain.household.belongings = {lent("scarf", miso, bean), lent("kite", pip, bean), lent("drum", bean, miso),
                                    lent("bell", bean, std::nullopt)};

    struct Case {
        core::Uuid borrower;
        std::vector<std::string> items;
    };
    for (const auto& c : {Case{bean, {"scarf", "kite"}}, Case{miso, {"drum"}}, Case{pip, {}}}) {
        std::vector<std::string> items;
        for (const auto& thing : belongings::borrowed(f.brain, c.borrower)) items.push_back(thing.item);
        EXPECT_EQ(items, c.items);
    }
    EXPECT_EQ(belongings::all(f.brain).size(), 4u);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain::testing
