#include "platform/kit/BindingExpression.h"

#include <fmt/format.h>

#include "platform/kit/BindableObject.h"
#include "platform/kit/RelativeSource.h"
#include "platform/runtime/CultureInfo.h"

namespace Kit {
namespace {

bool IsSelfPath(const std::string& path) {
    return path.empty() || path == ".";
}

// A value that is to land in a text property arrives as its text form, as the platform's
// bindings convert it.
Runtime::Object ToType(Runtime::Object value, const Runtime::Type& type) {
    if (&type == &Runtime::TypeOf<std::string>() && !value.IsNull() && !value.Is<std::string>()) {
        return value.ToString();
    }
    return value;
}

class UpdatingScope {
public:
    explicit UpdatingScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~UpdatingScope() { flag_ = false; }
    UpdatingScope(const UpdatingScope&) = delete;
    UpdatingScope& operator=(const UpdatingScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

BindingExpression::BindingExpression(BindableObject& target, const BindableProperty& property,
                                     std::shared_ptr<Binding> binding)
    : target_(target), property_(property), binding_(std::move(binding)) {
    mode_ = binding_->Mode() == BindingMode::Default ? property_.DefaultBindingMode()
                                                     : binding_->Mode();
    if (property_.IsReadOnly() && mode_ != BindingMode::OneWayToSource) {
        throw Runtime::InvalidOperationException(
            fmt::format("The BindableProperty \"{}\" is readonly and cannot be the target of a "
                        "binding that writes it.",
                        property_.PropertyName()));
    }
    const Runtime::Object& source = binding_->Source();
    if (source.Is<RelativeSource>()) {
        source_ = &target_;
    } else if (!source.IsNull()) {
        sourceValue_ = source;
        if (source.Is<BindableObject>()) {
            source_ = source.As<BindableObject>().get();
        }
    } else {
        return;
    }
    active_ = true;
    if (IsSelfPath(binding_->Path())) {
        return;
    }
    const Runtime::Type& sourceType = source_ != nullptr ? source_->GetType() : source.GetType();
    sourceProperty_ =
        source_ != nullptr ? BindableProperty::Find(sourceType, binding_->Path()) : nullptr;
    if (sourceProperty_ == nullptr) {
        throw Runtime::ArgumentException(fmt::format("No bindable property \"{}\" on type {}.",
                                                     binding_->Path(), sourceType.Name()));
    }
    if (Watches()) {
        source_->PropertyChanged.Add(
            Runtime::Delegate<BindableObject&, const BindableProperty&>::Bind<
                &BindingExpression::OnSourceChanged>(this));
    }
}

BindingExpression::~BindingExpression() {
    if (sourceProperty_ != nullptr && Watches()) {
        source_->PropertyChanged.Remove(
            Runtime::Delegate<BindableObject&, const BindableProperty&>::Bind<
                &BindingExpression::OnSourceChanged>(this));
    }
}

bool BindingExpression::Watches() const {
    return mode_ == BindingMode::OneWay || mode_ == BindingMode::TwoWay;
}

void BindingExpression::Apply() {
    if (!active_) {
        return;
    }
    if (mode_ == BindingMode::OneWayToSource) {
        UpdateSource();
    } else {
        UpdateTarget();
    }
}

void BindingExpression::OnTargetChanged() {
    if (mode_ == BindingMode::OneWayToSource || mode_ == BindingMode::TwoWay) {
        UpdateSource();
    }
}

void BindingExpression::OnSourceChanged(BindableObject&, const BindableProperty& property) {
    if (&property == sourceProperty_) {
        UpdateTarget();
    }
}

void BindingExpression::UpdateTarget() {
    if (updating_) {
        return;
    }
    UpdatingScope scope(updating_);
    Runtime::Object value;
    if (sourceProperty_ != nullptr) {
        value = source_->GetValue(*sourceProperty_);
    } else {
        value = source_ == &target_ ? target_.AsObject() : sourceValue_;
    }
    if (const auto& converter = binding_->Converter()) {
        value = converter->Convert(value, property_.ReturnType(), binding_->ConverterParameter(),
                                   Runtime::CultureInfo::CurrentCulture());
    }
    target_.SetValue(property_, ToType(std::move(value), property_.ReturnType()));
}

void BindingExpression::UpdateSource() {
    if (updating_ || sourceProperty_ == nullptr) {
        return;
    }
    UpdatingScope scope(updating_);
    Runtime::Object value = target_.GetValue(property_);
    if (const auto& converter = binding_->Converter()) {
        value = converter->ConvertBack(value, sourceProperty_->ReturnType(),
                                       binding_->ConverterParameter(),
                                       Runtime::CultureInfo::CurrentCulture());
    }
    source_->SetValue(*sourceProperty_, ToType(std::move(value), sourceProperty_->ReturnType()));
}

}  // namespace Kit
