#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace forms {

// A sequential text file written one value a line, each line ended by CR LF. The lines gather in
// memory and reach the file a group at a time, one group for each flush, and a group is added
// whole or not at all: a disk that fills up in the middle of one leaves the file as it ended
// before it.
class TextWriter {
 public:
  enum class Mode { Output, Append };

  TextWriter() = default;
  ~TextWriter() { close(); }
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  // Output empties an existing file or creates a missing one; Append writes on at its end.
  bool open(const std::filesystem::path& path, Mode mode);
  bool isOpen() const { return fd_ >= 0; }
  // False once anything failed since the file was opened.
  bool good() const { return fd_ >= 0 && good_; }

  // Adds a line to the group that the next flush writes.
  void writeLine(std::string_view text);
  // Hands the lines written since the last flush to the system as one group. When any part of it
  // cannot be written, the file is cut back to where it ended before the group, and nothing more
  // is written to it; false then and from then on.
  bool flush();
  // Flushes and closes the file; false when anything failed since it was opened.
  bool close();

 private:
  int fd_ = -1;
  std::string group_;
  bool good_ = true;
};

// Replaces a text file by these lines, each ended by CR LF, so that whatever happens, a power cut
// included, the file holds its old lines or all the new ones. A symbolic link stays a link, and
// its final target is what is replaced; a new file takes the old one's permissions. A file that
// the user closed to writing, or that is not a plain file, is left as it is. False, with the file
// as it was, when it cannot be replaced.
bool replaceTextFile(const std::filesystem::path& path, std::span<const std::string> lines);

// A sequential text file read one line at a time.
class TextReader {
 public:
  TextReader() = default;
  ~TextReader() { close(); }
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  bool open(const std::filesystem::path& path);
  bool isOpen() const { return file_ != nullptr; }
  // The next line without its line end (CR LF or LF); nothing at the end of the file.
  std::optional<std::string> readLine();
  void close();

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace forms
