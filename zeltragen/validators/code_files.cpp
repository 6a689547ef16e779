/*
 * Reads the code table files into sorted sets of packed codes and answers the validators' lookups
 * against them. CodeTables keeps one Held slot per entry of kCodeTableFiles. A lookup takes the
 * path the caller set, or the default file beside the module, and calls refresh, which reads the
 * file again only when the path or its stamp differs from the last load; the CodeSet then answers.
 * A non-empty path given to set is read at once, so a path that cannot be read is refused before
 * it replaces the setting. processCodeTables returns one instance shared by the whole process.
 */
#include "validators/code_files.h"

#include <algorithm>
#include <cstring>

#include "engine/fields.h"

namespace zg {

namespace {

constexpr std::size_t kMaxCodeWidth = 8;
static_assert(std::ranges::all_of(kCodeTableFiles,
                                  [](const CodeTableFile& t) { return t.codeWidth <= kMaxCodeWidth; }));

// A code of up to eight characters as one number: its bytes from the top,
// zeros after them. A code with a NUL inside could be taken for a shorter
// one, but no value holds a NUL (a text ends at its first).
bool pack(std::string_view code, std::uint64_t& packed) {
  // load skips a code refused here, and contains never finds it.
  if (code.size() > kMaxCodeWidth || code.find('\0') != std::string_view::npos) return false;
  packed = 0;
  // One byte is shifted in per step, with zeros padding to eight, so "12" packs as
  // 0x3132000000000000.
  for (std::size_t i = 0; i < kMaxCodeWidth; ++i)
    packed = (packed << 8) | (i < code.size() ? static_cast<unsigned char>(code[i]) : 0u);
  return true;
}

}  // namespace

void CodeSet::load(std::string_view bytes, const CodeTableFile& table) {
  codes_.clear();
  const std::size_t heading = bytes.find('\n');
  if (heading == std::string_view::npos) return;
  bytes.remove_prefix(heading + 1);
  while (!bytes.empty()) {
    const std::size_t newline = bytes.find('\n');
    std::string_view line = bytes.substr(0, newline);
    bytes.remove_prefix(newline == std::string_view::npos ? bytes.size() : newline + 1);
    std::string_view code = line;
    // A line longer than the width is cut there, and its CR goes with the rest; only a line no
    // longer than the width needs its CR removed.
    if (code.size() > table.codeWidth)
      code = code.substr(0, table.codeWidth);
    else if (!code.empty() && code.back() == '\r')
      code.remove_suffix(1);
    if (table.trimmed) code = trimControls(code);
    std::uint64_t packed = 0;
    if (pack(code, packed)) codes_.push_back(packed);
  }
  // Sorted and deduplicated so that contains can binary-search.
  std::sort(codes_.begin(), codes_.end());
  codes_.erase(std::unique(codes_.begin(), codes_.end()), codes_.end());
}

bool CodeSet::contains(std::string_view code) const {
  std::uint64_t packed = 0;
  return pack(code, packed) && std::binary_search(codes_.begin(), codes_.end(), packed);
}

bool CodeTables::set(std::string_view kind, std::string_view path) {
  for (std::size_t i = 0; i < std::size(kCodeTableFiles); ++i) {
    if (kCodeTableFiles[i].kind != kind) continue;
    Held candidate;
    candidate.path = path;
    // An empty path is not read here; the default file is loaded by the next lookup.
    if (!path.empty() && refresh(candidate, kCodeTableFiles[i], candidate.path) != Lookup::Found) return false;
    held_[i] = std::move(candidate);
    return true;
  }
  return false;
}

std::string CodeTables::path(CodeTable table) const {
  const auto index = static_cast<std::size_t>(table);
  if (!held_[index].path.empty()) return held_[index].path;
  return platform::joinPath(platform::moduleFolder(), kCodeTableFiles[index].fileName);
}

Lookup CodeTables::refresh(Held& held, const CodeTableFile& table, const std::string& path) {
  platform::FileStamp stamp;
  if (held.loaded && held.loadedFrom == path && platform::regularFileStamp(path, stamp) && stamp == held.stamp)
    return Lookup::Found;
  // Cleared before the read, so a failed read leaves the table unloaded and the next lookup tries
  // the file again.
  held.loaded = false;
  std::string bytes;
  switch (platform::readRegularFile(path, kMaxCodeTableBytes, bytes, stamp)) {
    case platform::ReadResult::Read:
      break;
    case platform::ReadResult::Unreadable:
      return Lookup::Unreadable;
    case platform::ReadResult::TooLarge:
      return Lookup::TooLarge;
  }
  held.codes.load(bytes, table);
  held.loadedFrom = path;
  held.stamp = stamp;
  held.loaded = true;
  return Lookup::Found;
}

Lookup CodeTables::lookup(CodeTable table, std::string_view value) {
  const auto index = static_cast<std::size_t>(table);
  const Lookup read = refresh(held_[index], kCodeTableFiles[index], path(table));
  if (read != Lookup::Found) return read;
  const CodeSet& codes = held_[index].codes;
  if (codes.contains(value)) return Lookup::Found;
  // One trailing character is dropped and the rest is tried again: in the CFOP table, "51021"
  // misses and then matches as "5102".
  if (!value.empty() && codes.contains(value.substr(0, value.size() - 1))) return Lookup::Found;
  return Lookup::Absent;
}

CodeTables& processCodeTables() {
  static CodeTables tables;
  return tables;
}

}  // namespace zg
