#pragma once

#include "Language/Orvanta/Types.h"

namespace orvanta::corefn {

/// Whether a type has exactly one constructor.
enum class ConstructorType { ProductType, SumType };

/// A reference to a constructor of a `data` type.
struct IsConstructor {
  ConstructorType constructorType;
  List<Ident> fields;
  DESCRIBE(IsConstructor, constructorType, fields);
};
/// A reference to a newtype's constructor, or its definition.
struct IsNewtype {};
/// A reference to the function that builds a class's dictionaries, or its definition.
struct IsTypeClassConstructor {};
/// A reference to a value that the module does not define in its source.
struct IsForeign {};
/// A `Let` that was written as a `where` clause.
struct IsWhere {};

/// What a node stands for, where its shape does not tell.
struct Meta : Node<IsConstructor, IsNewtype, IsTypeClassConstructor, IsForeign, IsWhere> {
  using Node::Node;
};

/// The first field of every CoreFn node.
struct Ann {
  SourceSpan span;
  List<Comment> comments;
  std::optional<Type> type;
  std::optional<Meta> meta;
  DESCRIBE(Ann, span, comments, type, meta);

  static constexpr bool kIsAnnotation = true;

  template <class Mark>
  bool is() const {
    return meta && meta->is<Mark>();
  }
};

inline Ann ssAnn(SourceSpan span) { return {span}; }

}  // namespace orvanta::corefn
