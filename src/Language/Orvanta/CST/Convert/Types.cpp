/*
 * Rewrites parsed types, kinds, rows and constraints as surface types. There is no position
 * wrapper here: the nodes carry their annotations themselves, and a node that is made of its parts
 * takes its span from the parts after they are converted. Records, arrows and pairs become
 * applications of the built-in constructors from Prim. Rows, foralls and constraints have helpers
 * that convertType calls and that call it back for the types inside them.
 */
#include "Language/Orvanta/CST/Convert.h"
#include "Language/Orvanta/Prim.h"

namespace orvanta::cst {
namespace {

// For a node that has no token of its own. The comments stay with its parts.
SourceAnn covering(const SourceAnn& first, const SourceAnn& last) {
  return {widenSourceSpan(first.span, last.span), {}};
}
SourceAnn covering(surface::Type first, surface::Type last) { return covering(annForType(first), annForType(last)); }

// Builds the curried form: `a -> b` becomes TypeApp{TypeApp{->, a}, b}. Both applications share
// one annotation, so the inner one also spans the second argument.
surface::Type applyToBoth(surface::Type constructor, surface::Type first, surface::Type second) {
  SourceAnn ann = covering(first, second);
  return surface::TypeApp{ann, surface::TypeApp{ann, constructor, first}, second};
}

}  // namespace

// For a node that opens with a token of its own. The span runs from that token to the end of rest,
// but the comments are the token's only, since the part that rest describes keeps its own.
SourceAnn Converter::leadingTokenAnn(TokenRef token, const SourceAnn& rest) const {
  SourceAnn ann = annOf(token);
  return {widenSourceSpan(ann.span, rest.span), ann.comments};
}

surface::Kind Converter::convertKind(const Kind& kind) {
  return kind.value.match<surface::Kind>(
      [&](const KindName& named) { return NamedKind{annOf(kind.bounds), named.name}; },
      [&](const KindArr& arrow) {
        // The parts come first because the arrow's span is computed from their annotations.
        surface::Kind argument = convertKind(arrow.argument);
        surface::Kind result = convertKind(arrow.result);
        return FunKind{covering(annForKind(argument), annForKind(result)), argument, result};
      },
      [&](const KindRow& row) {
        surface::Kind element = convertKind(row.element);
        return surface::Row{leadingTokenAnn(kind.bounds.firstToken, annForKind(element)), element};
      },
      [&](const KindParens& parens) { return convertKind(parens.kind); });
}

// A wildcard and a hole give the same kind of node; only the hole has a name in it.
surface::Type Converter::convertType(const Type& type) {
  // Covers the whole node, comments included. The forms that begin with another type use covering
  // instead, so that the comments are not attached twice.
  SourceAnn ann = annOf(type.bounds);
  return type.value.match<surface::Type>(
      [&](const TypeVar& variable) { return surface::TypeVar{ann, *variable.name.name()}; },
      [&](const TypeConstructor& constructor) { return surface::TypeConstructor{ann, constructor.name}; },
      [&](const TypeWildcard&) { return surface::TypeWildcard{ann, std::nullopt}; },
      [&](const TypeHole& hole) { return surface::TypeWildcard{ann, hole.name}; },
      [&](const TypeString& string) { return TypeLevelString{ann, string.value}; },
      [&](const TypeOpName& op) { return surface::TypeOp{ann, op.name}; },
      [&](const TypeArrName&) { return withAnn(tyFunction, ann); },
      [&](const TypeParens& parens) { return ParensInType{ann, convertType(parens.type)}; },
      [&](const TypeRow& row) { return convertRow(row.row, type.bounds.lastToken); },
      [&](const TypeRecord& record) {
        // The opening brace stands for the record constructor. Its comments are left out because
        // ann, which starts at the same token, already has them.
        SourceAnn brace{annOf(type.bounds.firstToken).span, {}};
        return surface::TypeApp{ann, withAnn(tyRecord, brace), convertRow(record.row, type.bounds.lastToken)};
      },
      [&](const TypeForall& forall) { return convertForall(forall, type.bounds.firstToken); },
      [&](const TypeKinded& kinded) {
        surface::Type inner = convertType(kinded.type);
        surface::Kind kind = convertKind(kinded.kind);
        return KindedType{covering(annForType(inner), annForKind(kind)), inner, kind};
      },
      [&](const TypeApp& app) {
        surface::Type function = convertType(app.function);
        surface::Type argument = convertType(app.argument);
        return surface::TypeApp{covering(function, argument), function, argument};
      },
      [&](const TypeOp& chain) {
        // The operator keeps its own position and comments, while the node around it spans only
        // from the left operand to the right one.
        return convertOperatorChain(
            chain, [&](const Type& operand) { return convertType(operand); },
            [&](const auto& op, surface::Type left, surface::Type right) -> surface::Type {
              return BinaryNoParensType{covering(left, right), surface::TypeOp{annOf(op.bounds), op.value}, left,
                                        right};
            });
      },
      [&](const TypeArr& arrow) {
        // The arrow token gives the function constructor its annotation. A pair, below, has no
        // such token recorded and uses tyTuple with the annotation it already has.
        return applyToBoth(withAnn(tyFunction, annOf(arrow.arrow)), convertType(arrow.argument),
                           convertType(arrow.result));
      },
      [&](const TypeTuple& pair) { return applyToBoth(tyTuple, convertType(pair.first), convertType(pair.second)); },
      [&](const TypeConstrained& constrained) {
        surface::Constraint constraint = convertConstraint(constrained.constraint);
        surface::Type body = convertType(constrained.body);
        return ConstrainedType{covering(constraint.constraintAnn, annForType(body)), constraint, body};
      });
}

List<surface::Type> Converter::convertTypes(List<Type> types) {
  return types.map([&](const Type& type) { return convertType(type); });
}

// An empty row is just REmpty, placed at the closing token. That is why the caller has to pass the
// token in: the row does not hold it.
surface::Type Converter::convertRow(const Row& row, TokenRef close) {
  surface::Type rest = row.rowTail ? convertType(*row.rowTail) : REmpty{annOf(close)};
  // The list is built from its tail, so the entries are taken backwards to keep source order: `a
  // :: A, b :: B | r` starts from r, adds b, then adds a outermost. Each RCons is annotated with
  // its own entry, not with the rest of the row.
  for (auto entry = row.rowLabels.rbegin(); entry != row.rowLabels.rend(); ++entry)
    rest = RCons{annOf(entry->bounds), Label{entry->label}, convertType(entry->type), rest};
  return rest;
}

// The variable that is written last is bound outermost.
surface::Type Converter::convertForall(const TypeForall& forall, TokenRef keyword) {
  // For `forall a b. t` the loop makes ForAll a around t, then ForAll b around that.
  surface::Type type = convertType(forall.body);
  for (const TypeVarBinding& variable : forall.variables) {
    // The comparison is by address, so variable must stay a reference into the list. The last
    // variable makes the outermost node, which therefore starts at the keyword and takes its
    // comments; the others start at their names.
    TokenRef first = &variable == &forall.variables.back() ? keyword : variable.name.bounds.firstToken;
    auto [name, kind] = convertTypeVarBinding(variable);
    // On the right, type is still the inner type, so the span reaches to the end of the body.
    type = ForAll{leadingTokenAnn(first, annForType(type)), name, kind, type, std::nullopt};
  }
  return type;
}

TypeArgument Converter::convertTypeVarBinding(const TypeVarBinding& variable) {
  // The identifier must be one that has a name, since the result of name() is dereferenced at
  // once. A variable without a written kind gets none here.
  return {*variable.name.value.name(), variable.kind ? std::optional(convertKind(*variable.kind)) : std::nullopt};
}

surface::Constraint Converter::convertConstraint(const Constraint& constraint) {
  return {annOf(constraint.bounds), constraint.className, convertTypes(constraint.arguments), std::nullopt};
}

}  // namespace orvanta::cst
