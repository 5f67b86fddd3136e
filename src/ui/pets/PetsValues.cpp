/*
 * Converts text and action outcomes into the Qt values that QML reads.
 */
#include "ui/pets/PetsValues.hpp"

#include <string_view>

namespace kobble::ui::pets {

QString qText(const std::string& text) { return QString::fromStdString(text); }

QVariantMap outcomeMap(const ActionOutcome& outcome) {
    // Indexed by the numeric value of the outcome's kind, so the order must match that enum's and
    // a new kind needs an entry here.
    static constexpr std::string_view kinds[] = {"working", "success", "unsure", "failure"};
    const std::string_view kind = kinds[static_cast<int>(outcome.kind)];
    return {{"kind", QString::fromLatin1(kind.data(), static_cast<qsizetype>(kind.size()))},
            {"title", qText(outcome.title)},
            {"detail", outcome.detail ? qText(*outcome.detail) : QString()},
            {"retryable", outcome.retryable}};
}

} // namespace kobble::ui::pets
