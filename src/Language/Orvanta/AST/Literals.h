#pragma once

#include <utility>

#include "Language/Orvanta/OVString.h"
#include "Support/Integer.h"

namespace orvanta {

struct BooleanLiteral {
  bool value;
  DESCRIBE(BooleanLiteral, value);
};
struct NumericLiteral {
  Either<Integer, double> value;
  DESCRIBE(NumericLiteral, value);
};
struct CharLiteral {
  char32_t value;
  DESCRIBE(CharLiteral, value);
};
struct StringLiteral {
  OVString value;
  DESCRIBE(StringLiteral, value);
};
template <class Element>
struct ListLiteral {
  List<Element> elements;
  DESCRIBE(ListLiteral, elements);
};
/// The fields are in the order in which they were written.
template <class Element>
struct ObjectLiteral {
  List<std::pair<OVString, Element>> fields;
  DESCRIBE(ObjectLiteral, fields);
};
template <class Element>
struct TupleLiteral {
  Element first;
  Element second;
  DESCRIBE(TupleLiteral, first, second);
};

/// A literal whose elements are expressions or binders, of the surface tree or of CoreFn.
template <class Element>
struct LiteralOf : Node<BooleanLiteral, NumericLiteral, CharLiteral, StringLiteral, ListLiteral<Element>,
                        ObjectLiteral<Element>, TupleLiteral<Element>> {
  using LiteralOf::Node::Node;
};

/// The literal with `convert` applied to its elements, from left to right.
template <class From, class Convert>
auto mapLiteral(LiteralOf<From> literal, Convert&& convert) {
  using To = std::invoke_result_t<Convert&, From>;
  return literal.template match<LiteralOf<To>>(
      [&](const ListLiteral<From>& list) { return ListLiteral<To>{list.elements.map(convert)}; },
      [&](const ObjectLiteral<From>& object) {
        return ObjectLiteral<To>{
            object.fields.map([&](const auto& field) { return std::pair(field.first, convert(field.second)); })};
      },
      [&](const TupleLiteral<From>& tuple) { return TupleLiteral<To>{convert(tuple.first), convert(tuple.second)}; },
      [](const auto& constant) { return constant; });
}

/// Calls `visit` for the literal's elements, from left to right.
template <class Element, class Visit>
void forEachElement(LiteralOf<Element> literal, Visit&& visit) {
  literal.match(
      [&](const ListLiteral<Element>& list) {
        for (const Element& element : list.elements) visit(element);
      },
      [&](const ObjectLiteral<Element>& object) {
        for (const auto& field : object.fields) visit(field.second);
      },
      [&](const TupleLiteral<Element>& tuple) {
        visit(tuple.first);
        visit(tuple.second);
      },
      [](const auto&) {});
}

}  // namespace orvanta
