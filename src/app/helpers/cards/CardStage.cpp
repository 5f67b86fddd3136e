#include "app/helpers/cards/CardStage.hpp"

namespace kobble::app {

namespace {

class Offstage final : public CardStage {
public:
    std::optional<std::string> line(const brain::Pet&, const brain::LineRequest&) override { return std::nullopt; }
    void voice(const core::Uuid&) override {}
    stage::StagePet stagePet(const brain::Pet& pet) const override { return {.id = pet.id, .name = pet.name}; }
    void showCard(const helpers::HelperAlert&, std::string_view) override {}
    bool scoreScene(const helpers::HelperAlert&) override { return false; }
    std::optional<std::string> towerLine(const brain::LineRequest&) override { return std::nullopt; }
    void callEveryoneIn(double) override {}
    // The job runs before later returns, so a caller must have its state settled before it asks
    // for a wait.
    void later(double, std::function<void()> job) override { job(); }
};

} // namespace

CardStage::~CardStage() = default;

std::unique_ptr<CardStage> CardStage::offstage() { return std::make_unique<Offstage>(); }

} // namespace kobble::app
