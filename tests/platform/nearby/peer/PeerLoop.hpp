#pragma once

#include "core/text/Base64.hpp"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <unistd.h>

// What the local-network test programs share: one line out, hex keys in, and orders read from
// standard input one a line.
namespace kobble::platform::peer {

inline void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Lower-case hex, as the programs print keys.
inline std::optional<core::Bytes> fromHex(const std::string& text) {
    if (text.size() % 2 != 0) return std::nullopt;
    core::Bytes bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const auto digit = [](char c) { return c >= 'a' ? c - 'a' + 10 : c - '0'; };
        bytes.push_back(std::uint8_t(digit(text[i]) * 16 + digit(text[i + 1])));
    }
    return bytes;
}

// Runs the event loop, handing `obey` each line of standard input until it answers false or the
// input closes (exit code 0), or until `longestRunMs` have passed (exit code 3).
inline int runOrders(QCoreApplication& app, const std::function<bool(const std::string&)>& obey, int longestRunMs) {
    std::string pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char chunk[256];
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (got <= 0) {
            app.quit();
            return;
        }
        pending.append(chunk, std::size_t(got));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (!obey(line)) {
                app.quit();
                return;
            }
        }
    });
    QTimer::singleShot(longestRunMs, &app, [&] { app.exit(3); });
    return app.exec();
}

} // namespace kobble::platform::peer
