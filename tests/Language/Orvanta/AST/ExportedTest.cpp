/*
 * Parses one small module under different export lists and checks which declarations
 * exportedDeclarations keeps, and in which order. outline turns a declaration into a short text,
 * and the results are joined and compared as strings.
 */
#include <gtest/gtest.h>

#include "Language/Orvanta/AST/Exported.h"
#include "Language/Orvanta/CST/Parse.h"
#include "Language/Orvanta/Pretty/References.h"
#include "Support/Join.h"

namespace orvanta {
namespace {

// A type is followed by its constructors, and what has no name is a dash.
std::string outline(Declaration declaration) {
  std::optional<Name> name = declaredName(declaration);
  std::string text = name ? runName(*name) : "-";
  if (const auto* data = declaration.as<DataDeclaration>()) {
    for (const auto& constructor : data->constructors) text += ' ' + constructor.dataCtorName.runProperName.str();
  }
  return text;
}

TEST(ExportedDeclarations, FollowTheExportList) {
  const std::string body = R"( where
a :: T
a = A
data T = A | B
data U = U
class C x
instance C T
instance C U => Other.D (Other.F x)
instance Other.D Other.G
b = B
)";
  // Without a list the source order stays. With one, the instances come first, then the exports, a
  // repeated name at its last place: (a, b, a) gives b, a. T(B) and T(A) join into T A B. An
  // instance is left out if it needs a class or type of this module that is not exported, as dF
  // needs both C and U; dG names only foreign ones and stays.
  for (auto [exports, expected] : {
           std::pair{"", "-, a, T A B, U U, C, cT, dF, dG, b"},
           {"(b, T(..), a)", "dG, b, T A B, a"},
           {"(a, b, a)", "dG, b, a"},
           {"(T(B), U, T(A))", "dG, U, T A B"},
           {"(class C, T(B))", "cT, dG, C, T B"},
           {"(U, class C)", "dF, dG, U, C"},
           {"(class T, C, module M)", "dG"},
       }) {
    Module module = cst::parseModule("M.zt"_sym, std::string("module M ") + exports + body).value();
    List<Declaration> exported = exportedDeclarations(module).filter(
        [](Declaration declaration) { return !declaration.is<ImportDeclaration>(); });
    EXPECT_EQ(join(exported, ", ", outline), expected) << exports;
  }
}

}  // namespace
}  // namespace orvanta
