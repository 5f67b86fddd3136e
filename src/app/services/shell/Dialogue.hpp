#pragma once

namespace kobble::app {

// The dialogue service behind the pets' lines. Not built yet: the scripted lines serve, so no
// language model is ever available.
class Dialogue {
public:
    virtual ~Dialogue();
    virtual void setAIEnabled(bool /*enabled*/) {}
    virtual bool aiAvailable() const { return false; }
};

} // namespace kobble::app
