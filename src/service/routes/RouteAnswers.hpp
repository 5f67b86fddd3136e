#pragma once

#include "core/codec/Codec.hpp"
#include "service/http/HttpResponse.hpp"
#include "service/routes/StoreProblem.hpp"
#include "service/store/StoreError.hpp"

#include <string_view>

// Small answers the routes share.
namespace kobble::service::routes {

inline http::HttpResponse refused(int status, std::string error,
                                  std::optional<std::string_view> code = std::nullopt) {
    return http::HttpResponse::problem(
        {status, std::move(error), code ? std::optional<std::string>(*code) : std::nullopt});
}

inline http::HttpResponse storeFailed(const store::StoreError& error) {
    return http::HttpResponse::problem(storeProblem(error));
}

// A record as the reply's body.
template <class T>
http::HttpResponse replyWith(const T& record, int status = 200) {
    auto text = core::encodeText(record);
    if (!text) return refused(500, "The answer could not be written.");
    return http::HttpResponse::json(std::move(*text), status);
}

// A household's display name: UTF-8 of 1 to 24 characters, already as the client cleans names (no
// control or format character, among them the bidirectional controls and the zero-width ones, and
// no space at either end; joined emoji fall apart, so they count each of their parts).
bool isDisplayName(std::string_view name);
// A pet's name: UTF-8 of 1 to 24 characters once cleaned so.
bool isPetName(std::string_view name);
// A reason or note of at most 200 characters.
bool isShortText(std::string_view text, std::int64_t limit = 200);
// Fresh random letters and digits for ids.
std::string randomId(std::size_t length);
// Fresh random upper-case letters and digits for invite codes: a code also travels to a stranger
// on the local link, whose reader takes no other characters.
std::string randomCode(std::size_t length);

} // namespace kobble::service::routes
