#pragma once

#include "brain/mind/reports/TimeOut.hpp"
#include "ui/home/cards/HomePets.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::ui {

// What the cards that ask for an answer now read: a visitor, permissions, a moment, builds, the
// box, time-outs, farewells, strays and reported loans.
struct AttentionReads {
    std::vector<HomePet> pets;
    std::optional<std::string> oppName;              // "the fox", while one visits
    std::vector<std::string> pendingPermissions;     // their titles, in the model's order
    std::optional<std::string> freshMoment;          // the title of a moment still to save
    int buildCount = 0;
    struct TimeOutRead {
        core::Uuid id;
        core::Uuid pet;
        std::optional<std::string> line; // none: the pet is gone
    };
    std::vector<TimeOutRead> timeOuts;
    struct FarewellRead {
        core::Uuid pet;
        std::string name;
    };
    std::optional<FarewellRead> farewell;
    bool farewellPlaying = false;
    bool farewellWanted = false; // the goodbye waits for the stage to play it
    std::optional<std::string> postcardFrom;
    struct StrayRead {
        std::string name;
        std::string kind; // as the catalogue writes it
        std::string fur;
    };
    std::optional<StrayRead> strayAsking; // a visiting stray that asked to move in
    struct LoanRead {
        core::Uuid belonging;
        std::string sentence;
    };
    std::vector<LoanRead> reportedLoans;
};

struct AttentionCards {
    struct Permissions {
        int count = 0;
        std::string title;
        std::string needs; // their titles as a list
        bool operator==(const Permissions&) const = default;
    };
    struct Box {
        core::Uuid pet;
        std::string title;
        bool operator==(const Box&) const = default;
    };
    struct TimeOutRow {
        core::Uuid id;
        core::Uuid pet;
        std::string line;
        bool operator==(const TimeOutRow&) const = default;
    };
    struct Farewell {
        core::Uuid pet;
        std::string text;
        bool canSayGoodbye = false; // only while the goodbye neither plays nor waits to
        bool operator==(const Farewell&) const = default;
    };
    struct Stray {
        std::string title;
        std::string kind; // a kind the pets' art knows; a dog when the catalogue's is none
        std::string fur;
        bool operator==(const Stray&) const = default;
    };
    struct Loan {
        core::Uuid belonging;
        std::string sentence;
        bool operator==(const Loan&) const = default;
    };

    std::optional<std::string> opp;    // "The fox is here"
    std::optional<Permissions> permissions;
    std::optional<std::string> moment; // the moment's title
    std::optional<std::string> builds; // "Your pets built 2 things on your screen"
    std::optional<Box> box;
    std::vector<TimeOutRow> timeOuts;
    std::optional<Farewell> farewell;
    std::optional<std::string> postcard; // "A postcard from Pip"
    std::optional<Stray> stray;
    std::vector<Loan> loans;

    bool operator==(const AttentionCards&) const = default;
};

AttentionCards attentionCards(const AttentionReads& reads);

} // namespace kobble::ui
