#pragma once

#include "scene/views/controls/ViewContext.hpp"
#include "scene/views/kit/Layered.hpp"

#include <QPainterPath>
#include <string>

namespace kobble::scene {

// The tail of a speech bubble in its frame: from the top-left corner down to the bottom middle and
// up to the top-right corner, left open so a stroke leaves the top edge (where it meets the card)
// without a line.
QPainterPath bubbleTail(QSizeF size);

// A pet's spoken line: a white card with ink text and a small tail on one side. A louder line
// (0 to 1) is set larger and bolder, may be wider, has a thicker border from above 0.6, and shakes
// when animated above 0.5. The text runs right to left when the pets' language does.
class SpeechBubbleView : public View {
public:
    enum class Tail { down, left, right };

    // Loudness outside 0…1 is clamped; NaN counts as fully loud.
    static double clampLoudness(double loudness);
    static double fontSize(double loudness) { return 14 + 4 * loudness; }
    static bool bold(double loudness) { return loudness > 0.5; }
    static double maxWidth(double loudness) { return 220 + 40 * loudness; }
    static double borderWidth(double loudness) { return loudness > 0.6 ? 3.5 : 2; }
    static double shakeReach(double loudness) { return 2.5 * loudness; }

    SpeechBubbleView(const ViewContext& context, std::string text, Tail tail, double loudness, bool animated,
                     std::string_view petLanguage);
    static std::shared_ptr<SpeechBubbleView> make(const ViewContext& context, std::string text, Tail tail,
                                                  double loudness, bool animated, std::string_view petLanguage) {
        return std::make_shared<SpeechBubbleView>(context, std::move(text), tail, loudness, animated, petLanguage);
    }

    const std::string& text() const { return text_; }
    Tail tail() const { return tail_; }
    double loudness() const { return loudness_; }
    bool shaking() const { return shake_; }
    // The card (text, padding and border) without its tail.
    const ViewPtr& card() const { return card_; }

    QSizeF sizeThatFits(const Proposal&) const override { return subviews().front()->sizeThatFits({}); }

private:
    std::string text_;
    Tail tail_;
    double loudness_;
    bool shake_ = false;
    ViewPtr card_;
};

// A short tip: one line of white text on a dark capsule, as wide as the text.
class HintView : public Layered {
public:
    HintView(const ViewContext& context, const std::string& text);
    static std::shared_ptr<HintView> make(const ViewContext& context, const std::string& text) {
        return std::make_shared<HintView>(context, text);
    }
    QSizeF sizeThatFits(const Proposal&) const override { return Layered::sizeThatFits({}); }
};

} // namespace kobble::scene
