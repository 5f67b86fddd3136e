#pragma once

#include "app/services/shell/Dialogue.hpp"
#include "dialogue/DialogueService.hpp"

namespace kobble::app {

// The model's dialogue service answered by the program's one dialogue service, which the stage
// glue asks for the lines themselves.
class DialogueLink final : public Dialogue {
public:
    explicit DialogueLink(dialogue::DialogueService& service) : service_(service) {}
    void setAIEnabled(bool enabled) override { service_.setAIEnabled(enabled); }
    bool aiAvailable() const override { return service_.aiAvailable(); }

private:
    dialogue::DialogueService& service_;
};

} // namespace kobble::app
