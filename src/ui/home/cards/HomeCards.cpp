#include "ui/home/cards/HomeCards.hpp"

namespace kobble::ui {

HomeCards homeCards(HomeCardReads reads) {
    HomeCards cards;
    cards.live = liveItems(reads.live, reads.now, reads.clock, liveLimit);
    reads.upNext.liveEmpty = cards.live.shown.empty();
    cards.upNext = upNext(reads.upNext, reads.now, reads.clock);
    reads.attention.pets = reads.pets;
    cards.attention = attentionCards(reads.attention);
    reads.holding.pets = reads.pets;
    cards.holding = holdingCards(reads.holding);
    cards.quick = quickSettings(reads.quick);
    cards.starter = starterCard(reads.quick.settings, reads.online, reads.pets);
    cards.outNow = outNow(reads.pets, reads.mood, reads.moodReason);
    return cards;
}

} // namespace kobble::ui
