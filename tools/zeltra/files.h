// The files the zeltra command reads and writes, named in UTF-8, with the
// system's reason in Portuguese when one cannot be used.
#pragma once

#include <filesystem>
#include <fstream>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace zeltra::tool {

// A failed read of an input, with its reason (Portuguese).
struct InputError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The path of a UTF-8 file name.
std::filesystem::path fsPath(std::string_view utf8Path);

// The system's reason in Portuguese for the common cases, else as the system words it.
std::string reasonText(const std::error_code& error);

// Opens a regular file for reading in binary mode, its read errors raised as
// exceptions; false with the reason (missing, a folder, no right).
bool openInput(std::ifstream& file, std::string_view utf8Path, std::string& reason);

// The same for a file that must be a regular file (a register file to check,
// a key): a device, a pipe or a socket is refused with that reason before it
// is opened, so that nothing waits on it or reads it without end.
bool openRegularFile(std::ifstream& file, std::string_view utf8Path, std::string& reason);

// Every byte of the stream; false with the reason when a read fails.
bool readAll(std::istream& in, std::string& bytes, std::string& reason);

// Makes the folder when it is missing and creates and removes an empty file
// in it, so that a folder nobody can create files in is found before anything
// is written; false with the reason.
bool prepareOutputFolder(std::string_view utf8Path, std::string& reason);

// A text for the terminal in UTF-8: control characters (C0, DEL and C1)
// written as \xNN, so nothing read from a file can drive the terminal, and
// every byte that is no part of a UTF-8 sequence read as the Windows-1252
// character it is (a path from an older system), \xNN when it is none.
std::string printable(std::string_view utf8);

}  // namespace zeltra::tool
