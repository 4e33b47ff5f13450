#pragma once

namespace Kit {

// Which way a binding carries values. Default means the target property's default mode.
enum class BindingMode { Default, TwoWay, OneWay, OneWayToSource, OneTime };

}  // namespace Kit
