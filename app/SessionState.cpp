#include "app/SessionState.h"

namespace Tallowbrook {

// Defined in this order so that the time is set before the texts, as the store's start-up rule
// wants; the counter is constant-initialised to 0 and not touched by the start-up.
Runtime::DateTime SessionState::SessionTime = Runtime::DateTime::MinValue();
std::string SessionState::SessionText1 = InitialSessionText;
std::string SessionState::SessionText2 = InitialSessionText;
std::string SessionState::SessionText3 = InitialSessionText;
std::string SessionState::SessionText4 = InitialSessionText;
std::int32_t SessionState::ProgressRunCounter = 0;

void SessionState::Reset() {
    SessionText1 = InitialSessionText;
    SessionText2 = InitialSessionText;
    SessionText3 = InitialSessionText;
    SessionText4 = InitialSessionText;
    ProgressRunCounter = 0;
}

}  // namespace Tallowbrook
