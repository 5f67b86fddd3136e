#include "ui/home/cards/AttentionCards.hpp"

#include "content/text/Localization.hpp"
#include "core/Kind.hpp"
#include "core/codec/EnumIds.hpp"
#include "ui/home/cards/HomeText.hpp"

namespace kobble::ui {

AttentionCards attentionCards(const AttentionReads& reads) {
    AttentionCards cards;
    if (reads.oppName) cards.opp = content::L("{Name} is here", {{"Name", capitalisedFirst(*reads.oppName)}});
    if (const auto count = static_cast<int>(reads.pendingPermissions.size()); count > 0) {
        cards.permissions = AttentionCards::Permissions{
            count,
            content::L("{count, plural, one {# permission left to finish setup} other {# permissions left to finish setup}}",
                       {{"count", std::to_string(count)}}),
            listed(reads.pendingPermissions)};
    }
    cards.moment = reads.freshMoment;
    if (reads.buildCount == 1) cards.builds = content::L("Your pets built something on your screen");
    else if (reads.buildCount > 1)
        cards.builds = content::L(
            "{count, plural, one {Your pets built # thing on your screen} other {Your pets built # things on your screen}}",
            {{"count", std::to_string(reads.buildCount)}});
    for (const HomePet& pet : reads.pets) {
        if (pet.where != HomePet::Where::inBox) continue;
        cards.box = AttentionCards::Box{pet.id, content::L("{name} moved into the box", {{"name", pet.name}})};
        break;
    }
    for (const auto& timeOut : reads.timeOuts) {
        if (timeOut.line) cards.timeOuts.push_back({timeOut.id, timeOut.pet, *timeOut.line});
    }
    if (reads.farewell) {
        const content::TextValues name{{"name", reads.farewell->name}};
        const std::string_view text = reads.farewellPlaying  ? "{name} is saying goodbye."
                                      : reads.farewellWanted ? "{name} is getting ready to say goodbye."
                                                             : "{name} is packed and waiting.";
        cards.farewell = AttentionCards::Farewell{reads.farewell->pet, content::L(text, name),
                                                  !reads.farewellPlaying && !reads.farewellWanted};
    }
    if (reads.postcardFrom) cards.postcard = content::L("A postcard from {name}", {{"name", *reads.postcardFrom}});
    if (reads.strayAsking) {
        const auto kind = core::enumFromId<core::Kind>(reads.strayAsking->kind).value_or(core::Kind::dog);
        cards.stray = AttentionCards::Stray{content::L("{name} asked to move in", {{"name", reads.strayAsking->name}}),
                                            std::string(core::enumId(kind)), reads.strayAsking->fur};
    }
    for (const auto& loan : reads.reportedLoans) cards.loans.push_back({loan.belonging, loan.sentence});
    return cards;
}

} // namespace kobble::ui
