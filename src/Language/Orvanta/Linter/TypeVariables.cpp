/*
 * Walks a type once, collecting quantifier names that hide an outer name and quantifiers whose
 * variable is never used, then turns both lists into warnings. The two `scan` overloads call each
 * other: a variable sets the flag of its nearest binder, and a quantifier binds a fresh flag
 * around its body. Names already in scope are bound beforehand, so they can be shadowed but are
 * not themselves reported as unused.
 */
#include "Language/Orvanta/Linter/TypeVariables.h"

#include "Support/ScopedMap.h"

namespace orvanta {
namespace {

struct QuantifierScan {
  // Each variable in scope, with the place where its use is noted.
  using Variables = ScopedMap<Symbol, bool*>;

  Variables variables;
  std::vector<Symbol> shadowing;  // outer quantifiers first
  std::vector<Symbol> unused;     // inner quantifiers first

  void scan(Type type) {
    if (const auto* variable = type.as<TypeVar>()) {
      if (bool* const* used = variables.find(variable->name)) **used = true;
    } else if (const auto* quantifier = type.as<ForAll>()) {
      scan(*quantifier);
    } else {
      forEachChild(type, [&](Type child) { scan(child); });
    }
  }

  void scan(const ForAll& quantifier) {
    checkStack();
    if (variables.contains(quantifier.name)) shadowing.push_back(quantifier.name);
    bool used = false;
    // Declared after `used`, so the binding goes before the flag it points to. For `forall a.
    // forall a. a`, only the inner flag is set: `a` is reported once as shadowing and once as
    // unused.
    Variables::Scope scope(variables);
    variables.bind(quantifier.name, &used);
    scan(quantifier.body);
    if (!used) unused.push_back(quantifier.name);
  }
};

}  // namespace

void lintTypeVariables(Warnings& warnings, SourceSpan span, List<TypeArgument> inScope, Type type) {
  if (!type.contains<ForAll>()) return;
  QuantifierScan quantifiers;
  bool ignored = false;
  for (const TypeArgument& argument : inScope) quantifiers.variables.bind(argument.first, &ignored);
  quantifiers.scan(type);
  for (Symbol name : quantifiers.shadowing) warnings.add(span, ShadowedTypeVar{name});
  for (Symbol name : quantifiers.unused) warnings.add(span, UnusedTypeVar{name});
}

}  // namespace orvanta
