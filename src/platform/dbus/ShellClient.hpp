#pragma once

#include "app/shell/ShellCommand.hpp"

#include <QDBusConnection>
#include <QString>

#include <expected>
#include <optional>
#include <string>
#include <vector>

namespace kobble::platform {

// The `kobble` command line's side of the verbs: hands a verb to the running app over the session
// bus and gives back its sentence.
class ShellClient {
public:
    // Long enough for a visiting pet's friend to answer a call home.
    static constexpr int timeoutMs = 30'000;

    // The sentence (empty for actions), or why the call failed.
    [[nodiscard]] static std::expected<QString, QString> call(const app::ShellCommand& command,
                                                QDBusConnection bus = QDBusConnection::sessionBus());

    // Runs the verb `arguments` name (the program's arguments without its name) and prints what
    // comes back; none for a launch, so the program starts as usual. Makes its own Qt
    // application, so call it before the program makes one.
    static std::optional<int> runVerb(const std::vector<std::string>& arguments);
};

} // namespace kobble::platform
