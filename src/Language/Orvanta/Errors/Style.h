#pragma once

// The vocabulary in which pages are written.

#include <string>

#include <fmt/core.h>

#include "Language/Orvanta/Errors/Render.h"
#include "Support/Box.h"

namespace orvanta {

template <class... Arguments>
Box line(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  return fmt::format(format, std::forward<Arguments>(arguments)...);
}

/// One below the other, what `show` gives for each item.
template <class Item, class Show>
Box lineForEach(List<Item> items, Show&& show) {
  return vcat(items.map([&](const Item& item) -> Box { return show(item); }));
}

/// Sets a block off: two columns to the right, with a blank row above it and below it.
Box indent(Box box);

/// The cells in aligned columns. Where a row is too short, the cells below it move up.
Box table(List<List<Box>> rows);

/// `value`, `type operator`, `data constructor` and so on.
std::string_view nameCategoryWord(const Name& name);

/// How the fragments of a program look on one page. The escapes that colour them count as columns.
class Style {
 public:
  explicit Style(const PPEOptions& options) : options_(options) {}

  bool fullHints() const { return options_.fullHints; }
  /// How deeply types and expressions are shown.
  int64_t depth() const { return fullHints() ? 1000 : 3; }

  /// A fragment in the colour of code.
  std::string code(std::string_view text) const;
  std::string code(Symbol text) const { return code(text.view()); }
  std::string code(Ident name) const { return code(runIdent(name)); }
  std::string code(ProperName name) const { return code(name.runProperName); }
  std::string code(OpName name) const { return code(showOp(name)); }
  std::string code(ModuleName name) const { return code(name.dotted()); }
  std::string code(Label label) const;
  std::string code(Kind kind) const;
  std::string code(const Name& name) const;
  template <class T>
  std::string code(const Qualified<T>& name) const {
    return code(showQualified(name));
  }

  /// Each row in the colour of code, to the full width of the box.
  Box codeBox(Box box) const;
  Box codeBox(Type type) const;
  Box codeBox(Expr expr) const;

  /// Indented and then coloured, margins included.
  Box block(Box box) const { return codeBox(indent(box)); }
  Box block(Type type) const;
  Box block(Expr expr) const;
  /// A class with its arguments, one below the other.
  Box block(const Qualified<ProperName>& className, List<Type> arguments) const;

  /// Each fragment coloured and then indented, on a row of its own.
  template <class Item>
  Box listing(List<Item> items) const {
    return indent(lineForEach(items, [&](const Item& item) { return code(item); }));
  }

  /// The name after the word for its sort, as in `type class Show`.
  std::string describeName(const Name& name) const { return describeName(unqualified(name)); }
  std::string describeName(const Qualified<Name>& name) const;

  std::string describeSpan(SourceSpan span) const { return displaySourceSpan(options_.relativeDir, span); }

 private:
  const PPEOptions& options_;
};

}  // namespace orvanta
