#pragma once

#include <string>

namespace platform {

// Someone on the social network.
struct SocialUser {
    std::string uid;
    std::string firstName;
    std::string lastName;
    std::string gender;
};

}  // namespace platform
