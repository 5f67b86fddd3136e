#pragma once

#include "core/Completion.hpp"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kobble::platform {

// A GET request's answer: whatever the status, the body is handed on.
struct HttpReply {
    int status = 0;
    std::string body;
    std::map<std::string, std::string> headers{}; // names in lower case, as HTTP compares them
};

// How the weather source reaches the web, so it can be tested against any server.
class HttpTransport {
public:
    enum class [[nodiscard]] Error { unreachable, tooLarge };

    using Done = core::Completion<HttpReply, Error>;
    // Request header fields, name and value, sent besides the transport's own.
    using Headers = std::vector<std::pair<std::string, std::string>>;

    virtual ~HttpTransport() = default;
    // May be called from any thread; `done` runs once, later, on the transport's own thread.
    virtual void get(const std::string& url, const Headers& headers, Done done) = 0;
    void get(const std::string& url, Done done) { get(url, {}, std::move(done)); }
};

// What posts to the web, answered as a GET is.
class HttpPoster {
public:
    virtual ~HttpPoster() = default;
    // A POST of `body` (with its own "Content-Type" among `headers`); may be called from any thread.
    virtual void post(const std::string& url, const HttpTransport::Headers& headers, std::string body,
                      HttpTransport::Done done) = 0;
};

} // namespace kobble::platform
