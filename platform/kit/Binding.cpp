#include "platform/kit/Binding.h"

namespace Kit {

Binding::Binding(std::string path, BindingMode mode, std::shared_ptr<IValueConverter> converter,
                 Runtime::Object converterParameter, Runtime::Object source)
    : path_(std::move(path)),
      mode_(mode),
      converter_(std::move(converter)),
      converterParameter_(std::move(converterParameter)),
      source_(std::move(source)) {}

}  // namespace Kit
