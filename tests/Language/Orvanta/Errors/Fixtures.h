#pragma once

// Short ways to write down the values that diagnostics hold.

#include "Language/Orvanta/Errors/Render.h"
#include "Language/Orvanta/Prim.h"

namespace orvanta::fixtures {

inline const PPEOptions kPlain{.codeColor = std::nullopt, .showDocs = false};
inline const ModuleName kModule{"A.B"_sym};

inline Ident ident(std::string_view name) { return Ident(Symbol(name)); }
inline ProperName proper(std::string_view name) { return {Symbol(name)}; }
inline Qualified<ProperName> inModule(std::string_view name) { return {kModule, proper(name)}; }
inline Label label(std::string_view name) { return {OVString::fromUtf8(name)}; }
inline SourceSpan onLine(int32_t line) { return {"/p/src/A.zt"_sym, {line, 1}, {line, 5}}; }

inline Expr variable(std::string_view name) { return localVar(NullSourceSpan, ident(name)); }

inline Type unknown(int64_t number) { return TUnknown{NullSourceAnn, number}; }
inline Type skolem(std::string_view name, int64_t number) { return Skolem{{onLine(3)}, Symbol(name), number, {0}}; }
inline Type listOf(Type element) { return srcTypeApp(tyList, element); }

inline Type row(List<std::pair<std::string_view, Type>> entries, Type tail = srcREmpty()) {
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
    tail = srcRCons(label(entry->first), entry->second, tail);
  return tail;
}

inline ErrorMessage message(List<ErrorMessageHint> hints, ErrorMessageBody body) {
  return {Hints::copyOf(hints), body};
}

/// The page in the default colour, with `<` where the colour starts and `>` where it ends.
inline std::string coloured(List<ErrorMessageHint> hints, ErrorMessageBody body) {
  std::string page = prettyPrintSingleError({.showDocs = false}, message(hints, body));
  for (auto [escape, mark] : {std::pair<std::string_view, const char*>{"\x1b[33m", "<"}, {"\x1b[0m", ">"}}) {
    for (size_t at = 0; (at = page.find(escape, at)) != std::string::npos;) page.replace(at, escape.size(), mark);
  }
  return page;
}

/// Lets an expected text begin on a line of its own.
inline std::string text(std::string_view raw) { return std::string(raw.substr(1)); }

}  // namespace orvanta::fixtures
