/*
 * Ends generation with an internal error, whose text for an unresolved name is a dump of the
 * generator's state.
 */
#include "Language/Zemtal/CodeGen/Failures.h"

#include "Language/CoreErlang/TextForms.h"
#include "Language/Orvanta/Forms/Text/Types.h"

namespace zemtal::codegen {
namespace {

using namespace support;

std::string renderState(const GState& state) {
  // The labels are independent of the member names, so `ownArities` prints as `_globalVar` and
  // renaming a member leaves the text unchanged.
  return show(recordForm("GState", {{"_gsmoduleName", state.moduleName},
                                    {"_ffiFun", state.foreignFunctions},
                                    {"_globalVar", state.ownArities},
                                    {"_localVar", state.localVariables},
                                    {"_letMap", state.localFunctions},
                                    {"_binderVarIndex", state.nextVariable},
                                    {"_modInfoMap", state.importedArities}}));
}

}  // namespace

void errorExportVar() { internalError("error of export var!"); }

void failUnresolved(const GState& state, const orvanta::Qualified<orvanta::Ident>& name) {
  // The two texts are joined with no separator.
  internalError(renderState(state) + show(name));
}

}  // namespace zemtal::codegen
