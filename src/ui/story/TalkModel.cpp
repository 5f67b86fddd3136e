/*
 * Reads the pending talk out of the household's brain for the window, and sends the chosen answer
 * back as a brain input. Nothing but the revision number is kept here: waiting builds its map anew
 * on a call, so it reflects the brain held at that moment.
 */
#include "ui/story/TalkModel.hpp"

#include "brain/mind/Brain.hpp"
#include "brain/mind/BrainInput.hpp"
#include "brain/mind/social/Talks.hpp"
#include "content/text/Localization.hpp"
#include "ui/doors/WindowHousehold.hpp"
#include "ui/kit/Utf8.hpp"
#include "ui/story/StorySurroundings.hpp"

namespace kobble::ui {


void TalkModel::refresh() {
    ++revision_;
    Q_EMIT changed();
}

QVariantMap TalkModel::waiting() const {
    const brain::Brain* brain = household_.brain();
    if (!brain || !brain->household.cliffhanger) return {};
    const brain::Pet* pet = brain->household.pet(brain->household.cliffhanger->pet);
    // The answers come as a pair, first resolve and second dismiss, matching the true and false of
    // answer.
    const auto options = brain::talks::options(brain->household);
    if (!pet || !options) return {};
    return {{"pet", qUtf8(pet->id.text())},
            {"line", qUtf8(content::L("{name} wants to talk.", {{"name", pet->name}}))},
            {"resolve", qUtf8(options->first)},
            {"dismiss", qUtf8(options->second)}};
}

QString TalkModel::text(const QString& english) const { return qUtf8(content::L(english.toStdString())); }

void TalkModel::answer(bool resolve) {
    household_.act(brain::BrainInput{brain::input::Talk{resolve ? brain::TalkAnswer::resolve : brain::TalkAnswer::dismiss}});
    surroundings_.closeTalk();
}

} // namespace kobble::ui
