#pragma once
// The session's process-wide store: four texts, the timed step's run counter and the session time.
// Read and written on the main thread only, so nothing here is locked.

#include <cstdint>
#include <string>

#include "platform/runtime/DateTime.h"

namespace Tallowbrook {

// What every session text holds until something records one; nothing in the app ever does.
inline constexpr char InitialSessionText[] = "Not recorded yet";

class SessionState {
public:
    SessionState() = delete;

    // Set once when the program starts, before anything can read them: the time first, then the
    // texts. The earliest date marks a time not recorded yet.
    static Runtime::DateTime SessionTime;
    static std::string SessionText1;
    static std::string SessionText2;
    static std::string SessionText3;
    static std::string SessionText4;
    // Advanced by the timed progress page; 0 means no run since start or since the last reset.
    static std::int32_t ProgressRunCounter;

    // The four texts back to the initial text, in order, then the counter to 0. The time stays.
    static void Reset();
};

}  // namespace Tallowbrook
