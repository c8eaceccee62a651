#pragma once

// The debug text of a value: its whole structure on one line, as in `App (Var "f") [Just (-1),Nothing]`.
//
// A described struct shows as its name and its fields by position, a sum as the alternative that it holds, and an
// enumeration by the names given to BOOST_DESCRIBE_ENUM. Any other form comes from a `textForm` in the type's
// namespace.

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

#include "Support/Integer.h"
#include "Support/Parts.h"
#include "Support/Quote.h"
#include "Support/Symbol.h"

namespace support {

template <class T, class... Listed>
concept AnyOf = (std::is_same_v<T, Listed> || ...);

struct TextForm;

template <class T>
TextForm textForm(const T& value);

/// A debug text in the current arena, before the precedence around it has decided on its parentheses.
struct TextForm {
  enum class Shape { Positional, Record, Labelled, List, Tuple, NonEmpty };

  TextForm(Shape shape, std::string_view name, List<TextForm> parts) : shape(shape), name(name), parts(parts) {}

  /// Any value converts to its form.
  template <class T>
  TextForm(const T& value) : TextForm(textForm(value)) {}

  Shape shape;
  Symbol name;
  List<TextForm> parts;
};

/// A text that stands for itself: a name, a number or something quoted.
TextForm wordForm(std::string_view text);
/// `Name first second`
TextForm positionalForm(std::string_view name, std::initializer_list<TextForm> fields);
/// `label = value`
TextForm labelledForm(std::string_view label, const TextForm& value);
/// `Name {a = first, b = second}`
TextForm recordForm(std::string_view name, std::initializer_list<std::pair<std::string_view, TextForm>> fields);
/// `(first,second)`
TextForm tupleForm(std::initializer_list<TextForm> items);

template <class Items>
List<TextForm> textForms(const Items& items) {
  return std::vector<TextForm>(items.begin(), items.end());
}

/// `[first,second]`
template <class Items>
TextForm listForm(const Items& items) {
  return {TextForm::Shape::List, "", textForms(items)};
}

/// `first :| [second]`
template <class Items>
TextForm nonEmptyForm(const Items& items) {
  return {TextForm::Shape::NonEmpty, "", textForms(items)};
}

/// The fields of a struct in the given shape: positional, a record, or a tuple.
template <Described T>
TextForm fieldsForm(TextForm::Shape shape, [[maybe_unused]] const T& value, std::string_view name = structName<T>()) {
  std::vector<TextForm> fields;
  forEachField<T>([&](auto field) {
    TextForm form = value.*field.pointer;
    fields.push_back(shape == TextForm::Shape::Record ? labelledForm(field.name, form) : form);
  });
  return {shape, name, fields};
}

template <Described T>
TextForm recordForm(const T& value, std::string_view name = structName<T>()) {
  return fieldsForm(TextForm::Shape::Record, value, name);
}

template <Described T>
TextForm fieldTupleForm(const T& value) {
  return fieldsForm(TextForm::Shape::Tuple, value, "");
}

template <class T>
TextForm textForm(const T& value) {
  if constexpr (std::is_same_v<T, TextForm>)
    return value;
  else if constexpr (std::is_same_v<T, bool>)
    return wordForm(value ? "True" : "False");
  else if constexpr (std::is_same_v<T, char32_t>)
    return wordForm(quoteCharacter(value));
  else if constexpr (std::is_integral_v<T>)
    return wordForm(std::to_string(value));
  else if constexpr (std::is_same_v<T, Integer>)
    return wordForm(value.toString());
  else if constexpr (std::is_same_v<T, double>)
    return wordForm(showDouble(value));
  else if constexpr (std::is_same_v<T, Symbol>)
    return wordForm(quoteText(value.view()));
  else if constexpr (std::is_enum_v<T>)
    return wordForm(boost::describe::enum_to_string(value, ""));
  else if constexpr (IsOptional<T>)
    return value ? positionalForm("Just", {*value}) : wordForm("Nothing");
  else if constexpr (IsPair<T>)
    return tupleForm({value.first, value.second});
  else if constexpr (kIsInstanceOf<T, std::map>)
    return positionalForm("fromList", {listForm(value)});
  else if constexpr (requires { value.begin(); })
    return listForm(value);
  else if constexpr (kIsInstanceOf<T, Either>)
    return value.match([&](const auto& side) { return positionalForm(value.index() == 0 ? "Left" : "Right", {side}); });
  else if constexpr (IsSum<T>)
    return value.match([](const auto& alternative) { return TextForm(alternative); });
  else
    return fieldsForm(TextForm::Shape::Positional, value);
}

/// The precedence at which the fields of a constructor are shown, where all that has fields takes parentheses.
inline constexpr int kFieldPrecedence = 11;

/// The debug text of a value, with the parentheses that it needs at `precedence`.
std::string show(int precedence, const TextForm& value);
inline std::string show(const TextForm& value) { return show(0, value); }

}  // namespace support
