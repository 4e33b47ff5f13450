// The pages the person sees: the application's main page with the modal stack above it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/kit/Page.h"

namespace Frontend {

// Bottom first: the application's main page, then the modal stack. Empty when no application
// is running or it shows no page.
std::vector<std::shared_ptr<Kit::Page>> PageStack();

// The page on top; nullptr when there is none.
std::shared_ptr<Kit::Page> TopPage();

}  // namespace Frontend
