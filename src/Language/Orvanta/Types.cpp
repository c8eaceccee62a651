/*
 * Compares, walks, rebuilds and takes apart type trees. The one-level steps, `forEachChild` and
 * `mapChildren`, find children through generic visitors over a node's fields, and the deep
 * traversals recurse through them. Rewrites keep a node whose children are all unchanged, so
 * unchanged subtrees stay shared. Rows are chains of entries that are flattened into a list with a
 * tail and built up again from its end.
 */
#include "Language/Orvanta/Types.h"

#include <algorithm>
#include <ranges>

namespace orvanta {
namespace {

// Decides at compile time whether a visitor descends into a field, so that names and annotations
// cost nothing.
template <class Part>
constexpr bool kHoldsTypes = holdsAnyOf<Part, Type, Constraint>() || Type::kHas<Part>;

// Stops at the first type on each path, which yields direct children only; constraints and other
// containers are opened to reach the types inside.
struct ChildVisitor {
  FunctionRef<void(Type)> visit;

  template <class Part>
  void operator()(const Part& part) const {
    if constexpr (std::is_same_v<Part, Type>)
      visit(part);
    else if constexpr (kHoldsTypes<Part>)
      visitParts(part, *this);
  }
};

struct ChildUpdater {
  FunctionRef<Type(Type)> rewrite;

  template <class Part>
  bool operator()(Part& part) const {
    if constexpr (std::is_same_v<Part, Type>) {
      // The rewrite runs on the old child before the exchange stores the new one. Change is judged
      // by node identity, so a child rebuilt with equal contents counts as changed.
      Type original = std::exchange(part, rewrite(part));
      return !same(original, part);
    } else if constexpr (kHoldsTypes<Part>) {
      return updateParts(part, *this);
    } else {
      return false;
    }
  }
};

struct Reannotator {
  const SourceAnn& ann;

