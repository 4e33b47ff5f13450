/*
 * Links one target property to a binding's source. The constructor settles the effective mode,
 * sorts the source into the target itself, a bindable object held weakly, or a plain value, looks
 * up the source property the path names, and subscribes to the source's PropertyChanged when the
 * mode carries values to the target. UpdateTarget and UpdateSource each move one value through the
 * converter, and a shared updating flag stops the write made by one from echoing back through the
 * other.
 */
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
    // Example: an integer 5 bound to a text property arrives as its ToString text; null and
    // strings pass through unchanged.
    if (&type == &Runtime::TypeOf<std::string>() && !value.IsNull() && !value.Is<std::string>()) {
        return value.ToString();
    }
    return value;
}

class UpdatingScope {
public:
    // The destructor clears the flag even when a converter or SetValue throws.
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
    // Example: a binding mode of Default on a property whose default mode is OneWay gives OneWay.
    mode_ = binding_->Mode() == BindingMode::Default ? property_.DefaultBindingMode()
                                                     : binding_->Mode();
    // A read-only target may only be read, so OneWayToSource is the only mode it allows.
    if (property_.IsReadOnly() && mode_ != BindingMode::OneWayToSource) {
        throw Runtime::InvalidOperationException(
            fmt::format("The BindableProperty \"{}\" is readonly and cannot be the target of a "
                        "binding that writes it.",
                        property_.PropertyName()));
    }
    const Runtime::Object source = binding_->Source();
    if (source.Is<RelativeSource>()) {
        sourceIsTarget_ = true;
    } else if (source.Is<BindableObject>()) {
        source_ = source.As<BindableObject>();
    } else if (!source.IsNull()) {
        sourceValue_ = source;
    } else {
        // With no source the expression stays inactive: Apply does nothing and no source property
        // is looked up.
        return;
    }
    active_ = true;
    // A self path makes the source object itself the value, with no property to find or watch.
    if (IsSelfPath(binding_->Path())) {
        return;
    }
    const auto bindable = BindableSource();
    const Runtime::Type& sourceType = bindable ? bindable->GetType() : source.GetType();
    // A plain value source with a path always throws here, since only bindable objects have
    // registered properties; a RelativeSource is looked up on the target's type.
    sourceProperty_ = bindable ? BindableProperty::Find(sourceType, binding_->Path()) : nullptr;
    if (sourceProperty_ == nullptr) {
        throw Runtime::ArgumentException(fmt::format("No bindable property \"{}\" on type {}.",
                                                     binding_->Path(), sourceType.Name()));
    }
    // Only OneWay and TwoWay watch the source; other modes read it at most once, in Apply.
    if (Watches()) {
        bindable->PropertyChanged.Add(
            Runtime::Delegate<BindableObject&, const BindableProperty&>::Bind<
                &BindingExpression::OnSourceChanged>(this));
    }
}

BindingExpression::~BindingExpression() {
    // Mirrors the subscription condition, so only a subscribed expression unsubscribes.
    if (sourceProperty_ == nullptr || !Watches()) {
        return;
    }
    // A source that has gone, or is going, takes its event and this subscription with it.
    if (const auto source = BindableSource()) {
        source->PropertyChanged.Remove(
            Runtime::Delegate<BindableObject&, const BindableProperty&>::Bind<
                &BindingExpression::OnSourceChanged>(this));
    }
}

std::shared_ptr<BindableObject> BindingExpression::BindableSource() const {
    if (sourceIsTarget_) {
        // Not owned: the target outlives its own bindings.
        return {std::shared_ptr<BindableObject>(), &target_};
    }
    return source_.lock();
}

std::optional<Runtime::Object> BindingExpression::ReadSource() const {
    // With a property, its value is read; without one, the whole source is the value, taken first
    // from the target, then a held value, then a live bindable source.
    if (sourceProperty_ != nullptr) {
        const auto source = BindableSource();
        if (!source) {
            return std::nullopt;
        }
        return source->GetValue(*sourceProperty_);
    }
    if (sourceIsTarget_) {
        return target_.AsObject();
    }
    if (!sourceValue_.IsNull()) {
        return sourceValue_;
    }
    if (auto source = source_.lock()) {
        return Runtime::Object(std::move(source));
    }
    // A source that has gone reads as nothing, so the target keeps its current value.
    return std::nullopt;
}

bool BindingExpression::Watches() const {
    return mode_ == BindingMode::OneWay || mode_ == BindingMode::TwoWay;
}

void BindingExpression::Apply() {
    if (!active_) {
        return;
    }
    // OneWayToSource starts by pushing the target's value out rather than reading the source.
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
    // The source raises PropertyChanged for each of its properties; only the followed one moves a
    // value.
    if (&property == sourceProperty_) {
        UpdateTarget();
    }
}

void BindingExpression::UpdateTarget() {
    // Trace: the target write below calls NotifyBinding, then OnTargetChanged, then UpdateSource,
    // which sees this flag set and returns.
    if (updating_) {
        return;
    }
    std::optional<Runtime::Object> read = ReadSource();
    if (!read) {
        return;
    }
    UpdatingScope scope(updating_);
    Runtime::Object value = *std::move(read);
    if (const auto& converter = binding_->Converter()) {
        value = converter->Convert(value, property_.ReturnType(), binding_->ConverterParameter(),
                                   Runtime::CultureInfo::CurrentCulture());
    }
    target_.SetValue(property_, ToType(std::move(value), property_.ReturnType()));
}

void BindingExpression::UpdateSource() {
    // Self-path bindings have no source property, so nothing is written back.
    const auto source = sourceProperty_ != nullptr ? BindableSource() : nullptr;
    if (updating_ || !source) {
        return;
    }
    // For TwoWay, the source write raises PropertyChanged into OnSourceChanged, whose UpdateTarget
    // returns on this flag.
    UpdatingScope scope(updating_);
    Runtime::Object value = target_.GetValue(property_);
    if (const auto& converter = binding_->Converter()) {
        value = converter->ConvertBack(value, sourceProperty_->ReturnType(),
                                       binding_->ConverterParameter(),
                                       Runtime::CultureInfo::CurrentCulture());
    }
    source->SetValue(*sourceProperty_, ToType(std::move(value), sourceProperty_->ReturnType()));
}

}  // namespace Kit
