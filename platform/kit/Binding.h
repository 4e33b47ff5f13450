#pragma once
// A description of a binding: where its source is, which property of the source it follows, the
// direction in which values travel and the converter they pass through. One description may be
// set on several targets; each gets its own link.
//
// A binding does not keep a bindable source alive: the source is often the target itself or an
// element that owns the target, and holding it would make a cycle that is never freed. Once such a
// source has gone, the binding does nothing. Any other source (a text, a number, a RelativeSource,
// an object that carries no bindings) is kept.

#include <memory>
#include <string>
#include <utility>

#include "platform/kit/BindingMode.h"
#include "platform/kit/IValueConverter.h"
#include "platform/runtime/Object.h"

namespace Kit {

class BindableObject;

class Binding : public Runtime::ObjectBase {
    TB_OBJECT(Binding, Runtime::ObjectBase, "Binding")

public:
    Binding() = default;
    explicit Binding(std::string path, BindingMode mode = BindingMode::Default,
                     std::shared_ptr<IValueConverter> converter = nullptr,
                     Runtime::Object converterParameter = {}, Runtime::Object source = {});

    // The source's bindable property by name; empty or "." for the source itself.
    const std::string& Path() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }
    BindingMode Mode() const { return mode_; }
    void SetMode(BindingMode mode) { mode_ = mode; }
    const std::shared_ptr<IValueConverter>& Converter() const { return converter_; }
    void SetConverter(std::shared_ptr<IValueConverter> converter) {
        converter_ = std::move(converter);
    }
    const Runtime::Object& ConverterParameter() const { return converterParameter_; }
    void SetConverterParameter(Runtime::Object parameter) {
        converterParameter_ = std::move(parameter);
    }
    // An object held by reference, a value, or a RelativeSource; null when there is none or a
    // bindable source has gone. A binding without a source does nothing.
    Runtime::Object Source() const;
    void SetSource(Runtime::Object source);

private:
    std::string path_;
    BindingMode mode_ = BindingMode::Default;
    std::shared_ptr<IValueConverter> converter_;
    Runtime::Object converterParameter_;
    Runtime::Object source_;  // any source but a bindable object
    std::weak_ptr<BindableObject> bindableSource_;
};

}  // namespace Kit
