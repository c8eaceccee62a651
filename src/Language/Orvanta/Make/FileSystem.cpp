/*
 * Wraps system calls and `std::filesystem` so that failures surface as a `FileError` carrying the
 * `errno` value, the path and the name of the operation. Reading loads a regular file whole, with
 * UTF-8 checking as a layer on top; writing replaces the file and then hands the open descriptor
 * to `writeAll`, which also serves descriptors opened elsewhere. The existence queries are the
 * exception: they swallow errors and answer false.
 */
#include "Language/Orvanta/Make/FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Support/Unicode.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

std::string_view kindOfError(int code) {
  switch (code) {
    case ENOENT:
    case ENXIO: return "does not exist";
    case EEXIST: return "already exists";
    case EACCES:
    case EPERM:
    case EROFS:
    case EFBIG: return "permission denied";
    case ENOTDIR:
    case EISDIR: return "inappropriate type";
    case ENOSPC:
    case EDQUOT:
    case ENOMEM:
    case EMFILE:
    case ENFILE: return "resource exhausted";
    case EBUSY:
    case ETXTBSY: return "resource busy";
    case EPIPE: return "resource vanished";
    case EBADF:
    case EILSEQ:
    case EINVAL:
    case ELOOP:
    case ENAMETOOLONG: return "invalid argument";
    case EIO: return "hardware fault";
    default: return "failed";
  }
}

void check(std::error_code error, std::string_view path, std::string_view operation) {
  if (error) throw FileError(path, operation, error.value());
}

// Gives the first byte of the first malformed sequence, which need not be the byte that breaks it:
// for `a`, 0xC3, `(` it is 0xC3. The text must be known to be malformed, since finding such a
// sequence is the loop's only exit.
uint8_t firstMalformedByte(std::string_view text) {
  while (true) {
    std::string_view rest = text;
    support::takeCodePoint(rest);
    if (!support::isValidUtf8(text.substr(0, text.size() - rest.size()))) return static_cast<uint8_t>(text.front());
    text = rest;
  }
}

}  // namespace

FileError::FileError(std::string_view path, std::string_view operation, int code, std::string_view reason)
    : std::runtime_error(fmt::format("{}: {}: {} ({})", path, operation, kindOfError(code),
                                     reason.empty() ? std::generic_category().message(code) : std::string(reason))),
      code_(code) {}

bool FileError::isDoesNotExist() const { return code_ == ENOENT || code_ == ENXIO; }

// The number is given up before the call, even if closing then fails, so the destructor cannot
// close it a second time and hit an unrelated file that has since been given the same number.
// Closing what is not open counts as success.
bool FileDescriptor::close() { return !isOpen() || ::close(std::exchange(number_, -1)) == 0; }

std::string joinPath(std::string_view directory, std::string_view name) { return fs::path(directory) / name; }

std::string currentDirectory() {
  std::error_code error;
  fs::path directory = fs::current_path(error);
  check(error, ".", "getCurrentDirectory");
  return directory;
}

bool pathExists(const std::string& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

bool isDirectory(const std::string& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

Timestamp modificationTime(const std::string& path) {
  struct stat status{};
  if (::stat(path.c_str(), &status) != 0) throw FileError(path, "getModificationTime", errno);
  return timestampOf(status.st_mtim);
}

std::string readFile(const std::string& path) {
  // A pipe would make the opening wait, and a device might never end.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat status{};
  if (!file.isOpen() || ::fstat(file.number(), &status) != 0) throw FileError(path, "openFile", errno);
  if (S_ISDIR(status.st_mode)) throw FileError(path, "openFile", EISDIR);
  if (!S_ISREG(status.st_mode)) throw FileError(path, "openFile", EINVAL, "not a regular file");

  // The spare byte lets the end be seen without growing: for 10 bytes the buffer has 11, the first
  // read can fill 10, and the next asks for 1 and gets 0. It also keeps the buffer from being
  // empty when the reported size is 0.
  std::string bytes(status.st_size + 1, '\0');
  size_t size = 0;
  while (ssize_t count = ::read(file.number(), bytes.data() + size, bytes.size() - size)) {
    if (count < 0) throw FileError(path, "readFile", errno);
    size += count;
    // A read into no space would return 0 and pass for the end of the file, so a full buffer grows
    // at once. The reported size is thus only a first guess, and a file that grows meanwhile is
    // still read to its end.
    if (size == bytes.size()) bytes.resize(2 * size);
  }
  bytes.resize(size);
  return bytes;
}

std::string readUtf8File(const std::string& path) {
  std::string text = readFile(path);
  if (support::isValidUtf8(text)) return text;
  throw FileError(path, "readFile", EILSEQ,
                  fmt::format("cannot decode byte '\\x{:02x}': not a valid UTF-8 stream", firstMalformedByte(text)));
}

void writeFile(const std::string& path, std::string_view bytes) {
  ::unlink(path.c_str());
  FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (!file.isOpen()) throw FileError(path, "openFile", errno);
  writeAll(file.number(), path, bytes);
  // Closed by hand because some systems report a failed write only at this point, and the
  // destructor would discard the result.
  if (!file.close()) throw FileError(path, "closeFile", errno);
}

void writeAll(int descriptor, std::string_view name, std::string_view bytes) {
  while (!bytes.empty()) {
    // A stream may have been left non-blocking by whoever handed it down.
    pollfd writable{descriptor, POLLOUT, 0};
    // A write may take only part: if 4 of 10 bytes go, the next round offers the other 6. When the
    // descriptor is full, `poll` waits without a time limit and the write is tried again.
    if (ssize_t count = ::write(descriptor, bytes.data(), bytes.size()); count >= 0)
      bytes.remove_prefix(count);
    else if (errno != EAGAIN || ::poll(&writable, 1, -1) < 0)
      throw FileError(name, "writeFile", errno);
  }
}

std::vector<std::string> listDirectory(const std::string& path) {
  std::vector<std::string> names;
  std::error_code error;
  // Both the constructor and `increment` report through `error` instead of throwing, and the check
  // after the loop turns a failure at either point into a `FileError`, so a partial list is never
  // returned.
  for (fs::directory_iterator entry(path, error); !error && entry != end(entry); entry.increment(error))
    names.push_back(entry->path().filename());
  check(error, path, "getDirectoryContents");
  std::ranges::sort(names);
  return names;
}

void createDirectory(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) != 0) throw FileError(path, "createDirectory", errno);
}

void createParentDirectories(const std::string& path) {
  fs::path parent = fs::path(path).parent_path();
  std::error_code error;
  // A bare file name has no parent, which leaves `error` clear and nothing to create. Directories
  // that exist already are no error either.
  if (!parent.empty()) fs::create_directories(parent, error);
  check(error, parent.native(), "createDirectory");
}

void removeDirectoryRecursive(const std::string& path) {
  // `remove_all` would delete a plain file without complaint, so that case is refused first. A
  // missing path passes this test, and `remove_all` does not treat it as an error.
  if (pathExists(path) && !isDirectory(path)) throw FileError(path, "removeDirectoryRecursive", ENOTDIR);
  std::error_code error;
  fs::remove_all(path, error);
  check(error, path, "removeDirectoryRecursive");
}

}  // namespace orvanta
