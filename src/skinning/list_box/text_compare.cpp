/*
 * Compares UTF-8 texts without regard to letter case: both sides are widened and handed to
 * CompareStringW under the user's default locale, and a prefix test compares only the leading part
 * of the text that is as long as the prefix.
 */
#include "skinning/list_box/text_compare.h"

#include <windows.h>

#include <string>

#include "base/utf.h"

namespace sundrel {

namespace {

bool EqualIgnoringCase(const std::wstring& a, const std::wstring& b) {
  return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()), b.data(),
                        static_cast<int>(b.size())) == CSTR_EQUAL;
}

}  // namespace

bool SameText(std::string_view a, std::string_view b) {
  return EqualIgnoringCase(ToWide(a), ToWide(b));
}

bool StartsWithText(std::string_view text, std::string_view prefix) {
  const std::wstring wideText = ToWide(text);
  const std::wstring widePrefix = ToWide(prefix);
  // The lengths are counted in UTF-16 units after widening.
  if (wideText.size() < widePrefix.size()) return false;
  return EqualIgnoringCase(wideText.substr(0, widePrefix.size()), widePrefix);
}

}  // namespace sundrel
