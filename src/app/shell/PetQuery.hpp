#pragma once

#include "brain/household/Household.hpp"
#include "core/Uuid.hpp"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kobble::app {

// The pets a request may name: the household's own, never strays staying with it, in household
// order.
class PetQuery {
public:
    struct Offered {
        core::Uuid id;
        std::string name;
        bool operator==(const Offered&) const = default;
    };
    // Several pets fit a name: the request must say which.
    struct Ambiguous {
        std::vector<std::string> names;
    };
    struct NotFound {};
    using Resolved = std::variant<Offered, Ambiguous, NotFound>;

    explicit PetQuery(const brain::Household& household);

    const std::vector<Offered>& offered() const { return offered_; }
    // The offered pets with one of these ids, in household order, each once.
    std::vector<Offered> withIds(const std::vector<core::Uuid>& ids) const;
    // The offered pets whose name holds `text`, ignoring case.
    std::vector<Offered> matching(std::string_view text) const;
    // A pet named by a person: its id, its whole name (any case), or the one name that holds the
    // text.
    Resolved resolve(std::string_view text) const;

private:
    std::vector<Offered> offered_;
};

} // namespace kobble::app
