#pragma once

#include "brain/life/justice/PetCase.hpp"
#include "brain/life/justice/Standing.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "brain/mind/reports/TimeOut.hpp"
#include "content/household/PoliceCrew.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::ui::police {

// A standing chip's fill and text: a theme token's name ("danger", "inkSecondary") or "#RRGGBB".
struct ChipColours {
    std::string fill;
    std::string text;
    bool operator==(const ChipColours&) const = default;
};
ChipColours standingColours(brain::Standing standing);
// "1 false alarm", "2 false alarms".
std::string falseAlarmsText(int count);
// "Patrol car · Officer Maple, Officer Oak".
std::string crewLine(const content::PoliceCrew& crew);

// One sentence being served: none is listed for a pet the household has no name for.
struct SentenceRow {
    core::Uuid id;
    core::Uuid pet;
    std::string text;
    bool found = false; // the pet is in the household, so it has an avatar
    bool operator==(const SentenceRow&) const = default;
};

struct CaseRow {
    core::Uuid id;
    std::string line;     // the statement, one space, the outcome
    bool officer = false; // waiting: an officer may be sent now
    std::optional<std::string> crew;
    bool operator==(const CaseRow&) const = default;
};

// One present pet on the police's books.
struct BookCard {
    core::Uuid pet;
    std::string name;
    brain::Standing standing = brain::Standing::regular;
    int alarms = 0; // the false alarms on the chip; 0 shows none
    std::string sentence;
    std::vector<std::string> court;
    std::string accessible; // "Miso. Regular · 1 false alarm. Nothing on file worth mentioning."
    bool operator==(const BookCard&) const = default;
};

// Everything the police window lists, from one copy of the brain.
struct Desk {
    static constexpr std::size_t recentShown = 10;

    std::vector<SentenceRow> sentences;
    std::vector<std::string> hearings;
    std::vector<CaseRow> waiting;
    std::vector<BookCard> books;
    std::vector<CaseRow> recent; // the last closed cases in stored order, the last first
    // The on-duty card shows while anyone serves a sentence or a case is heard.
    bool onDuty() const { return !sentences.empty() || !hearings.empty(); }
};

// The desk from the brain's copy.
Desk desk(const brain::Brain& brain);

} // namespace kobble::ui::police
