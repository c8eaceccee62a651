#pragma once

#include <string_view>
#include <vector>

#include "Language/Orvanta/Docs/Types.h"
#include "Language/Orvanta/Environment.h"

namespace orvanta::docs {

/// Puts together the documentation of one built-in module. An entry is given its title and its text; all else comes
/// from the module's tables, which must have it. A line feed that opens a text is dropped, so that the text
/// can be written as a block.
class PrimModuleBuilder {
 public:
  PrimModuleBuilder(ModuleName name, std::string_view comments);

  void addKind(std::string_view title, std::string_view text);
  void addType(std::string_view title, std::string_view text);
  void addClass(std::string_view title, std::string_view text);

  Module finish() const { return {name_, comments_, declarations_, {}}; }

 private:
  void add(std::string_view title, std::string_view text, const DeclarationInfo& info);

  ModuleName name_;
  Symbol comments_;
  const ModuleTables& tables_;
  std::vector<Declaration> declarations_;
};

}  // namespace orvanta::docs
