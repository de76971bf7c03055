#include "base/path_text.h"

namespace sundrel {

namespace {

char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  }
  return true;
}

// Windows opens a device for these names with any extension, and also when blanks follow the
// name ("NUL .bmp"). COM and LPT take a digit, or a superscript one, two or three.
bool IsDeviceName(std::string_view name) {
  std::string_view base = name.substr(0, name.find('.'));
  while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
  for (const char* device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"}) {
    if (SameNoCase(base, device)) return true;
  }
  if (base.size() < 4 || !(SameNoCase(base.substr(0, 3), "COM") || SameNoCase(base.substr(0, 3), "LPT"))) return false;
  const std::string_view number = base.substr(3);
  const bool digit = number.size() == 1 && number[0] >= '0' && number[0] <= '9';
  const bool superscript = number.size() <= 2 && static_cast<unsigned char>(number[0]) >= 0x80;
  return digit || superscript;
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name.back() == ' ' || name.back() == '.') return false;
  for (const char c : name) {
    if (static_cast<unsigned char>(c) < 32 || std::string_view("\\/:<>\"|?*").find(c) != std::string_view::npos) {
      return false;
    }
  }
  return !IsDeviceName(name);
}

std::string TrimControlChars(std::string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && static_cast<unsigned char>(text[begin]) <= 32) ++begin;
  while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32) --end;
  return std::string(text.substr(begin, end - begin));
}

std::string ExtractFileName(std::string_view path) {
#ifdef _WIN32
  const size_t cut = path.find_last_of("\\:");
#else
  const size_t cut = path.find_last_of('/');
#endif
  return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

std::string ExtractFilePath(std::string_view path) {
  return std::string(path.substr(0, path.size() - ExtractFileName(path).size()));
}

std::string IncludeTrailingPathDelimiter(std::string_view folder) {
  std::string out(folder);
  if (out.empty() || out.back() != kPathDelim) out += kPathDelim;
  return out;
}

}  // namespace sundrel
