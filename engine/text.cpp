/*
 * Holds the player's language and the art's English texts, and looks texts up in them from any
 * thread. Each setter appends a new entry to a deque under the lock and then points an atomic at
 * it; the readers load that pointer and take no lock. No entry is removed, so the views and
 * pointers handed out outlive a change of language. Catalogue::parse builds the translations from
 * the bytes of a .mo file, checking each offset before it reads.
 */
#include "engine/text.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <deque>
#include <mutex>
#include <sstream>

namespace engine {
namespace {

struct Language {
  std::string code;
  std::optional<Catalogue> catalogue;
};

// Every language used in this run, kept so that a text translated on another thread stays
// valid after a change; there are only ever a few.
std::mutex languages_lock;
// A deque, because appending to it leaves the existing entries where they are; a vector could move
// them from under a reader.
std::deque<Language> languages{Language{"en", std::nullopt}};
std::atomic<const Language*> current{&languages.front()};

// The art's texts, kept as languages are: rasterising threads may read them.
std::deque<NameMap<std::string>> art_tables{NameMap<std::string>{}};
std::atomic<const NameMap<std::string>*> art_texts{&art_tables.front()};

// The .mo file's numbers are in the byte order of the machine that wrote it, which its
// magic number tells.
struct MoReader {
  std::string_view bytes;
  bool swapped = false;

  std::optional<std::uint32_t> word(std::size_t at) const {
    // The size is compared by subtraction after the first test, so a huge position cannot wrap
    // round and pass.
    if (at > bytes.size() || bytes.size() - at < 4) return std::nullopt;
    std::uint32_t w;
    std::memcpy(&w, bytes.data() + at, 4);
    return swapped ? __builtin_bswap32(w) : w;
  }
  // The string that the (length, offset) pair at `at` points to.
  std::optional<std::string_view> string(std::size_t at) const {
    const auto length = word(at), offset = word(at + 4);
    if (!length || !offset || *offset > bytes.size() || bytes.size() - *offset < *length)
      return std::nullopt;
    return bytes.substr(*offset, *length);
  }
};

constexpr std::uint32_t kMoMagic = 0x950412de;

}  // namespace

std::optional<Catalogue> Catalogue::parse(std::string_view mo) {
  MoReader reader{mo};
  const auto magic = reader.word(0);
  if (!magic) return std::nullopt;
  // A file from a machine of the other byte order shows its magic number reversed, so it is read
  // once more with swapping on.
  if (*magic != kMoMagic) {
    reader.swapped = true;
    if (reader.word(0) != kMoMagic) return std::nullopt;
  }
  const auto count = reader.word(8), originals = reader.word(12), translations = reader.word(16);
  if (!count || !originals || !translations) return std::nullopt;
  Catalogue catalogue;
  for (std::uint32_t i = 0; i < *count; ++i) {
    // Each table holds 8-byte pairs: with the table at 28, entry 2 is at 28 + 16 = 44. The index
    // is widened first, so the product cannot wrap at 32 bits. One bad entry rejects the whole
    // catalogue.
    const auto english = reader.string(*originals + 8 * std::size_t{i});
    const auto translated = reader.string(*translations + 8 * std::size_t{i});
    if (!english || !translated) return std::nullopt;
    if (english->empty() || translated->empty()) continue;  // the header; untranslated
    // The entries own copies of both texts, so the file's bytes may go once parse returns.
    catalogue.entries_.emplace(*english, *translated);
  }
  return catalogue;
}

const std::string* Catalogue::find(std::string_view english) const {
  const auto it = entries_.find(english);
  return it == entries_.end() ? nullptr : &it->second;
}

// The views point into the catalogue's own keys and are valid only as long as it is.
std::vector<std::string_view> Catalogue::ids() const {
  std::vector<std::string_view> ids;
  for (const auto& [english, translated] : entries_) ids.push_back(english);
  return ids;
}

void use_language(std::string code, std::optional<Catalogue> catalogue) {
  std::lock_guard lock(languages_lock);
  languages.push_back(Language{std::move(code), std::move(catalogue)});
  current = &languages.back();
}

std::string language() { return current.load()->code; }

std::string_view tr(std::string_view english) {
  // Loaded once, so the test and the lookup see the same language even if another thread changes
  // it in between. Where nothing is found the result is the argument itself, whose text must then
  // outlive it.
  const Language& now = *current.load();
  if (!now.catalogue) return english;
  const std::string* translated = now.catalogue->find(english);
  return translated ? std::string_view(*translated) : english;
}

std::string_view tr(std::string_view english, std::string_view context) {
  const Language& now = *current.load();
  if (!now.catalogue) return english;
  std::string key;
  key.reserve(context.size() + 1 + english.size());
  key.append(context).append(1, '\x04').append(english);
  // The view returned points into the catalogue, not into the local key. A miss does not retry
  // without the context.
  const std::string* translated = now.catalogue->find(key);
  return translated ? std::string_view(*translated) : english;
}

std::string fill(std::string_view pattern, std::string_view name, std::string_view value) {
  const std::string key = "{" + std::string(name) + "}";
  std::string out(pattern);
  for (auto at = out.find(key); at != std::string::npos; at = out.find(key, at + value.size()))
    out.replace(at, key.size(), value);
  return out;
}

void use_art_texts(std::string_view tsv) {
  NameMap<std::string> table;
  std::istringstream lines{std::string(tsv)};
  std::string line;
  while (std::getline(lines, line)) {
    const auto tab = line.find('\t');
    if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
    table[line.substr(0, tab)] = line.substr(tab + 1);
  }
  std::lock_guard lock(languages_lock);
  // Loading the same texts again keeps the table in use, so the deque grows only when something
  // has changed.
  if (table == *art_texts.load()) return;
  art_tables.push_back(std::move(table));
  art_texts = &art_tables.back();
}

const std::string* art_text(std::string_view id) {
  const NameMap<std::string>& table = *art_texts.load();
  const auto it = table.find(id);
  return it == table.end() ? nullptr : &it->second;
}

}  // namespace engine
