#pragma once

#include "Language/Orvanta/Names.h"
#include "Language/Orvanta/Result.h"
#include "Language/Orvanta/SourcePos.h"
#include "Support/FunctionRef.h"

namespace orvanta {

struct KUnknown;
struct Row;
struct FunKind;
struct NamedKind;

/// Equality and order are structural and ignore annotations.
struct Kind : Node<KUnknown, Row, FunKind, NamedKind> {
  using Node::Node;

  std::weak_ordering operator<=>(const Kind& other) const;
  bool operator==(const Kind& other) const { return (*this <=> other) == 0; }
};

struct KUnknown {
  SourceAnn ann;
  int64_t number;
  DESCRIBE(KUnknown, ann, number);
};
/// The kind of rows whose entries have the kind `element`.
struct Row {
  SourceAnn ann;
  Kind element;
  DESCRIBE(Row, ann, element);
};
struct FunKind {
  SourceAnn ann;
  Kind argument;
  Kind result;
  DESCRIBE(FunKind, ann, argument, result);
};
struct NamedKind {
  SourceAnn ann;
  Qualified<ProperName> name;
  DESCRIBE(NamedKind, ann, name);
};

/// `first -> second -> result`, with null annotations on the arrows.
Kind functionKind(List<Kind> arguments, Kind result);

SourceAnn annForKind(Kind kind);

/// The kind with `ann` on every node.
Kind reannotate(Kind kind, const SourceAnn& ann);

/// Rewrites bottom-up, left to right.
Kind everywhereOnKinds(Kind kind, FunctionRef<Kind(Kind)> rewrite);
Result<Kind> everywhereOnKindsM(Kind kind, FunctionRef<Result<Kind>(Kind)> rewrite);

}  // namespace orvanta
