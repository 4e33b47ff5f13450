#include "platform/kit/ModalNavigation.h"

#include "platform/kit/Application.h"
#include "platform/kit/Page.h"
#include "platform/runtime/RunLoop.h"
#include "platform/runtime/TaskCompletionSource.h"

namespace Kit {

Runtime::Task ModalNavigation::PushModalAsync(std::shared_ptr<Page> page) {
    if (!page) {
        throw Runtime::ArgumentNullException("Value cannot be null. (Parameter 'modal')");
    }
    // The page shown until now: the top of the stack, or the main page below an empty stack.
    const std::shared_ptr<Page> covered = stack_.empty() ? owner_.MainPage() : stack_.back();
    page->SetParent(&owner_);
    stack_.push_back(std::move(page));
    if (covered) {
        owner_.PageDisappearing.Invoke(*covered);
    }
    ModalStackChanged.Invoke(*this);
    // Completes the way an animated push does: once the loop has had a turn to show the page.
    Runtime::TaskCompletionSource<> shown;
    Runtime::RunLoop::Main().Post([shown]() mutable { shown.SetResult(); });
    return shown.Task();
}

}  // namespace Kit
