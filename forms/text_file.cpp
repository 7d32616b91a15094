#include "forms/text_file.h"

namespace forms {

bool TextWriter::open(const std::filesystem::path& path, Mode mode) {
  close();
  file_ = std::fopen(path.c_str(), mode == Mode::Output ? "wb" : "ab");
  good_ = file_ != nullptr;
  return good_;
}

void TextWriter::writeLine(std::string_view text) {
  if (!file_) {
    good_ = false;
    return;
  }
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() ||
      std::fwrite("\r\n", 1, 2, file_) != 2)
    good_ = false;
}

bool TextWriter::flush() {
  if (!file_ || std::fflush(file_) != 0) good_ = false;
  return good();
}

bool TextWriter::close() {
  if (!file_) return false;
  const bool ok = std::fclose(file_) == 0 && good_;
  file_ = nullptr;
  return ok;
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
