#include "Language/Orvanta/Errors/Renumbering.h"

namespace orvanta {

template <class Variable>
Variable Renumbering::renumber(std::map<int64_t, Variable>& met, Variable variable) {
  int64_t original = std::exchange(variable.number, static_cast<int64_t>(skolems_.size() + unknowns_.size()));
  variable.number = met.try_emplace(original, variable).first->second.number;
  return variable;
}

Type Renumbering::replaceUnknowns(Type type) {
  if (!type.contains<TUnknown, Skolem>()) return type;
  if (auto known = replaced_.find(type.identity()); known != replaced_.end()) return known->second;
  Type replacement = type.match<Type>(
      [&](const TUnknown& unknown) { return renumber(unknowns_, unknown); },
      [&](const Skolem& skolem) { return renumber(skolems_, skolem); },
      [&](const auto&) { return mapChildren(type, [&](Type child) { return replaceUnknowns(child); }); });
  replaced_.emplace(type.identity(), replacement);
  return replacement;
}

Box Renumbering::whereBlock(const Style& style) const {
  std::vector<Box> lines;
  for (const auto& [original, skolem] : skolems_) {
    lines.push_back(line("{} is a rigid type variable", style.code(skolem.name.str() + std::to_string(skolem.number))));
    lines.push_back(line("  bound at {}", displayStartEndPos(skolem.ann.span)));
  }
  for (const auto& [original, unknown] : unknowns_)
    lines.push_back(line("{} is an unknown type", style.code('t' + std::to_string(unknown.number))));
  return lines.empty() ? Box() : moveDown(1, hsep({"where", vcat(lines)}));
}

}  // namespace orvanta
