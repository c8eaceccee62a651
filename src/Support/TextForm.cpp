/*
 * Forms are trees that one recursive pass appends to a single string. `append` asks
 * `needsParentheses` about the precedence around a form, and `appendParts` gives each child the
 * precedence of its place. Brackets, commas and `=` already delimit their contents, so those
 * children start again at 0.
 */
#include "Support/TextForm.h"

namespace support {
namespace {

using Shape = TextForm::Shape;

constexpr int kNegativePrecedence = 7;
constexpr int kNonEmptyPrecedence = 6;

bool needsParentheses(int precedence, const TextForm& form) {
  switch (form.shape) {
    case Shape::Positional:
      // A form without parts is enclosed only for a leading minus: `-1` becomes `(-1)` as a field,
      // at 11, but stays bare in a list, at 0.
      if (form.parts.empty()) return form.name.view().starts_with('-') && precedence >= kNegativePrecedence;
      return precedence >= kFieldPrecedence;
    case Shape::Record: return precedence >= kFieldPrecedence;
    case Shape::NonEmpty: return precedence >= kNonEmptyPrecedence;
    default: return false;
  }
}

void append(std::string& text, int precedence, const TextForm& form);

void appendItems(std::string& text, const char* open, List<TextForm> items, const char* separator, const char* close) {
  text += open;
  for (const TextForm& item : items) {
    // This compares addresses, so `item` must stay a reference into the list.
    if (&item != items.begin()) text += separator;
    append(text, 0, item);
  }
  text += close;
}

void appendParts(std::string& text, const TextForm& form) {
  switch (form.shape) {
    case Shape::Positional:
      for (const TextForm& field : form.parts) append(text += ' ', kFieldPrecedence, field);
      return;
    case Shape::Record: return appendItems(text, " {", form.parts, ", ", "}");
    case Shape::Labelled: return append(text += " = ", 0, form.parts.front());
    case Shape::List: return appendItems(text, "[", form.parts, ",", "]");
    case Shape::Tuple: return appendItems(text, "(", form.parts, ",", ")");
    case Shape::NonEmpty:
      // The shape needs at least one item. The first is shown at 6, so a nested form of this shape
      // gets parentheses there, while the bracketed rest does not.
      append(text, kNonEmptyPrecedence, form.parts.front());
      return appendItems(text, " :| [", form.parts.drop(1), ",", "]");
  }
}

void append(std::string& text, int precedence, const TextForm& form) {
  // The recursion goes as deep as the value is nested, hence a check at each level.
  checkStack();
  bool enclosed = needsParentheses(precedence, form);
  if (enclosed) text += '(';
  text += form.name.view();
  appendParts(text, form);
  if (enclosed) text += ')';
}

}  // namespace

TextForm wordForm(std::string_view text) { return positionalForm(text, {}); }

TextForm positionalForm(std::string_view name, std::initializer_list<TextForm> fields) {
  return {Shape::Positional, name, fields};
}

TextForm labelledForm(std::string_view label, const TextForm& value) { return {Shape::Labelled, label, {value}}; }

TextForm recordForm(std::string_view name, std::initializer_list<std::pair<std::string_view, TextForm>> fields) {
  // Each field becomes a labelled form of its own, which leaves the record only commas and braces
  // to add.
  std::vector<TextForm> labelled;
  for (const auto& [label, value] : fields) labelled.push_back(labelledForm(label, value));
  return {Shape::Record, name, labelled};
}

TextForm tupleForm(std::initializer_list<TextForm> items) { return {Shape::Tuple, "", items}; }

std::string show(int precedence, const TextForm& value) {
  std::string text;
  append(text, precedence, value);
  return text;
}

}  // namespace support
