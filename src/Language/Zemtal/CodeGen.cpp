#include "Language/Zemtal/CodeGen.h"

namespace zemtal {

ModInfo modInfoOf(support::List<core_erlang::FunName> exports) {
  ModInfo info;
  for (const core_erlang::FunName& name : exports) info[name.atom.name] = name.arity;
  return info;
}

}  // namespace zemtal
