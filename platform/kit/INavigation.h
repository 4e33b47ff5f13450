#pragma once
// Modal navigation: the stack of pages shown over the application's main page. The stack only
// grows; the front end shows its top and watches ModalStackChanged.

#include <memory>
#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/Task.h"

namespace Kit {

class Page;

class INavigation {
public:
    INavigation() = default;
    INavigation(const INavigation&) = delete;
    INavigation& operator=(const INavigation&) = delete;
    virtual ~INavigation() = default;

    // Puts page on top of the modal stack at once and returns a task that completes on a later
    // turn of the main loop, when the page is shown. Throws ArgumentNullException for nullptr.
    virtual Runtime::Task PushModalAsync(std::shared_ptr<Page> page) = 0;
    // The pushed pages, oldest first.
    virtual const std::vector<std::shared_ptr<Page>>& ModalStack() const = 0;

    // Raised after every change of the modal stack.
    Runtime::Event<INavigation&> ModalStackChanged;
};

}  // namespace Kit
