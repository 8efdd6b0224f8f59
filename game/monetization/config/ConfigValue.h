// One value of the build configuration: its text and typed readings of it.
#pragma once

#include <cstdint>
#include <string>

namespace Selkan::GameOps {

// A configuration text with typed getters; a getter whose text does not parse throws
// std::invalid_argument, so a build with a mistyped setting fails loudly where it is read.
class ConfigValue {
 public:
  // A value holding the given text.
  explicit ConfigValue(std::string text = {}) : _text(std::move(text)) {}

  // The raw text.
  const std::string& StringValue() const { return _text; }
  // "true" / "false" in any letter case.
  bool BooleanValue() const;
  // A signed 64-bit decimal integer.
  int64_t LongValue() const;
  // A decimal floating-point number.
  double DoubleValue() const;

 private:
  std::string _text;
};

}  // namespace Selkan::GameOps
