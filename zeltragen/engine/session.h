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
#include "engine/files.h"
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
  // A session on the platform's files, or on the given ones, which must
  // outlive it.
  Session() : files_(&platformFileSystem()) {}
  explicit Session(FileSystem& files) : files_(&files) {}

  // The files every later call uses; tests swap them between calls.
  void setFileSystem(FileSystem& files) { files_ = &files; }

  // 0 when the session is open. -1, with no session opened, when one is
  // already open (silently), or after a notice when a directory is missing,
  // another session holds the output directory, or an earlier output file
  // cannot be deleted.
  std::int32_t start(std::string_view outputDirectory, std::string_view inputDirectory);
  void finish();

  // The gate of every writer: true with a session open; without one, posts
  // the "-0" notice and gives false.
  bool isOpenOrNotify();
  bool openQuietly() const { return open_; }

  // Runs the record-writer steps for one record: 0 accepted and its line
  // appended; -1 rejected, its line not appended (counted as rejected), or no session.
  std::int32_t writeRecord(const RecordLayout& layout, std::span<const std::string_view> arguments);

  // Appends a caller's own line to the register file. False when there is no
  // session or the line could not be appended.
  bool writeFreeLine(std::string_view line);
  // Writes the account of a rejected record (or the session notices).
  void flushRecordLog();
  void writeStatistics();

  void setNoticeSink(NoticeSink sink) { notices_ = sink; }
  void notify(std::string_view cp1252Text);
  // An exception left a call: posts the notice (the last line of the account
  // of a record call it interrupted), drops the half-built record and ends
  // that record call, so the next call starts clean.
  void notifyInternalError(std::string_view cp1252Text);

  // The account of the last record call (a record writer or writeFreeLine): the
  // bytes it wrote, or failed to write, to the error file, then a line for
  // each notice it gave (the line that could not be written, no session).
  // Empty for a record accepted without observations.
  const std::string& lastAccount() const { return account_; }

  const RecordTypeTable& recordTypes() const { return table_; }
  RecordTypeTable& recordTypes() { return table_; }
  RecordLists& lists() { return lists_; }
  const std::string& registerFilePath() const { return registerPath_; }
  const std::string& errorFilePath() const { return errorPath_; }
  const std::string& logFilePath() const { return logPath_; }

 private:
  // The record-writer steps, in order. They fill and read the buffers of the
  // record being written (rawViews_, raws_, values_) and the record lists.
  void formatFields(const RecordLayout& layout, std::span<const std::string_view> arguments);
  void testOrder(int row);  // the sequence-break observation
  void testSingleOccurrence(const RecordLayout& layout, int row);
  void runChecks(const RecordLayout& layout);
  void logFields(const RecordLayout& layout);  // the record's account, when it will be written
  // Counts the record in its row and writes it: the line of an accepted one,
  // the account of a rejected one. 0 when its line is in the register file.
  std::int32_t countAndWrite(const RecordLayout& layout, RecordTypeRow& counters);

  // Appends to one of the session's files; a failure posts the write-error notice.
  bool appendOrNotify(const std::string& path, std::string_view bytes);
  // Appends the line to the register file, and the record's account to the
  // error file when it has observations; false when the line failed.
  bool writeLine(std::string_view line);
  std::int32_t failStart(std::string_view notice);  // shows it, releases the folder and gives -1

  FileSystem* files_;
  bool open_ = false;
  bool recordCall_ = false;  // notices and error-file bytes go into account_
  std::string account_;
  platform::FolderLock folderLock_;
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
