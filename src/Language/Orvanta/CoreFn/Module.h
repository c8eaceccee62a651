#pragma once

#include "Language/Orvanta/CoreFn/Expr.h"

namespace orvanta::corefn {

struct Module {
  SourceSpan cmSourceSpan;
  List<Comment> cmComments;
  ModuleName cmName;
  Symbol cmPath;
  /// Every module that is imported or referred to, ascending. The module itself and built-in ones may be among them.
  List<std::pair<Ann, ModuleName>> cmImports;
  List<Ident> cmExports;
  List<Ident> cmForeign;
  List<Bind> cmDecls;
  DESCRIBE(Module, cmSourceSpan, cmComments, cmName, cmPath, cmImports, cmExports, cmForeign, cmDecls);
};

}  // namespace orvanta::corefn
