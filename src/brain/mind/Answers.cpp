/*
 * Turns each win-back step into the localized text the user reads.
 */
#include "brain/mind/Answers.hpp"

#include "content/text/Localization.hpp"

namespace kobble::brain {

std::string label(WinBackStep step) {
    switch (step) {
    case WinBackStep::tuna:
        return content::L("Leave tuna by the box");
    case WinBackStep::lofi:
        return content::L("Play the lofi playlist");
    case WinBackStep::note:
        return content::L("Write a sorry note");
    }
    // Reached only by a value that is none of the listed steps.
    return {};
}

} // namespace kobble::brain
