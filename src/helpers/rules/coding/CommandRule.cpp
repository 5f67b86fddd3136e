/*
 * Filters finished shell commands by how long they ran and makes an alert for each one left. The
 * exit status goes into the card and the alert's parameters, and the command's own text is shown
 * only if the options allow it.
 */
#include "helpers/rules/coding/CommandRule.hpp"

#include "content/text/Localization.hpp"
#include "core/Uuid.hpp"
#include "helpers/options/Format.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"

namespace kobble::helpers {

std::vector<HelperAlert> CommandRule::evaluate(const HelperContext& context) {
    // A missing or unreadable threshold lets every command through; one that is not finite none.
    const auto threshold = HelperOptions::parseDuration(context.options.string("over"));
    // Without a threshold value the whole pass yields nothing.
    if (!threshold) return {};
    const bool showCommand = context.options.boolean("showCommand");
    std::vector<HelperAlert> alerts;
    for (const auto& event : context.events) {
        const auto* finished = std::get_if<signals::event::CommandFinished>(&event);
        if (finished == nullptr) continue;
        const auto& command = finished->finished;
        // Reaching the threshold is enough: at 30 seconds, a command of 30 is told and one of 29
        // is not.
        if (static_cast<double>(command.seconds) < *threshold) continue;
        const std::string status = digits(command.status);
        CardContent card = context.card(
            {{"duration", Format::duration(static_cast<double>(command.seconds))}, {"status", status}});
        // Otherwise the card keeps its own title.
        if (showCommand && command.command && !command.command->empty()) card.title = content::L("{command} finished", {{"command", *command.command}});
        if (command.status != 0) card.tag = content::L("EXIT {code}", {{"code", status}});
        alerts.push_back(
            context.alert("cmd-" + core::Uuid::random().text(), {}, {{"status", status}}, 1800, std::move(card)));
    }
    return alerts;
}

} // namespace kobble::helpers
