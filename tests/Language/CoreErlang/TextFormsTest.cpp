/*
 * Checks the text that show gives for Core Erlang syntax trees, in which the constructors and
 * wrappers around a node are written out. The table pairs a tree with its expected text, and the
 * loop at the end compares them.
 */
#include <gtest/gtest.h>

#include "Language/CoreErlang/TextForms.h"

namespace core_erlang {
namespace {

TEST(CoreErlangText, SpellsOutEveryWrapper) {
  Var x{"X"_sym};
  // A node without annotations is shown under Constr and one with them under Ann, so nil gives
  // Expr (Constr (Lit LNil)) as an Expr, but Ann (Lit LNil) [] in the Catch case.
  Expr nil = Literal(LNil{});
  std::string var = R"(Var (Constr "X"))";
  std::string one = "Expr (Constr (Lit LNil))";
  // x is converted by its place: to the alias variable, to a key (KVar) and to a pattern (PVar).
  Pat alias = PAlias{x, PMap{{{Key(x), PList{{}, Pat(x)}}}}};
  const std::pair<TextForm, std::string> cases[] = {
      {Expr(App{FunName{{"f"_sym}, 1}, {Literal(LInt{Integer(-2)})}}),
       R"(App (Expr (Constr (Fun (FunName (Atom "f",1))))) [Expr (Constr (Lit (LInt (-2))))])"},
      {FunDef{{{{"main"_sym}, 0}}, {Lam{{}, nil}}},
       R"(FunDef (Constr (FunName (Atom "main",0))) (Constr (Lam [] ()" + one + ")))"},
      {Expr(Catch{Ann<Expr>{Exprs{{x, Ann<Expr>{nil, List<Const>()}}}, List<Const>{CTuple{{Literal(LNil{})}}}}}),
       "Catch (Exprs (Ann [Constr (EVar (" + var + ")),Ann (Lit LNil) []] [CTuple [CLit LNil]]))"},
      {Expr(Let{{x}, nil, EList{{nil}}}), "Let ([" + var + "]," + one + ") (Expr (Constr (List (L [" + one + "]))))"},
      {Expr(ModCall{nil, nil, {}}), "ModCall (" + one + ',' + one + ") []"},
      {Expr(Try{nil, {{x}, nil}, {{}, nil}}), "Try (" + one + ") ([" + var + "]," + one + ") ([]," + one + ')'},
      {Expr(Binary{{{nil, {nil}}}}), "Binary [Bitstring (" + one + ") [" + one + "]]"},
      {alias, "PAlias (Alias (" + var + ") (PMap (Map [(KVar (" + var + "),PList (LL [] (PVar (" + var + "))))])))"},
      {Expr(Rec{{{{Pats{}, nil, nil}}}, {nil, nil}}), "Rec [Constr (Alt (Pats (Constr [])) (Guard (" + one + ")) (" +
                                                          one + "))] (TimeOut (" + one + ") (" + one + "))"},
  };
  for (const auto& [form, expected] : cases) EXPECT_EQ(show(form), expected);
}

}  // namespace
}  // namespace core_erlang
