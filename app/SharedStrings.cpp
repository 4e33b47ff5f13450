/*
 * Gives the four shared texts the initial session text, a compile-time constant, so they need no
 * other file set up first.
 */
#include "app/SharedStrings.h"

#include "app/SessionState.h"

namespace Tallowbrook {

std::string SharedStrings::SharedString1 = InitialSessionText;
std::string SharedStrings::SharedString2 = InitialSessionText;
std::string SharedStrings::SharedString3 = InitialSessionText;
std::string SharedStrings::SharedString4 = InitialSessionText;

}  // namespace Tallowbrook
