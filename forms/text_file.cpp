#include "forms/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace forms {

namespace {

// Writes all of `bytes`, a piece at a time as the system takes them.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

void appendLine(std::string& bytes, std::string_view text) {
  bytes.append(text);
  bytes.append("\r\n");
}

// Where a chain of symbolic links ends, each relative link counted from its own folder; nothing
// for a chain that loops or runs too deep. A link to nothing ends at the name it gives.
std::optional<std::filesystem::path> finalTarget(std::filesystem::path path) {
  for (int depth = 0; depth < 40; ++depth) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
      return errno == ENOENT ? std::optional(path) : std::nullopt;
    if (!S_ISLNK(status.st_mode)) return path;
    std::error_code error;
    const auto link = std::filesystem::read_symlink(path, error);
    if (error) return std::nullopt;
    path = path.parent_path() / link;  // a whole path replaces the folder
  }
  return std::nullopt;
}

// A rename lasts once the folder that holds the name is on the disk. By then the new file is in
// place, so a folder that cannot be synced does not undo the replace.
void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool TextWriter::open(const std::filesystem::path& path, Mode mode) {
  close();
  const int how = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == Mode::Output ? O_TRUNC : O_APPEND);
  fd_ = ::open(path.c_str(), how, 0666);
  good_ = fd_ >= 0;
  return good_;
}

void TextWriter::writeLine(std::string_view text) {
  if (fd_ < 0) good_ = false;
  if (!good_) return;
  appendLine(group_, text);
}

bool TextWriter::flush() {
  if (fd_ < 0) good_ = false;
  if (good_ && !group_.empty()) {
    // The group goes straight to the system, with no buffer of the library's between that could
    // hand a piece of it over later, after the cut.
    const off_t end = ::lseek(fd_, 0, SEEK_END);
    if (end < 0 || !writeAll(fd_, group_)) {
      good_ = false;
      if (end >= 0 && ::ftruncate(fd_, end) != 0) {
        // Nothing more to try: the file stays as the system left it.
      }
    }
  }
  group_.clear();
  return good();
}

bool TextWriter::close() {
  if (fd_ < 0) return false;
  flush();
  if (::close(fd_) != 0) good_ = false;
  fd_ = -1;
  return good_;
}

bool replaceTextFile(const std::filesystem::path& path, std::span<const std::string> lines) {
  const auto target = finalTarget(path);
  if (!target) return false;
  struct stat old {};
  const bool exists = ::lstat(target->c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return false;
  // Root may write a file whose write permissions are all off, but the user closed it on purpose.
  if (exists && (!S_ISREG(old.st_mode) || (old.st_mode & 0222) == 0 ||
                 ::access(target->c_str(), W_OK) != 0))
    return false;

  // Beside the target, so that the rename stays within one folder and one file system. One left
  // by a replace that was cut off is stale; anything else by that name makes the open fail.
  const std::filesystem::path fresh = target->string() + ".new";
  ::unlink(fresh.c_str());
  const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  std::string bytes;
  for (const auto& line : lines) appendLine(bytes, line);
  // On the disk before it takes the name: a power cut must not leave an empty file there.
  bool whole = (!exists || ::fchmod(fd, old.st_mode & 07777) == 0) && writeAll(fd, bytes) &&
               ::fsync(fd) == 0;
  whole = ::close(fd) == 0 && whole;
  if (!whole || ::rename(fresh.c_str(), target->c_str()) != 0) {
    ::unlink(fresh.c_str());
    return false;
  }
  syncFolder(target->parent_path());
  return true;
}

bool TextReader::open(const std::filesystem::path& path) {
  close();
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return false;
  file_ = std::fopen(path.c_str(), "rb");
  return file_ != nullptr;
}

std::optional<std::string> TextReader::readLine() {
  if (!file_) return std::nullopt;
  std::string line;
  int c = 0;
  bool any = false;
  while ((c = std::fgetc(file_)) != EOF) {
    any = true;
    if (c == '\n') break;
    line += static_cast<char>(c);
  }
  if (!any) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

void TextReader::close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

}  // namespace forms
