/*
 * Adds one handler to the PropertyChanged event of every element reachable through logical
 * children from the watched page. It adds another to the CollectionChanged event of each list
 * view's items source, and both handlers call onChange_. Subscriptions are recorded as weak
 * pointers, so Unsubscribe can detach from whatever still exists without keeping anything alive.
 * Watch and the destructor both unsubscribe first.
 */
#include "frontend/ScreenWatcher.h"

#include "platform/kit/ListView.h"

namespace Frontend {
namespace {

using PropertyHandler = Runtime::Delegate<Kit::BindableObject&, const Kit::BindableProperty&>;
using CollectionHandler = Runtime::Delegate<Kit::ObservableCollection&>;

}  // namespace

ScreenWatcher::ScreenWatcher(std::function<void()> onChange) : onChange_(std::move(onChange)) {}

ScreenWatcher::~ScreenWatcher() {
    Unsubscribe();
}

void ScreenWatcher::Watch(const std::shared_ptr<Kit::Element>& page) {
    Unsubscribe();
    if (page) {
        Subscribe(page);
    }
}

void ScreenWatcher::Subscribe(const std::shared_ptr<Kit::Element>& element) {
    // The subscriptions follow the tree as it is at Watch time. Elements or items sources added
    // later are not watched until Watch is called again.
    element->PropertyChanged.Add(PropertyHandler::Bind<&ScreenWatcher::OnPropertyChanged>(this));
    elements_.push_back(element);
    if (const auto* list = dynamic_cast<const Kit::ListView*>(element.get())) {
        if (auto items = list->ItemsSource()) {
            items->CollectionChanged.Add(
                CollectionHandler::Bind<&ScreenWatcher::OnCollectionChanged>(this));
            collections_.push_back(items);
        }
    }
    for (const auto& child : element->LogicalChildren()) {
        if (child) {
            Subscribe(child);
        }
    }
}

void ScreenWatcher::Unsubscribe() {
    for (const auto& weak : elements_) {
        // Objects already destroyed fail lock and are skipped.
        if (const auto element = weak.lock()) {
            element->PropertyChanged.Remove(
                PropertyHandler::Bind<&ScreenWatcher::OnPropertyChanged>(this));
        }
    }
    for (const auto& weak : collections_) {
        if (const auto items = weak.lock()) {
            items->CollectionChanged.Remove(
                CollectionHandler::Bind<&ScreenWatcher::OnCollectionChanged>(this));
        }
    }
    elements_.clear();
    collections_.clear();
}

void ScreenWatcher::OnPropertyChanged(Kit::BindableObject&, const Kit::BindableProperty&) {
    onChange_();
}

void ScreenWatcher::OnCollectionChanged(Kit::ObservableCollection&) {
    onChange_();
}

}  // namespace Frontend
