#pragma once

#include "brain/mind/SurpriseInstance.hpp"
#include "core/Uuid.hpp"
#include "stage/world/StageParts.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::scene {
class Node;
}

namespace kobble::stage {

class PetActor;
class StagePhones;
class SurpriseStage;
struct SurpriseRun;

// The tax office's visit as a surprise scene plays it: the auditor puts on a visor, takes a
// clipboard and walks up to the pet it visits, stamps the outcome, and crumbs fly from the pet
// that pays to the one paid. A phone, chat or tax scene that ends puts its pets' phones and gear
// away. Main thread only; walks hold this object and the run weakly.
class TaxAuditor {
public:

    static constexpr double walkSpeed = 190;
    static constexpr double standOff = 0.95; // × P beside the visited pet
    static constexpr double stampHold = 1.1; // seconds the scene waits after a stamp or crumbs
    static constexpr int crumbCount = 4;

    struct Stamp {
        std::string text;
        std::string_view colour;
        bool operator==(const Stamp&) const = default;
    };

    // Puts its players into the surprise runner's table.
    TaxAuditor(StageParts parts, SurpriseStage& surprises, StagePhones& phones);
    ~TaxAuditor();
    TaxAuditor(const TaxAuditor&) = delete;
    TaxAuditor& operator=(const TaxAuditor&) = delete;

    void arrives(PetActor& auditor, PetActor& target, SurpriseRun& run);
    void stampClipboard(PetActor& auditor, const std::optional<std::string>& word, SurpriseRun& run);
    void handCrumbs(PetActor& giver, PetActor& receiver, SurpriseRun& run);
    void takeOffGear(const core::Uuid& pet);
    void endPhoneScene(const brain::SurpriseInstance& instance);

    // The stamp for a step's word, matched exactly: "declared", "clear", else paid.
    static Stamp stampFor(const std::optional<std::string>& word);
    const std::vector<std::shared_ptr<scene::Node>>* gear(const core::Uuid& pet) const;

private:
    StageParts parts_;
    SurpriseStage& surprises_;
    StagePhones& phones_;
    std::map<core::Uuid, std::vector<std::shared_ptr<scene::Node>>> gear_;
    std::shared_ptr<TaxAuditor*> self_ = std::make_shared<TaxAuditor*>(this);
};

} // namespace kobble::stage
