/*
 * Checks that the generator, on a name it cannot resolve, throws an error that shows what it did
 * know. Each case feeds a hand-made module to moduleToErl, with a callback that supplies the
 * functions of imported modules.
 */
#include <gmock/gmock.h>

#include "Language/Zemtal/CodeGen.h"

namespace zemtal {
namespace {

using namespace orvanta;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST(GeneratorFailures, SayWhatCouldBeResolved) {
  ModInfo imported{{"g"_sym, 2}};
  auto translate = [&](const corefn::Module& module) {
    return moduleToErl(module, std::nullopt, [&](ModuleName) -> const ModInfo& { return imported; });
  };
  Ident f("f"_sym);
  // Exports f but declares nothing, so the export has no arity to go with it.
  corefn::Module module{.cmName = ModuleName("M"_sym), .cmExports = {f}};
  EXPECT_THAT([&] { return translate(module); }, ThrowsMessage<InternalError>(HasSubstr("error of export var!")));

  // The body asks for A.f while only A.g is known. By then f is recorded with arity 1, for its one
  // parameter x.
  corefn::Expr body = corefn::Var{{}, qualified(ModuleName("A"_sym), f)};
  module.cmDecls = {corefn::NonRec{{{}, f, corefn::Abs{{}, Ident("x"_sym), body}}}};
  EXPECT_THAT([&] { return translate(module); },
              ThrowsMessage<InternalError>(HasSubstr(
                  R"(GState {_gsmoduleName = ModuleName [ProperName {runProperName = "M"}], _ffiFun = fromList [], )"
                  R"(_globalVar = fromList [("M.f",1)], _localVar = fromList [("x",0)], _letMap = fromList [], )"
                  R"(_binderVarIndex = 1, _modInfoMap = fromList [("A",fromList [("A.g",2)])]})"
                  R"(Qualified (Just (ModuleName [ProperName {runProperName = "A"}])) (Ident "f"))")));
}

}  // namespace
}  // namespace zemtal
