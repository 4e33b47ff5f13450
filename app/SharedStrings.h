#pragma once
// Four process-wide texts set to the initial session text at start-up; nothing else touches them.

#include <string>

namespace Tallowbrook {

class SharedStrings {
public:
    SharedStrings() = delete;

    static std::string SharedString1;
    static std::string SharedString2;
    static std::string SharedString3;
    static std::string SharedString4;
};

}  // namespace Tallowbrook
