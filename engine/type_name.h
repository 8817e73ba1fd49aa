#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

// The name of an entity type. Each is declared once, as a constant beside the type it names
// (`inline constexpr engine::TypeName kBlueChip{"blue_chip"};`), and code passes the constant:
// the constructor takes only compile-time text, so a name cannot be made up at a call site.
class TypeName {
 public:
  consteval explicit TypeName(const char* name) : name_(name), hash_(hash_of(name_)) {}

  constexpr std::string_view name() const { return name_; }
  // Worked out when the program is built, so looking a type up hashes nothing at run time.
  constexpr std::uint64_t hash() const { return hash_; }

  static constexpr std::uint64_t hash_of(std::string_view text) {
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
  }
  friend constexpr bool operator==(TypeName a, TypeName b) { return a.name_ == b.name_; }

 private:
  std::string_view name_;
  std::uint64_t hash_;
};

}  // namespace engine
