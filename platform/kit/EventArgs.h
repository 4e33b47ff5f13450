#pragma once
// The arguments of a kit event that carries nothing but the fact that it happened; the base of
// the events' own argument types.

namespace Kit {

class EventArgs {};

}  // namespace Kit
