#include "protocol/json/ObjectWriter.hpp"

#include <cstdio>

namespace kobble::protocol::json {

void quoted(std::string& out, std::string_view text) {
    out.push_back('"');
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            out.push_back('\\');
            out.push_back(c);
        } else if (byte < 0x20) {
            char escape[7];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out.append(escape, 6);
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
}

} // namespace kobble::protocol::json
