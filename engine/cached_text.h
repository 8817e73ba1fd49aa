#pragma once
#include <optional>
#include <string>
#include <utility>

namespace engine {

// A text shown every frame but formatted from its value only when the value changes.
template <class Value>
class CachedText {
 public:
  template <class Format>
  const std::string& of(const Value& value, Format&& format) {
    if (value_ != value) {
      text_ = std::forward<Format>(format)(value);
      value_ = value;
    }
    return text_;
  }

 private:
  std::optional<Value> value_;
  std::string text_;
};

}  // namespace engine
