/*
 * Turns settings choices into display text in two steps: a private switch picks the English
 * wording, and the public function for the same enum passes it through content::L. Overloads are
 * told apart by the enum's type, so labels, short labels and details each have their own private
 * name. The switches carry no default case, which lets a compiler with switch warnings on point
 * out an enumerator that has no text yet.
 */
#include "app/settings/SettingsTexts.hpp"

#include "content/text/Localization.hpp"

#include <string_view>

namespace kobble::app {

namespace {

// The returned views point at string literals, which live as long as the program, so they cannot
// dangle.
std::string_view englishLabel(stage::VisitorMarkStyle style) {
    switch (style) {
    case stage::VisitorMarkStyle::dots:
        return "Dots above heads";
    case stage::VisitorMarkStyle::tag:
        return "Luggage tags";
    case stage::VisitorMarkStyle::outline:
        return "Thin outline";
    case stage::VisitorMarkStyle::pin:
        return "Shoulder pin";
    case stage::VisitorMarkStyle::off:
        return "None";
    }
    // Taken for a value outside the listed cases; without it, such a value would run off the end
    // of a function that must return something, which is undefined behavior.
    return "";
}

std::string_view englishShortLabel(stage::VisitorMarkStyle style) {
    switch (style) {
    case stage::VisitorMarkStyle::dots:
        return "Dots";
    case stage::VisitorMarkStyle::tag:
        return "Tags";
    case stage::VisitorMarkStyle::outline:
        return "Outline";
    case stage::VisitorMarkStyle::pin:
        return "Pin";
    // Already short, so the wording is the same as in the full label.
    case stage::VisitorMarkStyle::off:
        return "None";
    }
    return "";
}

std::string_view englishDetail(stage::VisitorMarkStyle style) {
    switch (style) {
    case stage::VisitorMarkStyle::dots:
        return "A small dot with the friend's letter floats above each visiting pet, in that friend's color.";
    case stage::VisitorMarkStyle::tag:
        // Neighbouring literals are joined into one sentence, so the space that ends a piece is
        // part of the text.
        return "Each visiting pet carries a little luggage tag in its friend's color, with the friend's "
               "letter.";
    case stage::VisitorMarkStyle::outline:
        return "A thin outline in the friend's color goes around each visiting pet, with a tiny letter at "
               "its feet.";
    case stage::VisitorMarkStyle::pin:
        return "A round pin with the friend's letter sits on each visiting pet's shoulder, in that friend's "
               "color.";
    case stage::VisitorMarkStyle::off:
        return "Visiting pets look like anyone else's. Hover over one to see where it is from. A stray still "
               "has "
               "its dashed ring and a question mark.";
    }
    return "";
}

std::string_view englishLabel(stage::SpeechLevel level) {
    switch (level) {
    case stage::SpeechLevel::none:
        return "None";
    case stage::SpeechLevel::low:
        return "Low";
    // The user sees "Default" here, not the enumerator's own name.
    case stage::SpeechLevel::normal:
        return "Default";
    }
    return "";
}

std::string_view englishDetail(stage::SpeechLevel level) {
    switch (level) {
    case stage::SpeechLevel::none:
        return "No speech bubbles. Sounds and alerts still happen, and alerts stay in the panel.";
    case stage::SpeechLevel::low:
        return "A bubble now and then, for the things that matter: chases, fights and alerts.";
    case stage::SpeechLevel::normal:
        return "Zida talk as they do things.";
    }
    return "";
}

std::string_view englishDetail(brain::ActivityLevel level) {
    switch (level) {
    case brain::ActivityLevel::calm:
        return "Mostly sit, groom and nap, with a short stroll now and then.";
    case brain::ActivityLevel::normal:
        return "A mix of strolls, visits and rests.";
    case brain::ActivityLevel::lively:
        return "Always on the move, visiting each other and exploring.";
    }
    return "";
}

// The frame rates are written out in the sentences and nothing here derives them, so a changed
// rate needs its sentence changed by hand.
std::string_view englishDetail(stage::MotionQuality quality) {
    switch (quality) {
    case stage::MotionQuality::light:
        return "Lightest on your computer and battery. Zida move at 30 frames a second.";
    case stage::MotionQuality::balanced:
        return "Smoother walks and throws at 60 frames a second. A little more energy while pets move.";
    case stage::MotionQuality::smooth:
        return "As smooth as your display goes (up to 120 frames a second), and pets ride windows closely. "
               "Uses "
               "the most energy while pets move.";
    }
    return "";
}

// The wording for sometimes is the same as in the DropInRate labels, so both reach content::L as
// one text, while off reads "Never" here and "Off" there.
std::string_view englishLabel(brain::BuildRate rate) {
    switch (rate) {
    case brain::BuildRate::often:
        return "Often";
    case brain::BuildRate::sometimes:
        return "Now and then";
    case brain::BuildRate::rarely:
        return "Rarely";
    case brain::BuildRate::off:
        return "Never";
    }
    return "";
}

std::string_view englishLabel(AppSettings::EpisodeStyle style) {
    switch (style) {
    case AppSettings::EpisodeStyle::window:
        return "A window";
    case AppSettings::EpisodeStyle::card:
        return "A small card";
    case AppSettings::EpisodeStyle::off:
        return "Off";
    }
    return "";
}

std::string_view englishLabel(AppSettings::DropInRate rate) {
    switch (rate) {
    case AppSettings::DropInRate::often:
        return "Often";
    case AppSettings::DropInRate::sometimes:
        return "Now and then";
    case AppSettings::DropInRate::off:
        return "Off";
    }
    return "";
}

} // namespace

// The caller gets its own std::string, independent of the literal behind the view.
std::string label(stage::VisitorMarkStyle style) {
    return content::L(englishLabel(style));
}
std::string shortLabel(stage::VisitorMarkStyle style) {
    return content::L(englishShortLabel(style));
}
std::string detail(stage::VisitorMarkStyle style) {
    return content::L(englishDetail(style));
}
std::string label(stage::SpeechLevel level) {
    return content::L(englishLabel(level));
}
std::string detail(stage::SpeechLevel level) {
    return content::L(englishDetail(level));
}
// Activity levels and motion qualities have a detail but no label among these functions.
std::string detail(brain::ActivityLevel level) {
    return content::L(englishDetail(level));
}
std::string detail(stage::MotionQuality quality) {
    return content::L(englishDetail(quality));
}
// For example, BuildRate::rarely becomes "Rarely" and that text goes through content::L.
std::string label(brain::BuildRate rate) {
    return content::L(englishLabel(rate));
}
std::string label(AppSettings::EpisodeStyle style) {
    return content::L(englishLabel(style));
}
std::string label(AppSettings::DropInRate rate) {
    return content::L(englishLabel(rate));
}

} // namespace kobble::app
