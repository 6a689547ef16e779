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

// What became of one record call.
enum class RecordStatus : std::uint8_t {
  Accepted,    // its line is in the register file
  Rejected,    // an error rejected it; its account is in the error file
  NotWritten,  // the checks accepted it, but its line could not be appended (counted as rejected)
  NoSession,   // no session was open: nothing but the "-0" notice
};

// The outcome of a record call as a program reads it: its status and its
// errors and observations, each with the text the error file gives it.
struct RecordOutcome {
  RecordStatus status = RecordStatus::NoSession;
  std::vector<RecordItem> errors;
  std::vector<RecordItem> observations;
  bool accepted() const { return status == RecordStatus::Accepted; }
};

class Session {
 public:
  // A session on the platform's files, or on the given ones, which must
  // outlive it.
  Session() : files_(&ownFiles_) {}
  explicit Session(FileSystem& files) : files_(&files) {}

  // The files the next start uses; tests swap them between sessions.
  void setFileSystem(FileSystem& files) { files_ = &files; }
  void usePlatformFiles() { files_ = &ownFiles_; }

  // 0 when the session is open. -1, with no session opened, when one is
  // already open (silently), or after a notice when a directory is missing
  // (an empty or blank name included), the output directory cannot take the
  // session's files (read-only, a path too long, a folder at a file's name),
  // another session holds it, or an earlier output file cannot be deleted.
  // The output directory is resolved here, once, and held until finish().
  std::int32_t start(std::string_view outputDirectory, std::string_view inputDirectory);
  void finish();

  // The gate of every writer: true with a session open; without one, posts
  // the "-0" notice and gives false.
  bool isOpenOrNotify();
  bool openQuietly() const { return open_; }

  // Runs the record-writer steps for one record and tells what became of it.
  // The exported writers answer 0 for Accepted and -1 for every other status.
  RecordOutcome writeRecord(const RecordLayout& layout, std::span<const std::string_view> arguments);

  // Appends a caller's own line to the register file. False when there is no
  // session, the line holds a line break (or the caller's text held a NUL,
  // heldNul) and would make several lines, or it could not be appended.
  bool writeFreeLine(std::string_view line, bool heldNul = false);
  // Writes the account of a rejected record (or the session notices).
  void flushRecordLog();
  void writeStatistics();

  void setNoticeSink(NoticeSink sink) { notices_ = sink; }
  // Shows the notice, or hands it to the caller's function. A notice given
  // while one is being shown (by a call the caller's function made) is
  // dropped, so notices never recurse.
  void notify(std::string_view cp1252Text);
  bool insideNotice() const { return insideNotice_; }
  // An exception left a call: posts the notice (the last line of the account
  // of a record call it interrupted), drops the half-built record and ends
  // that record call, so the next call starts clean.
  void notifyInternalError(std::string_view cp1252Text);

  // The account of the last record call (a record writer or writeFreeLine): the
  // bytes it wrote, or failed to write, to the error file, then a line for
  // each notice it gave (the line that could not be written, no session).
  // Empty for a record accepted without observations.
  std::string lastAccount() const { return account_ + accountNotices_; }

  // The writes to the session's files that failed since start() (each gave
  // the write-error notice), and the paths of the files they were for.
  std::size_t failedWriteCount() const { return failedWrites_; }
  std::vector<std::string> failedFiles() const;

  const RecordTypeTable& recordTypes() const { return table_; }
  RecordTypeTable& recordTypes() { return table_; }
  RecordLists& lists() { return lists_; }
  const std::string& registerFilePath() const { return register_.path; }
  const std::string& errorFilePath() const { return error_.path; }
  const std::string& logFilePath() const { return log_.path; }

 private:
  // The record-writer steps, in order. They fill and read the buffers of the
  // record being written (rawViews_, raws_, values_) and the record lists.
  void formatFields(const RecordLayout& layout, std::span<const std::string_view> arguments);
  void testOrder(int row);  // the sequence-break observation
  void testSingleOccurrence(const RecordLayout& layout, int row);
  void runChecks(const RecordLayout& layout);
  void logFields(const RecordLayout& layout);  // the record's account, when it will be written
  // Counts the record in its row and writes it: the line of an accepted one,
  // the account of a rejected one.
  RecordOutcome countAndWrite(const RecordLayout& layout, RecordTypeRow& counters);

  // One of the session's three files: its name in the held folder, its path
  // as the notices show it, and whether a write to it failed.
  struct OutputFile {
    std::string_view name;
    std::string path;
    bool failed = false;
  };
  // Appends to one of the session's files; a failure posts the write-error notice.
  bool appendOrNotify(OutputFile& file, std::string_view bytes);
  // Appends the line to the register file, and the record's account to the
  // error file when it has observations; false when the line failed.
  bool writeLine(std::string_view line);
  std::int32_t failStart(std::string_view notice);  // releases the folder, shows the notice and gives -1

  PlatformFileSystem ownFiles_;
  FileSystem* files_;
  bool open_ = false;
  bool recordCall_ = false;  // error-file bytes go into account_, notices into accountNotices_
  bool insideNotice_ = false;
  std::string account_, accountNotices_;
  std::size_t failedWrites_ = 0;
  OutputFile register_{"ZELTRA.txt", {}}, error_{"erro.txt", {}}, log_{"log.txt", {}};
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
