#pragma once

#include <absl/functional/function_ref.h>

namespace support {

/// A borrowed callback. It is for parameters: it does not keep its callable alive.
using absl::FunctionRef;

}  // namespace support
