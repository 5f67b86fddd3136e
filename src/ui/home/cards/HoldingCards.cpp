#include "ui/home/cards/HoldingCards.hpp"

#include "content/text/Localization.hpp"

namespace kobble::ui {

HoldingCards holdingCards(const HoldingReads& reads) {
    HoldingCards cards;
    if (reads.awakeNote && reads.awakeHolding) cards.awake = reads.awakeNote;
    for (const app::HeldItem& item : reads.held) {
        const HomePet* pet = findPet(reads.pets, item.pet);
        HeldRow row{.id = item.id,
                    .title = item.secret ? content::L("A private thing") : item.title,
                    .detail = (pet ? pet->name : std::string()) + " · " + item.detail + " · " +
                              (reads.ago ? reads.ago(item.since) : std::string()),
                    .isFile = item.isFile()};
        if (pet) row.pet = pet->id;
        if (const auto when = reads.bringBack ? reads.bringBack(item) : std::nullopt) {
            row.bringingBack = content::L("Bringing it back {when}", {{"when", *when}});
        }
        cards.held.push_back(std::move(row));
    }
    return cards;
}

} // namespace kobble::ui
