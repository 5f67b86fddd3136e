#pragma once

#include <functional>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

namespace kobble::app {

// The one way the program asks for a window: a typed request (`open(windows::Profile{pet})`),
// answered by the opener the windows registered for its type. The windows are loaded with the
// first request nobody answers yet, once; a request still unanswered is logged and opens nothing.
// Requests are plain structs in `app::windows`: the landed windows' in WindowRequests.hpp, a later
// feature's in its own folder. Main thread only.
class WindowDoor {
public:
    WindowDoor();
    ~WindowDoor();
    WindowDoor(const WindowDoor&) = delete;
    WindowDoor& operator=(const WindowDoor&) = delete;

    // Opens the window `request` asks for.
    template <class Request>
    void open(const Request& request) {
        openAny(typeid(Request), &request);
    }
    // Who opens the windows of `Request` from now on, in place of who did.
    template <class Request>
    void on(std::function<void(const Request&)> opener) {
        openers_[std::type_index(typeid(Request))] = [opener = std::move(opener)](const void* request) {
            opener(*static_cast<const Request*>(request));
        };
    }
    // Closes the open window with this id ("update", "profile-<pet>"); before the windows are
    // loaded none is open, so this never loads them.
    void close(std::string_view id) const;
    // Who closes windows by id, registered with the openers.
    void onClose(std::function<void(std::string_view)> closer) { closer_ = std::move(closer); }
    // Every opener and the closer go: the windows they open are going.
    void clear();
    // Loads the windows, which register their openers.
    void setLoader(std::function<void()> loader) { loader_ = std::move(loader); }

private:
    void openAny(const std::type_info& type, const void* request);

    std::unordered_map<std::type_index, std::function<void(const void*)>> openers_;
    std::function<void(std::string_view)> closer_;
    std::function<void()> loader_;
};

} // namespace kobble::app
