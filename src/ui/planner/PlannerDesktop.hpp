#pragma once

#include <optional>
#include <string>

namespace kobble::ui {

// What the school planner's window reaches of the desktop beyond the model's doors and the
// planner: the clipboard's text and the handler that opens an assignment's page. The planner's
// views fill it over the shell and the clipboard; the tests over their own fake. Main thread only.
class PlannerDesktop {
public:
    virtual ~PlannerDesktop();

    // The clipboard's plain text; none when it holds none.
    virtual std::optional<std::string> pastedText() const = 0;
    // Opens an assignment's page with the desktop's handler.
    virtual void openLink(const std::string& link) = 0;
};

} // namespace kobble::ui
