#pragma once

#include "service/http/Problem.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kobble::service::http {

struct HttpResponse {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // A JSON body as it stands.
    static HttpResponse json(std::string body, int status = 200);
    // 204: done, nothing to read.
    static HttpResponse empty();
    // The problem body {"error", "code"?} with the problem's status.
    static HttpResponse problem(const Problem& problem);

    // The whole response as it goes on the wire; a response that ends the connection says so.
    [[nodiscard]] std::string wire(bool keepAlive) const;
};

std::string_view reasonPhrase(int status);

} // namespace kobble::service::http
