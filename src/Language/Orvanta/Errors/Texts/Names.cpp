// Names that are unknown, ambiguous or hidden.

#include "Language/Orvanta/Errors/Texts/Explain.h"

namespace orvanta {
namespace {

// Returns the function that do-notation would have called if the unknown name is one of the two,
// and nothing otherwise. The comparison covers namespace and qualifier too: a plain value
// `discard` matches, while `M.discard` or a type of that name does not.
std::optional<Ident> calledByDoNotation(const Qualified<Name>& name) {
  // These two are the functions that the compiler inserts for do-blocks, so a user can see them
  // reported without having written them.
  for (Ident function : {Ident("bind"_sym), Ident("discard"_sym)}) {
    if (name == unqualified<Name>(IdentName{function})) return function;
  }
  return std::nullopt;
}

}  // namespace

// The error does not record whether the name came from a do-block, so the advice says "probably".
// Names that calledByDoNotation does not recognise get the short message.
Box explain(const Style& style, const UnknownName& error) {
  std::optional<Ident> function = calledByDoNotation(error.name);
  if (!function) return line("Unknown {}", style.describeName(error.name));
  // Numbered placeholders are used because the function's name, argument 1, appears twice.
  return line(
      "Unknown {0}. You're probably using do-notation, which the compiler replaces with calls to the {1} function. "
      "Please import {1} from module {2}",
      style.describeName(error.name), style.code(*function), style.code("Prelude"));
}

Box explain(const Style& style, const NameIsUndefined& error) {
  return line("Value {} is undefined.", style.code(error.name));
}

Box explain(const Style& style, const UndefinedTypeVariable& error) {
  return line("Type variable {} is undefined.", style.code(error.name));
}

Box explain(const Style& style, const ScopeConflict& error) {
  return vcat(
      {line("Conflicting definitions are in scope for {} from the following modules:", style.describeName(error.name)),
       style.listing(error.modules)});
}

// An empty `used` means that a local declaration wins over the open imports; otherwise it holds
// the module whose declaration wins. The shadowed modules are written as import lines, so they can
// be matched with those in the source.
Box explain(const Style& style, const ScopeShadowing& warning) {
  auto importOf = [&](ModuleName module) { return style.code("import " + runModuleName(module)); };
  // The wording is settled before the layout, so that the last line fits both cases: "the local
  // declaration will be used" or "the declaration from M will be used".
  std::string used = warning.used ? "declaration from " + style.code(*warning.used) : "local declaration";
  return vcat({line("Shadowed definitions are in scope for {} from the following open imports:",
                    style.describeName(warning.name)),
               indent(lineForEach(warning.shadowed, importOf)),
               line("These will be ignored and the {} will be used.", used)});
}

// The two sides may lie in different namespaces, such as a type class against a type. That is why
// the existing one is given by its category word, while the name itself is not repeated.
Box explain(const Style& style, const DeclConflict& error) {
  return line("Declaration for {} conflicts with an existing {} of the same name.", style.describeName(error.name),
              nameCategoryWord(error.existing));
}

Box explain(const Style& style, const ShadowedName& warning) {
  return line("Name {} was shadowed.", style.code(warning.name));
}

Box explain(const Style& style, const ShadowedTypeVar& warning) {
  return line("Type variable {} was shadowed.", style.code(warning.name));
}

Box explain(const Style& style, const UnusedTypeVar& warning) {
  return line("Type variable {} is ambiguous, since it is unused in the polymorphic type which introduces it.",
              style.code(warning.name));
}

}  // namespace orvanta
