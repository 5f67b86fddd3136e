#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace kobble::service::server {

// How many of something each client holds, counted by its network (an IPv4 address or an IPv6
// /64) and, more loosely, by its site (an IPv6 /48), so that a client with many addresses is
// still one client.
class ClientCounts {
public:
    ClientCounts(std::size_t perNetwork, std::size_t perSite) : perNetwork_(perNetwork), perSite_(perSite) {}

    // Whether the client at the address may hold one more.
    [[nodiscard]] bool hasRoom(std::string_view address) const;
    void add(std::string_view address);
    void remove(std::string_view address);

private:
    using Counts = std::map<std::string, std::size_t, std::less<>>;

    std::size_t perNetwork_;
    std::size_t perSite_;
    Counts networks_;
    Counts sites_;
};

} // namespace kobble::service::server
