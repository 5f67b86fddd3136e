#pragma once

#include "app/held/HeldItem.hpp"
#include "ui/home/cards/HomePets.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kobble::ui {

// What the staying-awake row and "Holding for you" read.
struct HoldingReads {
    std::vector<HomePet> pets;
    std::optional<std::string> awakeNote; // why the computer stays awake
    bool awakeHolding = false;            // something keeps it awake now
    std::vector<app::HeldItem> held;      // in the model's order
    // When a held item comes back ("at 15:00", "when your focus ends"); none without a return rule.
    std::function<std::optional<std::string>(const app::HeldItem&)> bringBack;
    // How long ago, in words: "5 minutes ago".
    std::function<std::string(core::Date)> ago;
};

struct HeldRow {
    core::Uuid id;
    std::optional<core::Uuid> pet; // its avatar; none when the pet left the household
    std::string title;
    std::string detail; // "{pet} · {detail} · {since}"
    std::optional<std::string> bringingBack;
    bool isFile = false; // offers the file manager
    bool operator==(const HeldRow&) const = default;
};

struct HoldingCards {
    std::optional<std::string> awake; // the staying-awake row's note
    std::vector<HeldRow> held;        // every held item; empty: no section
    bool operator==(const HoldingCards&) const = default;
};

HoldingCards holdingCards(const HoldingReads& reads);

} // namespace kobble::ui
