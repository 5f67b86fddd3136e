#pragma once

#include <functional>
#include <optional>
#include <string>

namespace kobble::app {

// The service's answer to a GET: its status and body, whatever the status.
struct PackReply {
    int status = 0;
    std::string body;
};

// Where the content packs' sync fetches the service's pack list and its packs.
class PackDownloads {
public:
    virtual ~PackDownloads();

    // A GET of the service; none when no answer came. `done` runs on the main thread.
    virtual void get(const std::string& url, std::function<void(std::optional<PackReply>)> done) = 0;
};

} // namespace kobble::app
