/*
 * Words the action that ends a time-out early, by its kind: service with the name Miso gives "Let
 * Miso stop tidying".
 */
#include "app/services/household/Cases.hpp"

#include "content/text/Localization.hpp"

namespace kobble::app {

std::string Cases::letOutLabel(const brain::TimeOut& timeOut, const std::string& name) {
    switch (timeOut.kind) {
    case brain::SentenceKind::stool:
        return content::L("Let {name} out of time-out", {{"name", name}});
    case brain::SentenceKind::service:
        return content::L("Let {name} stop tidying", {{"name", name}});
    case brain::SentenceKind::grounded:
        return content::L("Let {name} out of the box", {{"name", name}});
    }
    // Catches a kind outside the cases above, which would otherwise run off the end without a
    // return value.
    return content::L("Let {name} out of time-out", {{"name", name}});
}

} // namespace kobble::app
