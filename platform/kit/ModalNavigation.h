#pragma once
// The application's navigation, shared by all of its pages.

#include "platform/kit/INavigation.h"

namespace Kit {

class Application;

class ModalNavigation : public INavigation {
public:
    // Pushed pages get owner as their parent, and owner announces the page that a push covers.
    explicit ModalNavigation(Application& owner) : owner_(owner) {}

    Runtime::Task PushModalAsync(std::shared_ptr<Page> page) override;
    const std::vector<std::shared_ptr<Page>>& ModalStack() const override { return stack_; }

private:
    Application& owner_;
    std::vector<std::shared_ptr<Page>> stack_;
};

}  // namespace Kit
