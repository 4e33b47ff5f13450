#pragma once
// The live link that a Binding makes between one target property and its source: it carries
// values in the binding's direction and watches whichever side it must follow.

#include <memory>

#include "platform/kit/BindableProperty.h"
#include "platform/kit/Binding.h"

namespace Kit {

class BindableObject;

class BindingExpression {
public:
    // Resolves the source and its property and starts watching. Throws InvalidOperationException
    // when the mode would write a read-only target and ArgumentException when the path names no
    // bindable property of the source.
    BindingExpression(BindableObject& target, const BindableProperty& property,
                      std::shared_ptr<Binding> binding);
    ~BindingExpression();
    BindingExpression(const BindingExpression&) = delete;
    BindingExpression& operator=(const BindingExpression&) = delete;

    const BindableProperty& TargetProperty() const { return property_; }
    // The first transfer: to the source for one-way-to-source, to the target otherwise.
    void Apply();
    // Called by the target after its property changed.
    void OnTargetChanged();

private:
    void OnSourceChanged(BindableObject& source, const BindableProperty& property);
    void UpdateTarget();
    void UpdateSource();
    bool Watches() const;

    BindableObject& target_;
    const BindableProperty& property_;
    std::shared_ptr<Binding> binding_;
    BindingMode mode_;
    Runtime::Object sourceValue_;  // the source object; null when the source is the target
    BindableObject* source_ = nullptr;
    const BindableProperty* sourceProperty_ = nullptr;
    bool active_ = false;
    // Set while a transfer runs, so that the change it causes does not travel back.
    bool updating_ = false;
};

}  // namespace Kit
