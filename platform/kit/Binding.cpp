/*
 * Holds a binding's settings; SetSource splits the source into a weak reference for a bindable
 * object and a held object for anything else, and Source prefers the bindable one while it lives.
 */
#include "platform/kit/Binding.h"

#include "platform/kit/BindableObject.h"

namespace Kit {

Binding::Binding(std::string path, BindingMode mode, std::shared_ptr<IValueConverter> converter,
                 Runtime::Object converterParameter, Runtime::Object source)
    : path_(std::move(path)),
      mode_(mode),
      converter_(std::move(converter)),
      converterParameter_(std::move(converterParameter)) {
    SetSource(std::move(source));
}

Runtime::Object Binding::Source() const {
    if (auto bindable = bindableSource_.lock()) {
        return bindable;
    }
    return source_;
}

void Binding::SetSource(Runtime::Object source) {
    if (source.Is<BindableObject>()) {
        bindableSource_ = std::move(source).As<BindableObject>();
        // Clearing the other field means only one of the two ever holds a source.
        source_ = nullptr;
    } else {
        bindableSource_.reset();
        source_ = std::move(source);
    }
}

}  // namespace Kit
