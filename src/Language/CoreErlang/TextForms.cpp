/*
 * Builds the debug form of each kind of Core Erlang node. The `textForm` overloads pick the
 * constructor name to print and hand the children to `part`, which walks lists and pairs and sends
 * every `Expr` it meets to `oneOrSeveral`. That adds the `Expr` or `Exprs` layer and makes missing
 * annotations explicit, then control returns to `textForm` for the node inside. Nodes whose
 * printed shape matches their fields need no case of their own and go through `partsForm`.
 */
#include "Language/CoreErlang/TextForms.h"

namespace core_erlang {
namespace {

// Peels one annotation layer, so that annotated and bare trees can be printed alike. A bare tree
// gets an empty `annotations`, which the `Ann` overload of `textForm` prints as `Constr`.
template <class Tree>
Ann<Tree> splitAnnotations(Tree tree) {
  const auto* annotated = tree.template as<Ann<Tree>>();
  return annotated != nullptr ? *annotated : Ann<Tree>{tree, std::nullopt};
}

// A place that holds one tree or a sequence of them: `Expr` or `Exprs`, `Pat` or `Pats`.
template <class Tree>
TextForm oneOrSeveral(Tree tree) {
  std::string name(structName<Tree>());
  Ann<Tree> whole = splitAnnotations(tree);
  // Looked for below the annotations, since an annotated sequence is an `Ann` whose node is the
  // sequence; a test on `tree` itself would miss it.
  const auto* sequence = whole.node.template as<SequenceOf<Tree>>();
  if (sequence == nullptr) return positionalForm(name, {whole});
  // The annotations of the sequence stay on the list, and each element keeps its own. So `<a, b>`
  // becomes `Exprs` over a `Constr` holding a list of two `Constr` elements, while a lone `a`
  // becomes `Expr` over one `Constr`.
  Ann<List<Ann<Tree>>> several{sequence->elements.map(splitAnnotations<Tree>), whole.annotations};
  return positionalForm(name + 's', {several});
}

// The form of a part of a node. Every expression within another stands in such a place.
template <class T>
TextForm part(const T& value) {
  // Only `Expr` gets the extra layer. A `Pat` falls to the last branch and is printed bare, so a
  // `Bitstring` in a pattern has a bare value but wrapped parameters.
  if constexpr (std::is_same_v<T, Expr>)
    return oneOrSeveral(value);
  else if constexpr (IsList<T>)
    return value.map([](const auto& item) { return part(item); });
  else if constexpr (IsPair<T>)
    return tupleForm({part(value.first), part(value.second)});
  else if constexpr (kIsInstanceOf<T, Bitstring>)
    return positionalForm("Bitstring", {part(value.value), part(value.parameters)});
  else
    return value;
}

// Prints a node under its struct name, with its fields in the order of its `DESCRIBE`. Reordering
// or adding fields there changes the text.
template <Described T>
TextForm partsForm(const T& node) {
  std::vector<TextForm> fields;
  visitParts(node, [&](const auto& field) { fields.push_back(part(field)); });
  return {TextForm::Shape::Positional, structName<T>(), fields};
}

// What follows the name that a tree has for one of the shapes that all three share.
template <class Element>
TextForm body(const TupleOf<Element>& tuple) {
  return part(tuple.elements);
}

template <class Element>
TextForm body(const ListOf<Element>& list) {
  // `[a, b]` gives `L` with the elements; `[a|t]` gives `LL` with the elements and then the tail.
  if (!list.tail) return positionalForm("L", {part(list.elements)});
  return positionalForm("LL", {part(list.elements), part(*list.tail)});
}

template <class Key, class Value>
TextForm body(const MapOf<Key, Value>& map) {
  return positionalForm("Map", {part(map.entries)});
}

template <class Value>
TextForm body(const BinaryOf<Value>& binary) {
  return part(binary.segments);
}

}  // namespace

TextForm textForm(const FunName& name) { return positionalForm("FunName", {fieldTupleForm(name)}); }

TextForm textForm(const Var& variable) {
  // A variable holds its annotations itself, so they are moved into an `Ann` around the name to be
  // spelled like all others.
  return positionalForm("Var", {Ann<Symbol>{variable.name, variable.annotations}});
}

TextForm textForm(const Key& key) {
  return key.match([](const Var& variable) { return positionalForm("KVar", {variable}); },
                   [](const Literal& literal) { return positionalForm("KLit", {literal}); });
}

TextForm textForm(Const constant) {
  return constant.match([](const Literal& literal) { return positionalForm("CLit", {literal}); },
                        [](const CTuple& tuple) { return positionalForm("CTuple", {body(tuple)}); },
                        [](const CList& list) { return positionalForm("CList", {body(list)}); },
                        [](const CMap& map) { return positionalForm("CMap", {body(map)}); });
}

TextForm textForm(Pat pattern) {
  return pattern.match([](const Var& variable) { return positionalForm("PVar", {variable}); },
                       [](const Literal& literal) { return positionalForm("PLit", {literal}); },
                       [](const PTuple& tuple) { return positionalForm("PTuple", {body(tuple)}); },
                       [](const PList& list) { return positionalForm("PList", {body(list)}); },
                       [](const PMap& map) { return positionalForm("PMap", {body(map)}); },
                       [](const PBinary& binary) { return positionalForm("PBinary", {body(binary)}); },
                       [](const PAlias& alias) {
                         // Two layers: `PAlias` names the kind of pattern, `Alias` holds the
                         // variable and the pattern.
                         return positionalForm("PAlias", {positionalForm("Alias", {alias.variable, alias.pattern})});
                       },
                       [&](const Pats&) { return oneOrSeveral(pattern); },
                       [](const Ann<Pat>& annotated) { return textForm(annotated); });
}

TextForm textForm(Expr expr) {
  // The last, generic case takes every node without a lambda of its own, such as `Lam`, `App`,
  // `Case` and `Try`. A new alternative of `Expr` lands there too, without a compile error.
  return expr.match(
      [](const Var& variable) { return positionalForm("EVar", {variable}); },
      [](const Literal& literal) { return positionalForm("Lit", {literal}); },
      [](const FunName& name) { return positionalForm("Fun", {name}); },
      [](const ModCall& call) {
        // The pair makes module and function one tuple argument, so the call prints two arguments,
        // not three.
        return positionalForm("ModCall", {part(std::pair(call.module, call.function)), part(call.arguments)});
      },
      [](const Let& let) { return positionalForm("Let", {part(std::pair(let.variables, let.value)), part(let.body)}); },
      [](const Tuple& tuple) { return positionalForm("Tuple", {body(tuple)}); },
      [](const EList& list) { return positionalForm("List", {body(list)}); },
      [](const EMap& map) { return positionalForm("EMap", {body(map)}); },
      [](const Binary& binary) { return positionalForm("Binary", {body(binary)}); },
      [&](const Exprs&) { return oneOrSeveral(expr); }, [](const Ann<Expr>& annotated) { return textForm(annotated); },
      [](const auto& node) { return partsForm(node); });
}

TextForm textForm(const Alt& alternative) {
  TextForm guard = positionalForm("Guard", {part(alternative.guard)});
  // The patterns go to `oneOrSeveral` directly, because `part` would leave out their `Pat` or
  // `Pats` layer.
  return positionalForm("Alt", {oneOrSeveral(alternative.patterns), guard, part(alternative.body)});
}

TextForm textForm(const TimeOut& timeOut) { return partsForm(timeOut); }

// A branch prints as a bare pair, without a name.
TextForm textForm(const TryBranch& branch) { return part(std::pair(branch.variables, branch.body)); }

}  // namespace core_erlang
