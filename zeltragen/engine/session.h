// A register-file generation session: the state behind Inicia_ZELTRA,
// Finaliza_ZELTRA, Trata_ZELTRA and every record writer. The exports bind one
// process-wide instance; tests may make their own.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fields.h"
#include "engine/record_layout.h"
#include "engine/record_types.h"
#include "platform/platform.h"

namespace zg {

// Where notices go: a caller's function, or the platform's notice when unset.
struct NoticeSink {
  void (*function)(const char* text, void* context) = nullptr;
  void* context = nullptr;
};

class Session {
 public:
  // -1 when a session is already open, else 0 (also when a directory is missing).
  std::int32_t start(std::string_view outputDirectory, std::string_view inputDirectory);
  void finish();

  // The gate of every writer: false, after the "-0" notice, without a session.
  bool isOpen();
  bool openQuietly() const { return open_; }

  // Runs the record-writer steps for one record: 0 accepted, -1 rejected or no session.
  std::int32_t writeRecord(const RecordLayout& layout, std::span<const std::string_view> arguments);

  // Appends a finished line to the register file (and the record's account to
  // the error file when it has observations).
  void trata(std::string_view line);
  // Writes the account of a rejected record (or the session notices).
  void flushRecordLog();
  void writeStatistics();

  void setNoticeSink(NoticeSink sink) { notices_ = sink; }
  void notify(std::string_view cp1252Text) const;

  const RecordTypeTable& recordTypes() const { return table_; }
  RecordTypeTable& recordTypes() { return table_; }
  RecordLists& lists() { return lists_; }
  const std::string& registerFilePath() const { return registerPath_; }
  const std::string& errorFilePath() const { return errorPath_; }
  const std::string& logFilePath() const { return logPath_; }

 private:
  void append(const std::string& path, std::string_view bytes) const;

  bool open_ = false;
  std::string registerPath_, errorPath_, logPath_;
  RecordLists lists_;
  RecordTypeTable table_;
  NoticeSink notices_;
  platform::RegionalSettings regional_;
  // Buffers of the record being written, reused from record to record.
  std::vector<std::string_view> rawViews_;  // each field's text before formatting (a date already converted)
  std::vector<std::string> raws_;           // the texts of the computed counts and converted dates
  std::vector<std::string> values_;         // each field formatted to its width
  std::string line_;                        // the register-file line
  std::string block_;                       // bytes of the next file write
};

// The one session of the process, behind the exported functions.
Session& processSession();

}  // namespace zg
