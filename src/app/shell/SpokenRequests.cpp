/*
 * Finds the pet a user names and carries out what is asked of it, answering with a sentence.
 * Treats, petting, naps and going home share askOut(), which refuses unless the pet is out and
 * otherwise runs the change it is handed. Bringing a pet back has its own path, because the action
 * depends on where the pet is and the answer may come later through a callback. The two sides meet
 * in sentHome_: sending home notes the time, and bringing back reads it to recognise a pet that is
 * still out but about to leave.
 */
#include "app/model/AppModel.hpp"
#include "app/shell/PetQuery.hpp"
#include "app/services/Services.hpp"
#include "app/shell/SpokenAnswers.hpp"
#include "brain/mind/BrainInput.hpp"
#include "app/glue/cast/StageCast.hpp"
#include "content/text/Localization.hpp"
#include "stage/hooks/StageMotion.hpp"

namespace kobble::app {

using content::L;

namespace {
// How long a pet asked home says goodbye before it goes, and a second for the brain's change to land.
constexpr double goodbyeSeconds = StageCast::announcedSendHomeDelay + 1;
} // namespace

// A single match gives the id. Several matches give a question listing their names, separated by
// commas, and any other result is answered as a pet not in the household.
std::expected<core::Uuid, std::string> SpokenAnswers::named(std::string_view text) const {
    const auto resolved = PetQuery(household()).resolve(text);
    if (const auto* pet = std::get_if<PetQuery::Offered>(&resolved)) return pet->id;
    if (const auto* several = std::get_if<PetQuery::Ambiguous>(&resolved)) {
        std::string names;
        for (const auto& name : several->names) names += (names.empty() ? "" : ", ") + name;
        return std::unexpected(L("Which pet do you mean: {names}?", {{"names", names}}));
    }
    return std::unexpected(notInHousehold());
}

// Covers an unknown id and a pet that is away. Whether the pet is actually out is left to
// askOut(), which has a sentence of its own for that.
std::optional<std::string> SpokenAnswers::askProblem(const core::Uuid& id) const {
    const auto* pet = household().pet(id);
    if (!pet) return notInHousehold();
    if (pet->status.isAway()) return L("{name} is away right now. Ask me to call them back.", {{"name", pet->name}});
    return std::nullopt;
}

// `change` runs only for a pet that is out. If it returns false, the answer is `notOutText` again,
// so for a change that can fail that text must fit both a pet at home and a refused request.
std::string SpokenAnswers::askOut(const core::Uuid& id, std::string_view outText, std::string_view notOutText,
                                  const std::function<bool(const brain::Pet&)>& change) {
    if (auto problem = askProblem(id)) return *problem;
    const auto* pet = household().pet(id);
    if (!pet) return notInHousehold();
    const content::TextValues name{{"name", pet->name}};
    if (!pet->status.is<brain::PetStatus::Out>()) return L(notOutText, name);
    // The pet is copied out first: a change may replace the household it lives in.
    const brain::Pet asked = *pet;
    return change(asked) ? L(outText, name) : L(notOutText, name);
}

// The change counts as done once the input is handed to the model, so a pet that is out gets the
// first sentence without a look at the effect.
std::string SpokenAnswers::askTreat(const core::Uuid& id) {
    return askOut(id, "{name} gets a treat.", "{name} is at home. Ask me to bring them out first.",
                  [this](const brain::Pet& pet) {
                      model_.act(brain::BrainInput(brain::input::Treat{pet.id}));
                      return true;
                  });
}

std::string SpokenAnswers::askPet(const core::Uuid& id) {
    return askOut(id, "{name} enjoys that.", "{name} is at home. Ask me to bring them out first.",
                  [this](const brain::Pet& pet) {
                      model_.act(brain::BrainInput(brain::input::Pet{pet.id}));
                      return true;
                  });
}

// The one request here whose change can be refused: the stage reports whether the nap started.
// That is why its second sentence says "out and free" and not just "at home".
std::string SpokenAnswers::askNap(const core::Uuid& id, double seconds) {
    return askOut(id, "{name} settles down for a nap.", "{name} isn't out and free right now.",
                  [this, seconds](const brain::Pet& pet) { return services_.stageHooks->motion().nap(pet.id, seconds); });
}

std::string SpokenAnswers::askSendHome(const core::Uuid& id) {
    return askOut(id, "{name} goes home for an hour.", "{name} is already at home.", [this](const brain::Pet& pet) {
        // The sentence above says "an hour" in words, so it has to change together with
        // sendHomeSeconds.
        services_.cast->sendHomeForAWhile(pet.id, sendHomeSeconds, true);
        // Starts the goodbye period that sayingGoodbye() measures. A later request overwrites the
        // entry, and an old one is disregarded by its age.
        sentHome_[pet.id] = model_.clock()->now();
        return true;
    });
}

// The goodbye comes first and the going home after it, which nothing can stop: until then the
// pet is still out, though on its way.
bool SpokenAnswers::sayingGoodbye(const core::Uuid& pet) const {
    // Looks only at the time of the last request, not at where the pet is, so the caller checks
    // that the pet is still out.
    const auto sent = sentHome_.find(pet);
    return sent != sentHome_.end() && model_.clock()->now().since(sent->second) < goodbyeSeconds;
}

// Each path calls `answer` once: before returning, or, for a visiting pet, from the callback given
// to the friends service.
void SpokenAnswers::askBringBack(const core::Uuid& id, std::function<void(std::string)> answer) {
    const auto* pet = household().pet(id);
    if (!pet) return answer(notInHousehold());
    const content::TextValues name{{"name", pet->name}};
    if (pet->status.is<brain::PetStatus::InBox>()) {
        model_.act(brain::BrainInput(brain::input::LetOut{id}));
        return answer(L("{name} is coming out of the box.", name));
    }
    // The fallback sentence is made now and captured by value along with `answer`, because the
    // callback may run after this function's locals and the pet pointer are gone. It is used when
    // the friends service gives no outcome.
    if (pet->status.is<brain::PetStatus::Visiting>()) {
        services_.friends->callBack(id, [answer, text = L("{name} is visiting a friend.", name)](
                                                    std::optional<std::string> outcome) {
            answer(outcome.value_or(text));
        });
        return;
    }
    // Must come before the plain check for a pet that is out; otherwise a pet about to leave would
    // be reported as "already out".
    if (pet->status.is<brain::PetStatus::Out>() && sayingGoodbye(id))
        return answer(L("{name} is saying goodbye and going home. Ask me again in a moment to bring them back.", name));
    if (pet->status.is<brain::PetStatus::Out>()) return answer(L("{name} is already out.", name));
    if (pet->status.is<brain::PetStatus::Vacation>()) return answer(L("{name} is on vacation.", name));
    // Reached only when none of the statuses above applies.
    model_.act(brain::BrainInput(brain::input::BringOut{id}));
    answer(L("{name} comes out.", name));
}

} // namespace kobble::app
