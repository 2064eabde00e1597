#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

#include "result/expected.h"

namespace form {

// The path that names standard input in the runner's file options.
inline constexpr std::string_view kStandardInputPath = "-";

// The most a lathe or form file may hold: more is no file a person wrote.
inline constexpr std::uintmax_t kMostFileBytes = 16 * 1024 * 1024;

// Which file a read saw, as the system tells it: the same identity, the same file unchanged.
struct FileIdentity {
    std::uintmax_t device = 0;
    std::uintmax_t inode = 0;
    std::uintmax_t size = 0;
    std::int64_t modifiedNanoseconds = 0; // st_mtim
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

struct FileRead {
    std::string content;
    FileIdentity identity; // of the descriptor the content was read from (fstat)
};

// Why a file was not read: a kind that is no file to read, or the system's errno.
struct ReadFailure {
    enum class Kind { System, Fifo, Device, Socket, Directory, TooLarge };
    Kind kind = Kind::System;
    int error = 0; // errno when kind is System
};

// The whole content of the regular file at `path`, never blocking: a FIFO, a device, a socket, a
// folder or a file larger than kMostFileBytes is refused at once, before anything is read from it.
result::Expected<FileRead, ReadFailure> readRegularFile(const std::string& path);

// The name of `path` in an error line: the path quoted whole, or "standard input" for "-".
std::string fileName(std::string_view path);

// Why the file was not read, in English: "it is a FIFO, not a file", the system's reason, ...;
// empty when the system gives none.
std::string failureReason(const ReadFailure& failure);

// One line naming the file and why it was not read: `cannot read "x": it is a FIFO, not a file`.
std::string describe(std::string_view path, const ReadFailure& failure);

// The whole content of the file at `path` as readRegularFile reads it, or of `standardInput` for
// "-" (the way to read a pipe), bytes as they are; either refused when larger than kMostFileBytes.
result::Expected<std::string, ReadFailure> readFileContent(std::string_view path,
                                                           std::istream& standardInput);

} // namespace form
