#pragma once

#include <memory>
#include <set>

#include <absl/container/flat_hash_set.h>

#include "Language/Zemtal/CodeGen/TopLevel.h"
#include "Support/ScopedMap.h"

namespace zemtal::codegen {

/// The most parameters that a function can have on the VM. `erlc` writes a module with more, which the VM refuses.
constexpr size_t kMostParameters = 255;

/// A function of the translation that has too many parameters, and where it was written.
struct OverlongFunction {
  orvanta::SourceSpan span;
  size_t parameters;
  size_t captured = 0;  ///< how many of the parameters are for values that it uses from around it
};

/// Translates the definitions of one module.
///
/// Arities follow from the translation: a lambda whose body comes out as a `Lam` is merged with it. So whether a rule
/// yields a `Lam` or some other expression for a function shows in what the module exports.
class Generator {
 public:
  explicit Generator(TopLevel& topLevel) : topLevel_(topLevel) {}

  FunDef topBindToErl(const corefn::Binding& binding);

  /// The numbers of arguments with which the definitions so far use `callHelper`.
  const std::set<size_t>& helperCalls() const { return helperCalls_; }

  /// The first function so far that the VM cannot load. The translation goes on without regard to it.
  const std::optional<OverlongFunction>& overlongFunction() const { return overlong_; }

 private:
  using Locals = ScopedMap<Ident, Referent>;

  // Local functions defined together. The code after them calls them by name, or else through funs in variables.
  struct LocalGroup {
    List<FunDef> definitions;
    List<Var> variables;
    List<Expr> funs;

    Expr around(Expr body) const;
  };

  // The values that a function being written uses from around it. `erlc` makes of a fun, and of each function of a
  // `letrec`, a function that takes them ahead of its parameters. A fun takes those of any fun in it, and of any local
  // function that it names; each function of a `letrec` takes those of its whole group. The fun for the later
  // alternatives of a `case` counts with the function around it, since `erlc` writes it in place where one clause goes
  // on to it.
  class Captures {
   public:
    explicit Captures(Generator& generator);
    Captures(const Captures&) = delete;
    Captures& operator=(const Captures&) = delete;
    ~Captures();

    size_t count() const { return generator_.frames_.back().values.size(); }

    // From then on, a reference to one of these local functions counts as a use of the values so far.
    void rememberFor(List<Ident> group);

   private:
    Generator& generator_;
  };

  struct Frame {
    size_t firstVariable;  // those numbered lower come from around the function
    absl::flat_hash_set<size_t> values;
  };

  // Expressions.cpp
  Expr exprToErl(corefn::Expr expr);
  List<Expr> exprsToErl(List<corefn::Expr> exprs);
  Expr literalToErl(orvanta::LiteralOf<corefn::Expr> literal);
  Expr recordToErl(const orvanta::ObjectLiteral<corefn::Expr>& record);
  Expr constructorToErl(const corefn::Constructor& constructor);
  Expr updateToErl(const corefn::ObjectUpdate& update);
  Lam functionToErl(corefn::Expr expr);
  Lam checkArity(const Lam& function, orvanta::SourceSpan span, size_t captured = 0);
  Expr letToErl(const corefn::Let& let);
  LocalGroup bindLocals(corefn::Bind bind);
  List<FunDef> writeGroup(List<corefn::Binding> members);
  Var freshVariable();
  List<Var> freshVariables(size_t count);
  Var bindVariable(Ident name);
  Literal labelToErl(orvanta::OVString label);

  // Calls.cpp
  Referent resolve(const corefn::Var& variable);
  void noteUse(const Referent& local);
  GState stateFor(std::optional<orvanta::ModuleName> sought) const;
  Expr referenceToErl(const Referent& referent);
  Expr appToErl(corefn::Expr application);
  Expr callTopLevel(Expr function, List<Expr> arguments);
  Expr callValue(Expr function, List<Expr> arguments);
  Lam awaitArguments(Expr function, List<Expr> given, size_t missing);

  // Matching.cpp
  Expr caseToErl(const corefn::Case& match);
  Expr altsToErl(List<Expr> scrutinees, List<corefn::CaseAlternative> alternatives);
  Ann<Alt> altToErl(const corefn::CaseAlternative& alternative, Expr noMatch);
  Expr guardsToErl(List<corefn::GuardedExpr> guards, Expr noMatch);
  Pat binderToErl(corefn::Binder binder);
  List<Pat> bindersToErl(List<corefn::Binder> binders);
  Pat literalToErl(orvanta::LiteralOf<corefn::Binder> literal);

  TopLevel& topLevel_;
  Locals locals_;
  // No two variables of one definition have the same number, so code can move between scopes without capture.
  size_t nextVariable_ = 0;
  std::vector<Symbol> variableNames_;
  absl::flat_hash_map<orvanta::OVString, Symbol> labels_;
  std::set<size_t> helperCalls_;
  std::optional<OverlongFunction> overlong_;
  std::vector<Frame> frames_;
  // The values that each local function of a group that is written takes from around it, by the function's name.
  absl::flat_hash_map<Symbol, std::shared_ptr<const std::vector<size_t>>> groupValues_;
};

// The literals that have no elements, which are alike in expressions and in patterns.
inline Literal constantToErl(orvanta::BooleanLiteral literal) { return boolean(literal.value); }
inline Literal constantToErl(orvanta::CharLiteral literal) { return LChar{literal.value}; }

inline Literal constantToErl(orvanta::StringLiteral literal) {
  return LString{Symbol(literal.value.decodeStringWithReplacement())};
}

inline Literal constantToErl(const orvanta::NumericLiteral& literal) {
  return literal.value.match<Literal>([](const Integer& value) { return LInt{value}; },
                                      [](double value) { return LFloat{value}; });
}

}  // namespace zemtal::codegen
