#include "brain/belongings/Wardrobe.hpp"

#include "brain/mind/Brain.hpp"
#include "content/bundle/ContentBundle.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <utility>

namespace kobble::brain::belongings {

namespace {

constexpr double occasionOdds = 0.6;
constexpr double nothingOdds = 0.35;
constexpr double jobClothesOdds = 0.2;
constexpr double accessoryOdds = 0.5;
constexpr double matchingOdds = 0.75;
constexpr double hatOffOdds = 0.3;

struct GoesWith {
    std::string_view clothes;
    std::array<std::string_view, 2> accessories; // empty entries unused
};

// The accessories that go with a piece of clothes, in the order a pick indexes them.
constexpr GoesWith goesWith[] = {{"poncho", {"chullo"}},
                                 {"kilt", {"tam"}},
                                 {"ankara", {"gele"}},
                                 {"dashiki", {"gele"}},
                                 {"kimono", {"fan", "hairsticks"}},
                                 {"qipao", {"hairsticks", "fan"}},
                                 {"hanbok", {"hairsticks"}},
                                 {"hoodie", {"headphones"}},
                                 {"raincoat", {"buckethat"}},
                                 {"sweater", {"beanie", "headphones"}},
                                 {"stripedtee", {"buckethat", "sunglasses"}},
                                 {"suit", {"bowtie"}}};

std::span<const std::string_view> accessoriesFor(const std::optional<std::string>& clothes) {
    if (!clothes) return {};
    for (const GoesWith& row : goesWith) {
        if (row.clothes != *clothes) continue;
        const auto used = std::ranges::find(row.accessories, std::string_view{}) - row.accessories.begin();
        return std::span(row.accessories).first(static_cast<std::size_t>(used));
    }
    return {};
}

struct Pick {
    std::optional<std::string> clothes;
    std::optional<content::CosmeticDefinition> accessory;
    bool hatOff = false;
};

Pick drawPick(core::PCG32& generator, const std::vector<std::string>& jobClothes,
              const std::vector<std::string>& ordinaryClothes,
              const std::vector<content::CosmeticDefinition>& accessories, bool allowNone) {
    Pick pick;
    if (!allowNone || generator.unit() >= nothingOdds) {
        const bool job = !jobClothes.empty() && generator.unit() < jobClothesOdds;
        pick.clothes = generator.pick(job ? jobClothes : ordinaryClothes);
    }
    if (generator.unit() < accessoryOdds) {
        std::vector<content::CosmeticDefinition> matches;
        for (const std::string_view id : accessoriesFor(pick.clothes)) {
            const auto found = std::ranges::find(accessories, id, &content::CosmeticDefinition::id);
            if (found != accessories.end()) matches.push_back(*found);
        }
        if (!matches.empty() && generator.unit() < matchingOdds)
            pick.accessory = generator.pick(matches);
        else
            pick.accessory = generator.pick(accessories);
    } else {
        pick.hatOff = generator.unit() < hatOffOdds;
    }
    return pick;
}

} // namespace

std::optional<std::string> pickClothes(Brain& brain, const core::Uuid& petID, bool allowNone) {
    const auto index = brain.household.index(petID);
    if (!index) return std::nullopt;
    if (const auto occasion = brain.household.occasion) {
        const bool forOccasion =
            brain.roll("clothes", [](core::PCG32& g) { return g.unit(); }) < occasionOdds;
        if (forOccasion)
            if (auto dressed = dress(brain, petID, *occasion)) return dressed;
    }

    const auto current = clothesOf(brain, brain.household.zida[*index]);
    std::vector<std::string> jobClothes, ordinaryClothes;
    for (const content::CosmeticDefinition& piece : wardrobe(brain))
        if (piece.id != current) (piece.job ? jobClothes : ordinaryClothes).push_back(piece.id);
    std::vector<content::CosmeticDefinition> accessories;
    for (content::CosmeticDefinition& piece : available(brain, {Slot::head, Slot::face, Slot::neck}))
        if (!piece.job) accessories.push_back(std::move(piece));

    const Pick pick = brain.roll("clothes", [&](core::PCG32& generator) {
        return drawPick(generator, jobClothes, ordinaryClothes, accessories, allowNone);
    });

    const auto& catalog = brain.content->cosmetics;
    const content::CosmeticDefinition* chosen = pick.clothes ? catalog.cosmetic(*pick.clothes) : nullptr;
    std::vector<std::string> companions;
    if (chosen != nullptr && chosen->job)
        for (const content::CosmeticDefinition& piece :
             available(brain, {Slot::head, Slot::face, Slot::neck}))
            if (piece.job == chosen->job) companions.push_back(piece.id);

    std::vector<std::string>& outfit = brain.household.zida[*index].outfit;
    std::erase_if(outfit, [&](const std::string& item) { return isClothes(brain, item); });
    if (pick.clothes) outfit.push_back(*pick.clothes);
    // Takes off every piece `drop` names, but never the clothes just put on.
    const auto takeOff = [&](auto drop) {
        std::erase_if(outfit, [&](const std::string& item) {
            const content::CosmeticDefinition* piece = catalog.cosmetic(item);
            return item != pick.clothes && piece != nullptr && drop(*piece);
        });
    };
    const auto isJobPiece = [](const content::CosmeticDefinition& piece) { return piece.job.has_value(); };
    if (!companions.empty()) {
        takeOff([](const content::CosmeticDefinition& piece) {
            return piece.slot == Slot::head || piece.slot == Slot::face || piece.slot == Slot::neck;
        });
        outfit.insert(outfit.end(), companions.begin(), companions.end());
    } else if (pick.accessory) {
        takeOff([&](const content::CosmeticDefinition& piece) {
            return isJobPiece(piece) || piece.slot == pick.accessory->slot;
        });
        outfit.push_back(pick.accessory->id);
    } else if (pick.hatOff) {
        takeOff([&](const content::CosmeticDefinition& piece) {
            return isJobPiece(piece) || piece.slot == Slot::head;
        });
    } else {
        takeOff(isJobPiece);
    }
    return pick.clothes;
}

} // namespace kobble::brain::belongings
