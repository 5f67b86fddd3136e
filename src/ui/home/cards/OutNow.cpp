#include "ui/home/cards/OutNow.hpp"

#include "content/text/Localization.hpp"

namespace kobble::ui {

OutNow outNow(const std::vector<HomePet>& pets, brain::HouseholdMood mood, const std::string& reason) {
    OutNow block;
    std::vector<HomePet> home;
    for (const HomePet& pet : pets) {
        if (pet.where == HomePet::Where::out) block.out.push_back(pet);
        if (pet.where == HomePet::Where::home) home.push_back(pet);
    }
    if (static_cast<int>(block.out.size()) < OutNow::limit) block.canComeOut = std::move(home);
    const content::TextValues counts{{"n", content::LN(std::ssize(block.out))}, {"limit", content::LN(OutNow::limit)}};
    block.count = content::L("{n} of {limit} out", counts);
    block.countLabel = content::L("{n} of {limit} out. Open Pets.", counts);
    const std::string word = brain::label(mood);
    block.mood = content::L("Household: {mood}", {{"mood", word}});
    block.reason = reason;
    block.moodLabel = content::L("Household: {mood}. {reason}. Open the household map", {{"mood", word}, {"reason", reason}});
    return block;
}

} // namespace kobble::ui
