/*
 * Starts a motif's entrance by using the enum's value as an index into a constant table of
 * functions, so only the table's order ties a motif to its play.
 */
#include "stage/scenes/matchday/ClubMotifPlays.hpp"

#include "stage/scenes/matchday/ClubPlayKit.hpp"

namespace kobble::stage {

void playClubMotif(ClubMotif motif, const ClubPlay& play) {
    using Play = void (*)(const ClubPlay&);
    // In the motifs' order.
    static constexpr std::array<Play, 23> plays{
        clubplay::cannon,   clubplay::seagulls, clubplay::bubbles,     clubplay::cherries, clubplay::arrow,
        clubplay::blueMoon, clubplay::magpie,   clubplay::cottage,     clubplay::ship,     clubplay::redBird,
        clubplay::lion,     clubplay::cockerel, clubplay::tower,       clubplay::eagle,    clubplay::wolf,
        clubplay::bee,      clubplay::peacock,  clubplay::claretBurst, clubplay::blackCat, clubplay::tigerPaw,
        clubplay::elephant, clubplay::tractor,  clubplay::fox,
    };
    // Stops the build when a motif gains an id but no play. It compares lengths alone, not the
    // order.
    static_assert(plays.size() == core::EnumIds<ClubMotif>::ids.size());
    plays[static_cast<std::size_t>(motif)](play);
}

} // namespace kobble::stage
