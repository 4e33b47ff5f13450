#pragma once
// The live link that a Binding makes between one target property and its source: it carries
// values in the binding's direction and watches whichever side it must follow. Like the binding,
// it does not keep a bindable source alive; once that source has gone it carries nothing.

#include <memory>
#include <optional>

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
    // The bindable source, kept alive by the result; null when there is none or it has gone.
    std::shared_ptr<BindableObject> BindableSource() const;
    // The value the source offers the target; nothing once a bindable source has gone.
    std::optional<Runtime::Object> ReadSource() const;

    BindableObject& target_;
    const BindableProperty& property_;
    std::shared_ptr<Binding> binding_;
    BindingMode mode_;
    // The source: the target itself, a bindable object, or any other value.
    bool sourceIsTarget_ = false;
    std::weak_ptr<BindableObject> source_;
    Runtime::Object sourceValue_;
    const BindableProperty* sourceProperty_ = nullptr;
    bool active_ = false;
    // Set while a transfer runs, so that the change it causes does not travel back.
    bool updating_ = false;
};

}  // namespace Kit
