/*
 * Sorts an answer into success or a FriendsError by its status, and holds bodies to limits of size
 * and nesting. checkAnswer applies both limits to a problem body before decoding it, and
 * readAnswer uses the same checks for reply records.
 */
#include "friends/client/AnswerCheck.hpp"

#include "content/text/Localization.hpp"
#include "core/codec/Json.hpp"
#include "friends/client/Problem.hpp"

#include <string>

namespace kobble::friends {
namespace {

bool isRedirect(int status) {
    // Other 3xx statuses, such as 304, are handled like any other failure.
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

std::expected<void, FriendsError> checkAnswer(const HttpAnswer& answer) {
    if (answer.status >= 200 && answer.status <= 299) return {};
    // Followed, a redirect would carry a signed request to a host it was not meant for.
    if (isRedirect(answer.status))
        return std::unexpected(FriendsError::server(
            answer.status, content::L("Friends redirected the request elsewhere, and Kobble doesn't follow redirects.")));
    // The cheap size test comes first and decoding last. A body that fails at any step is dropped
    // in favour of the generic sentence: a 502 with an HTML page gives "Something went wrong
    // (502).".
    if (checkReplySize(answer, maxProblemBytes) && checkReplyNesting(answer.body)) {
        if (auto problem = core::decodeText<Problem>(answer.body)) {
            return std::unexpected(
                FriendsError::server(answer.status, std::move(problem->error), std::move(problem->code)));
        }
    }
    return std::unexpected(
        FriendsError::server(answer.status, "Something went wrong (" + std::to_string(answer.status) + ")."));
}

std::expected<void, core::DecodeError> checkReplySize(const HttpAnswer& answer, std::size_t limit) {
    // The flag is needed besides the size, because a body left unread may look short. A body of
    // exactly the limit passes.
    if (answer.tooLarge || answer.body.size() > limit)
        return std::unexpected(
            core::DecodeError{"", "The reply is larger than " + std::to_string(limit) + " bytes."});
    return {};
}

std::expected<void, core::DecodeError> checkReplyNesting(std::string_view body) {
    if (core::jsonNestingDepth(body, maxReplyNesting) > maxReplyNesting)
        return std::unexpected(
            core::DecodeError{"", "Nested deeper than " + std::to_string(maxReplyNesting) + "."});
    return {};
}

} // namespace kobble::friends
