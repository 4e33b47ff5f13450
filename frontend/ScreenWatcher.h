// Tells the interactive driver when the page on show changes, so it can draw it again: any
// property of the page or of an element in it, and the rows of its lists.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/kit/Element.h"
#include "platform/kit/ObservableCollection.h"

namespace Frontend {

class ScreenWatcher {
public:
    // onChange runs on the main thread, inside the change, once per change.
    explicit ScreenWatcher(std::function<void()> onChange);
    ~ScreenWatcher();
    ScreenWatcher(const ScreenWatcher&) = delete;
    ScreenWatcher& operator=(const ScreenWatcher&) = delete;

    // Watches page and the elements now in it, instead of what was watched before; nullptr
    // watches nothing.
    void Watch(const std::shared_ptr<Kit::Element>& page);

private:
    void Subscribe(const std::shared_ptr<Kit::Element>& element);
    void Unsubscribe();
    void OnPropertyChanged(Kit::BindableObject& sender, const Kit::BindableProperty& property);
    void OnCollectionChanged(Kit::ObservableCollection& sender);

    std::function<void()> onChange_;
    std::vector<std::weak_ptr<Kit::Element>> elements_;
    std::vector<std::weak_ptr<Kit::ObservableCollection>> collections_;
};

}  // namespace Frontend
