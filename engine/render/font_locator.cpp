/*
 * Builds a fontconfig pattern from a family or language, lets fontconfig pick the closest font,
 * and copies the file path and face index out of the answer. Both lookups share the same request,
 * match and extraction steps. They differ in how they treat a substitute: the family lookup
 * accepts and logs it, while the language lookup checks its coverage and gives up silently.
 */
#include "engine/render/font_locator.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <memory>

#include "engine/core/log.h"

namespace Engine {
namespace {

struct PatternFree {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

// fontconfig reads its configuration once; it is given back when the program ends.
bool Started() {
  // The outcome is kept for the whole run, so a failed start is not retried.
  static const bool started = [] {
    if (!FcInit()) return false;
    std::atexit(FcFini);
    return true;
  }();
  return started;
}

const FcChar8* Chars(const std::string& s) { return reinterpret_cast<const FcChar8*>(s.c_str()); }

// fontconfig's best match for the pattern after its usual substitutions, or null.
Pattern Match(Pattern request) {
  if (!request || !Started()) return nullptr;
  // Configuration rules go first, then defaults fill what is still unset; FcFontMatch expects both
  // to have run.
  FcConfigSubstitute(nullptr, request.get(), FcMatchPattern);
  FcDefaultSubstitute(request.get());
  FcResult result = FcResultNoMatch;
  return Pattern(FcFontMatch(nullptr, request.get(), &result));
}

std::optional<FontFile> FileOf(const FcPattern* match) {
  FcChar8* file = nullptr;
  // The string belongs to the pattern, so it is copied into the FontFile before the pattern is
  // freed.
  if (!match || FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
  int index = 0;
  // A match without an index is taken as the first face in its file.
  if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
  return FontFile{reinterpret_cast<const char*>(file), index};
}

std::string FamilyOf(const FcPattern* match) {
  FcChar8* family = nullptr;
  // Needs a non-null match; ForFamily calls it only once FileOf has succeeded.
  if (FcPatternGetString(match, FC_FAMILY, 0, &family) != FcResultMatch || !family) return {};
  return reinterpret_cast<const char*>(family);
}

Pattern Request(const std::string& family, bool bold) {
  Pattern p(FcPatternCreate());
  if (!p) return p;
  FcPatternAddString(p.get(), FC_FAMILY, Chars(family));
  FcPatternAddInteger(p.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(p.get(), FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddBool(p.get(), FC_SCALABLE, FcTrue);
  return p;
}

}  // namespace

std::optional<FontFile> FontLocator::ForFamily(const std::string& family, bool bold) {
  Pattern match = Match(Request(family, bold));
  std::optional<FontFile> file = FileOf(match.get());
  if (!file) {
    LogError("text: fontconfig finds no font for '" + family + "'");
    return std::nullopt;
  }
  const std::string found = FamilyOf(match.get());
  // Ignoring case keeps a request such as "dejavu sans" from being logged as missing when "DejaVu
  // Sans" is found.
  if (FcStrCmpIgnoreCase(Chars(found), Chars(family)) != 0)
    Log::Info("text: font '" + family + "' is not installed; using '" + found + "' (" + file->path + ")");
  return file;
}

std::optional<FontFile> FontLocator::ForLanguage(const std::string& language, bool bold) {
  Pattern request = Request("sans-serif", bold);
  // Checked here because the language is added before Match makes its own null check.
  if (!request) return std::nullopt;
  FcPatternAddString(request.get(), FC_LANG, Chars(language));
  Pattern match = Match(std::move(request));
  if (!match) return std::nullopt;
  // fontconfig always answers something; only a face whose language set has this language will do.
  FcLangSet* languages = nullptr;
  // Only a different language is refused; the same language for another territory still passes.
  if (FcPatternGetLangSet(match.get(), FC_LANG, 0, &languages) != FcResultMatch || !languages ||
      FcLangSetHasLang(languages, Chars(language)) == FcLangDifferentLang)
    return std::nullopt;
  return FileOf(match.get());
}

}  // namespace Engine
