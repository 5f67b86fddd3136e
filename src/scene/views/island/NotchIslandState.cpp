/*
 * Keeps the island's inputs and computes its geometry from them on demand. Every setter stores
 * through the observers' assign, which writes the field before it notifies, so an observer that
 * asks for open, wing or size already gets the new answer.
 */
#include "scene/views/island/NotchIslandState.hpp"

#include "content/text/TextMeasure.hpp"

#include <algorithm>

namespace kobble::scene {

void NotchIslandState::setModel(std::optional<NotchIslandModel> model) { observers_.assign(model_, std::move(model)); }
void NotchIslandState::setPresentation(NotchIslandPresentation presentation) { observers_.assign(presentation_, presentation); }
void NotchIslandState::setNotchSize(QSizeF size) { observers_.assign(notchSize_, size); }
void NotchIslandState::setBodySize(QSizeF size) { observers_.assign(bodySize_, size); }
void NotchIslandState::setReduceMotion(bool on) { observers_.assign(reduceMotion_, on); }
void NotchIslandState::setStripIsBlack(bool black) { observers_.assign(stripIsBlack_, black); }
void NotchIslandState::setPulse(int pulse) { observers_.assign(pulse_, pulse); }

bool NotchIslandState::open() const { return presentation_ != NotchIslandPresentation::hidden && model_.has_value(); }

double NotchIslandState::wing() const {
    if (!model_) return 0;
    double base = 34;
    if (model_->compact) {
        const auto count = [](const std::optional<std::string>& text) {
            return text ? static_cast<double>(content::graphemeCount(*text)) : 0.0;
        };
        // Allows 8 points a grapheme for the text, 6 for the detail, and 16 of room: five
        // graphemes without a detail give 8 * 5 + 16 = 56.
        base = std::max(8 * count(model_->compact), 6 * count(model_->compactDetail)) + 16;
    }
    // The limit of 84 comes last, so it wins over a tall notch too. Without text, a notch 32 high
    // gives max(34, 38) = 38.
    return std::min(std::max(base, notchSize_.height() + 6), 84.0);
}

QSizeF NotchIslandState::size(NotchIslandPresentation presentation) const {
    if (!model_ || presentation == NotchIslandPresentation::hidden) return notchSize_;
    const double compactWidth = notchSize_.width() + 2 * wing();
    if (presentation == NotchIslandPresentation::compact) return {compactWidth, notchSize_.height()};
    return {std::max(compactWidth, bodySize_.width()), notchSize_.height() + bodySize_.height()};
}

} // namespace kobble::scene
