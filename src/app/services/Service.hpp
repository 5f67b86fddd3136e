#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>
#include <utility>

namespace kobble::app {

// The interface's own object, which does nothing. Made in Services.cpp for each service of the
// list, so the units that compose the model do not each instantiate a shared object of every
// interface.
template <class T>
std::shared_ptr<T> doNothing();

// One service of the model: the program's own object where it passes one, else the interface's
// own object, which does nothing. Never empty, so callers never check.
template <class T>
class Service {
public:
    Service() : object_(doNothing<T>()) {}
    // Implicit, so a service is given as its object (`.hub = hub`); an empty pointer stands for
    // "none here" and gets the do-nothing object too.
    template <std::derived_from<T> U>
    Service(std::shared_ptr<U> object)
        : object_(object ? std::shared_ptr<T>(std::move(object)) : doNothing<T>()) {}

    T* operator->() const { return object_.get(); }
    T& operator*() const { return *object_; }
    // For parts that keep a share of the service, some of them read-only.
    template <class U>
        requires std::convertible_to<std::shared_ptr<T>, std::shared_ptr<U>>
    operator std::shared_ptr<U>() const {
        return object_;
    }
    // Whether the program left this one to the do-nothing object.
    bool doesNothing() const { return typeid(*object_) == typeid(T); }

    friend bool operator==(const Service& service, const std::shared_ptr<T>& object) {
        return service.object_ == object;
    }

private:
    std::shared_ptr<T> object_;
};

} // namespace kobble::app
