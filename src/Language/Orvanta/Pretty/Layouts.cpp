/*
 * Stacks the items of a bracketed list in rows.
 */
#include "Language/Orvanta/Pretty/Layouts.h"

namespace orvanta {

Box bracketList(char open, char close, List<Box> items, Box trailer) {
  if (items.empty()) return std::string{open, close};
  std::vector<Box> rows;
  // The row list is still empty at the first item, which thus gets the opening bracket.
  for (const Box& item : items) rows.push_back(hcat({std::string{rows.empty() ? open : ',', ' '}, item}));
  return vcat({vcat(rows), trailer, std::string{close}});
}

}  // namespace orvanta
