#pragma once

#include "helpers/rules/HelperRule.hpp"
#include "helpers/rules/web/ReadingMoment.hpp"
#include "signals/web/Headline.hpp"

namespace kobble::helpers {

// Hands out the news feeds' headlines one at a time, newest first, at the pace the user chose,
// while the user is at the desktop; with "gentle" on, upsetting headlines never enter the queue.
class NewsRule final : public HelperRule {
public:
    static constexpr std::size_t queueLength = 30;

    std::string_view id() const override { return "news"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::feeds, signals::SignalKind::idle}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

    // Whether a title speaks of death, war, disasters and the like, or holds a banned word other
    // than a brand.
    static bool upsetting(std::string_view title);

private:
    void collect(const HelperContext& context);

    std::vector<signals::Headline> queue_; // newest first
    ReadingPace pace_;
};

} // namespace kobble::helpers
