#pragma once

#include "brain/group/shows/ShowPlanner.hpp"

#include <map>
#include <string>
#include <string_view>
#include <vector>

// What judging's sources share: the plan under judgement, its pets, the household and the draws.
namespace kobble::brain::shows {

class Judge {
public:
    Judge(ShowPlan& plan, const std::vector<Pet>& pets, const Household& household, core::PCG32& rng);

    void quiz();
    void charades();
    // Match, chairs, hide-and-seek and the race's first step.
    void shuffledOrder();
    void race();
    void tug();
    void contest();
    void story();
    void mystery();
    void awards();

private:
    // The larger of the objects and the strings under the text key.
    std::size_t items(std::string_view key) const;
    // Shuffled positions of the key's items, the first `count` of them; nothing when it has none.
    void pickItems(std::string_view key, std::size_t count);
    void scoreAll(const std::vector<core::Uuid>& ids);
    int traitCount(const core::Uuid& pet, const std::vector<std::string>& traits) const;
    std::vector<int> shuffledIndexes(std::size_t count);
    double incoming(const core::Uuid& pet) const;
    // Every contestant's index, drawn by weight; the tally becomes the scores.
    void buzzerRounds(std::string_view key, std::size_t count);
    void tallyWinner(const std::map<core::Uuid, int>& tally);
    void ladder();
    std::vector<int> climb(std::vector<int>& order) const;
    void survey();
    void cards();

    ShowPlan& plan_;
    std::map<core::Uuid, const Pet*> pets_;
    const std::vector<Pet>& cast_;
    const Household& household_;
    core::PCG32& rng_;
};

} // namespace kobble::brain::shows
