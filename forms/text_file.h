#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace forms {

// A sequential text file written one value a line, each line ended by CR LF.
class TextWriter {
 public:
  enum class Mode { Output, Append };

  TextWriter() = default;
  ~TextWriter() { close(); }
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  // Output empties an existing file or creates a missing one; Append writes on at its end.
  bool open(const std::filesystem::path& path, Mode mode);
  bool isOpen() const { return file_ != nullptr; }
  // False once anything failed since the file was opened.
  bool good() const { return file_ != nullptr && good_; }

  void writeLine(std::string_view text);
  // Hands what was written to the system; false when anything failed.
  bool flush();
  // Closes the file; false when anything failed since it was opened.
  bool close();

 private:
  std::FILE* file_ = nullptr;
  bool good_ = true;
};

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
