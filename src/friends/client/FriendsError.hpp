#pragma once

#include "friends/client/Reach.hpp"

#include <optional>
#include <string>
#include <variant>

namespace kobble::friends {

// Every failure the friends client reports. Its description is the sentence shown to the user.
class [[nodiscard]] FriendsError {
public:
    // The service answered with a status outside 200-299.
    struct Server {
        int status = 0;
        std::string message; // the service's own text, or a generic sentence naming the status
        std::optional<std::string> code;
        bool operator==(const Server&) const = default;
    };
    struct Network {
        std::string message;
        bool operator==(const Network&) const = default;
    };
    // What kept the answer away, where the user can do something about it.
    enum class Cause {
        connection,
        certificate, // the service's certificate is not trusted here, or not the one it had
        deadline,    // the answer did not come whole in time
    };
    struct Unreachable {
        Reach reach = Reach::uncertain;
        Cause cause = Cause::connection;
        bool operator==(const Unreachable&) const = default;
    };
    struct NotRegistered {
        bool operator==(const NotRegistered&) const = default;
    };
    struct BadName {
        bool operator==(const BadName&) const = default;
    };
    using Case = std::variant<Server, Network, Unreachable, NotRegistered, BadName>;

    static FriendsError server(int status, std::string message,
                               std::optional<std::string> code = std::nullopt);
    static FriendsError network(std::string message);
    static FriendsError unreachable(Reach reach, Cause cause = Cause::connection);
    // A request that got no answer, by what the HTTP stack says of it.
    static FriendsError unreachable(const TransportFailure& failure);
    static FriendsError notRegistered();
    static FriendsError badName();

    const Case& asVariant() const { return case_; }
    template <class C>
    const C* as() const {
        return std::get_if<C>(&case_);
    }

    // The user-facing sentence, in the user's language where it is ours.
    std::string errorDescription() const;
    // The service's problem code of a `server` error; none for every other case.
    std::optional<std::string> code() const;

    bool operator==(const FriendsError&) const = default;

private:
    explicit FriendsError(Case c) : case_(std::move(c)) {}
    Case case_;
};

// The message of a `network` error for a path that makes no URL.
inline constexpr std::string_view kBadURLMessage = "Bad URL";

} // namespace kobble::friends
