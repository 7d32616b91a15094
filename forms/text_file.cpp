#include "forms/text_file.h"

#include <fcntl.h>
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
  group_.append(text);
  group_.append("\r\n");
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
