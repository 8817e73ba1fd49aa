#pragma once
#include <string_view>

namespace engine {

// The name of an entity type. Each is declared once, as a constant beside the type it names
// (`inline constexpr engine::TypeName kBlueChip{"blue_chip"};`), and code passes the constant:
// the constructor takes only compile-time text, so a name cannot be made up at a call site.
class TypeName {
 public:
  consteval explicit TypeName(const char* name) : name_(name) {}

  constexpr std::string_view name() const { return name_; }
  friend constexpr bool operator==(TypeName a, TypeName b) { return a.name_ == b.name_; }

 private:
  std::string_view name_;
};

}  // namespace engine
