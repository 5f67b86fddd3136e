#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kobble::ui {

// The commands the user can give the pets, as the guide to talking with them tries them: the
// household's pets and the very answers the commands give. The helpers app's views fill it over
// the household's spoken answers; the tests over their own fake. Main thread only.
class PetCommands {
public:
    struct Pet {
        std::string id; // UUID text
        std::string name;
        bool out = false;
    };

    virtual ~PetCommands();

    // The household's pets, strays left out, in its order.
    virtual std::vector<Pet> pets() const = 0;
    // The answer of a row that answers at once ("whatsNext", "treat", ...), for the pet given
    // (empty for rows without one).
    virtual std::string answer(const std::string& row, const std::string& pet) = 0;
    // Bringing a pet back may wait for a friend's answer; `answered` gets it, on the main thread.
    virtual void bringBack(const std::string& pet, std::function<void(std::string)> answered) = 0;
};

} // namespace kobble::ui