  template <class Part>
  bool operator()(Part& part) const {
    if constexpr (std::is_same_v<Part, SourceAnn>)
      part = ann;
    else if constexpr (std::is_same_v<Part, Kind>)
      part = reannotate(part, ann);
    else if constexpr (kHoldsTypes<Part> || holdsAnyOf<Part, Kind>())
      updateParts(part, *this);
    // Reports a change without comparing, even for a part it left alone.
    return true;
  }
};

}  // namespace

std::weak_ordering Type::operator<=>(const Type& other) const { return compareParts(*this, other); }

std::weak_ordering Constraint::operator<=>(const Constraint& other) const {
  Constraint a = *this;
  Constraint b = other;
  // Both lists are cut to the shorter length, so `C a b` and `C a` compare as equal.
  a.constraintArgs = a.constraintArgs.take(b.constraintArgs.size());
  b.constraintArgs = b.constraintArgs.take(a.constraintArgs.size());
  return compareParts(a, b);
}

SourceAnn annForType(Type type) {
  return type.match([](const auto& node) { return node.ann; });
}

Type withAnn(Type type, const SourceAnn& ann) {
  // The node is taken by value, so the annotation is set on a copy and other holders of the type
  // keep theirs.
  return type.match<Type>([&](auto node) {
    node.ann = ann;
    return node;
  });
}

Type reannotate(Type type, const SourceAnn& ann) {
  Reannotator{ann}(type);
  return type;
}

Constraint reannotate(Constraint constraint, const SourceAnn& ann) {
  Reannotator{ann}(constraint);
  return constraint;
}

Type srcREmpty() {
  // Built on the first call and then shared by later ones.
  static const Type empty = permanent([] { return Type(REmpty{NullSourceAnn}); });
  return empty;
}

Type applyTypes(Type head, List<Type> arguments) {
  // Applications nest to the left: `T` with `a` and `b` gives `(T a) b`, and no arguments give the
  // head itself.
  for (Type argument : arguments) head = srcTypeApp(head, argument);
  return head;
}

Type constrain(List<Constraint> constraints, Type body) {
  for (const Constraint& constraint : std::views::reverse(constraints))
    body = ConstrainedType{NullSourceAnn, constraint, body};
  return body;
}

Type headOfType(Type type) {
  type = stripKinds(type);
  while (const auto* application = type.as<TypeApp>()) type = stripKinds(application->function);
  return type;
}

std::optional<ModuleName> homeModuleOfType(Type type) {
  const auto* constructor = headOfType(type).as<TypeConstructor>();
  // Empty both when the head is no constructor and when the constructor's name has no module.
  return constructor != nullptr ? constructor->name.module : std::nullopt;
}

// A type that is no `RCons` gives no items and itself as the tail. A kind annotation on a tail
// also ends the chain.
RowList rowToList(Type row) {
  std::vector<RowListItem> items;
  while (const auto* entry = row.as<RCons>()) {
    items.push_back({entry->ann, entry->label, entry->type});
    row = entry->tail;
  }
  return {std::move(items), row};
}

RowList rowToSortedList(Type row) {
  RowList list = rowToList(row);
  // The sort must be stable, since entries with the same label are told apart by their order.
  if (!std::ranges::is_sorted(list.items, {}, &RowListItem::rowListLabel))
    std::ranges::stable_sort(list.items, {}, &RowListItem::rowListLabel);
  return list;
}

Type rowFromList(const std::vector<RowListItem>& items, Type tail) {
  for (const RowListItem& item : std::views::reverse(items))
    tail = RCons{item.rowListAnnotation, item.rowListLabel, item.rowListEntryType, tail};
  return tail;
}

void forEachChild(Type type, FunctionRef<void(Type)> visit) { visitParts(type, ChildVisitor{visit}); }

Type mapChildren(Type type, FunctionRef<Type(Type)> rewrite) {
  // Most nodes are applications, and the general way copies each node that it looks at.
  if (const auto* application = type.as<TypeApp>()) {
    checkStack();
    Type function = rewrite(application->function);
    Type argument = rewrite(application->argument);
    // Returning the given node keeps sharing and lets callers detect by identity that nothing
    // changed.
    if (same(function, application->function) && same(argument, application->argument)) return type;
    return TypeApp{application->ann, function, argument};
  }
  updateParts(type, ChildUpdater{rewrite});
  return type;
}

Result<Type> mapChildrenM(Type type, FunctionRef<Result<Type>(Type)> rewrite) {
  Result<Type> latest = type;
  Type rewritten = mapChildren(type, [&](Type child) {
    // After the first failure the rewrite is not called again; the remaining children stay as they
    // are, and the error is returned in place of the half-rewritten node.
    if (latest) latest = rewrite(child);
    return latest.value_or(child);
  });
  return latest ? rewritten : latest;
}

void everythingOnTypes(Type type, FunctionRef<void(Type)> visit) {
  visit(type);
  forEachChild(type, [&](Type child) { everythingOnTypes(child, visit); });
}

Type everywhereOnTypes(Type type, FunctionRef<Type(Type)> rewrite) {
  return rewrite(mapChildren(type, [&](Type child) { return everywhereOnTypes(child, rewrite); }));
}

Result<Type> everywhereOnTypesM(Type type, FunctionRef<Result<Type>(Type)> rewrite) {
  // A failure among the children returns before the node itself is rewritten.
  return rewrite(TRY(mapChildrenM(type, [&](Type child) { return everywhereOnTypesM(child, rewrite); })));
}

Result<Type> everywhereOnTypesTopDownM(Type type, FunctionRef<Result<Type>(Type)> rewrite) {
  type = TRY(rewrite(type));
  // Tests the rewritten node, not the original. If the second rewrite yields a node with children,
  // those are not visited.
  if (isLeaf(type)) return rewrite(type);
  return mapChildrenM(type, [&](Type child) { return everywhereOnTypesTopDownM(child, rewrite); });
}

}  // namespace orvanta
