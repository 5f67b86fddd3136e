#pragma once

#include "stage/moments/SurpriseRun.hpp"
#include "stage/types/OverlayItem.hpp"
#include "stage/world/StageParts.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::stage {

class CardViews;
class PetActor;

// The card over the running surprise's main pet that offers the user its choices, titled after
// what the surprise is about; a report's title is read out too. One at a time; main thread only.
class SurpriseCard {
public:
    static constexpr double above = 70; // over its pet's head
    static constexpr int announcePriority = 50;

    // The parts and the cards outlive this.
    SurpriseCard(StageParts parts, CardViews& cards);

    // The run's choices over its pet cast as "a", in place of any card shown; `choose` hears the
    // one pressed. Nothing without that pet on the stage.
    void show(const SurpriseRun& run, std::function<void(const std::string&)> choose);
    // Keeps the card over its pet as it moves.
    void follow(const SurpriseRun& run);
    void remove();
    const OverlayItem* item() const { return item_.get(); }

    // The card's title for the run's type; none for types without one.
    std::optional<std::string> title(const SurpriseRun& run) const;
    std::optional<std::string> loanReportTitle(const SurpriseRun& run) const;
    // The case's statement, with the names of the pets on the stage; none without a known kind.
    std::optional<std::string> caseTitle(const SurpriseRun& run) const;

private:
    const PetActor* actor(const SurpriseRun& run, std::string_view role) const;
    std::string name(const SurpriseRun& run, std::string_view role) const;

    StageParts parts_;
    CardViews& cards_;
    std::shared_ptr<OverlayItem> item_;
};

} // namespace kobble::stage
