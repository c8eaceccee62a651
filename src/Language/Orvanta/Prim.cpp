/*
 * Builds, once per run, the tables that describe the built-in modules, and makes the kind and type
 * constants that the header declares. A local builder files every kind, type and class in the
 * table of its module, and a table's position is that of its module in `primModules`. The first
 * call of `primTables` runs the whole build, and later calls only find an entry. The build reads
 * the header's kind constants, so these must be initialised before that first call.
 */
#include "Language/Orvanta/Prim.h"

#include "Language/Orvanta/Environment.h"

namespace orvanta {
namespace {

using namespace constants;

using PrimTables = std::array<ModuleTables, primModules.size()>;

// A module that is not in the list gives `primModules.size()`, one past the last table.
// `primTables` tests for that, but `Builder::of` does not, so the builder may only be given listed
// modules.
size_t indexOf(ModuleName module) { return std::ranges::find(primModules, module) - primModules.begin(); }

class Builder {
 public:
  // Moves the tables out, so it has to be the last call on a builder.
  PrimTables finish() { return std::move(tables_); }

  // The kind must be a `NamedKind` whose name has a module, since both are read without a test.
  void addKind(Kind kind) {
    const auto& [module, name] = kind.get<NamedKind>().name;
    of(*module).kinds.insert(name);
  }

  void addType(ModuleName module, std::string_view name, List<Kind> arguments, Kind result) {
    of(module).types.emplace(ProperName{Symbol(name)}, TypeEntry{functionKind(arguments, result), ExternData{}});
  }

  // Files the class twice under one name: as a type, whose kind is made from the parameters' kinds
  // and `kindType`, and as class data. The dependencies refer to parameters by their position in
  // `arguments`, counted from 0, so reordering the parameters means renumbering them.
  void addClass(const Qualified<ProperName>& name, List<std::pair<std::string_view, Kind>> arguments,
                List<FunctionalDependency> dependencies = {}) {
    auto kinds = arguments.map([](const auto& argument) { return argument.second; });
    auto parameters = arguments.map([](const auto& argument) { return TypeArgument{argument.first, argument.second}; });
    addType(*name.module, name.name.runProperName.view(), kinds, kindType);
    of(*name.module).typeClasses.emplace(name.name, makeTypeClassData(parameters, {}, {}, dependencies, true));
  }

 private:
  ModuleTables& of(ModuleName module) { return tables_[indexOf(module)]; }

  PrimTables tables_;
};

PrimTables buildPrimTables() {
  Builder prim;
  Kind row = Row{NullSourceAnn, kindType};
  // For `RowUnion` with its parameters left, right and union, `{{1, 2}, {0}}` reads: right and
  // union determine left.
  List<FunctionalDependency> anyTwoDetermineTheThird{{{0, 1}, {2}}, {{1, 2}, {0}}, {{2, 0}, {1}}};
  FunctionalDependency firstDeterminesSecond{{0}, {1}};
  FunctionalDependency twoDetermineThird{{0, 1}, {2}};

  for (Kind kind : {kindType, kindSymbol, kindBoolean, kindOrdering, kindRowList, kindDoc}) prim.addKind(kind);

  for (auto name : {"String", "Char", "Float", "Integer", "Boolean"}) prim.addType(Prim, name, {}, kindType);
  for (auto name : {"Function", "Tuple"}) prim.addType(Prim, name, {kindType, kindType}, kindType);
  prim.addType(Prim, "List", {kindType}, kindType);
  prim.addType(Prim, "Record", {row}, kindType);
  prim.addClass(Partial, {});

  for (auto name : {"True", "False"}) prim.addType(PrimBoolean, name, {}, kindBoolean);
  for (auto name : {"LT", "EQ", "GT"}) prim.addType(PrimOrdering, name, {}, kindOrdering);

  prim.addClass(RowUnion, {{"left", row}, {"right", row}, {"union", row}}, anyTwoDetermineTheThird);
  prim.addClass(RowNub, {{"original", row}, {"nubbed", row}}, {firstDeterminesSecond});
  prim.addClass(RowLacks, {{"label", kindSymbol}, {"row", row}});
  // The label, `a` and the tail (0, 1, 2) determine the row (3); the label and the row (0, 3)
  // determine `a` and the tail (1, 2).
  prim.addClass(RowCons, {{"label", kindSymbol}, {"a", kindType}, {"tail", row}, {"row", row}},
                {{{0, 1, 2}, {3}}, {{0, 3}, {1, 2}}});

  prim.addType(PrimRowList, "Cons", {kindSymbol, kindType, kindRowList}, kindRowList);
  prim.addType(PrimRowList, "Nil", {}, kindRowList);
  prim.addClass(RowToList, {{"row", row}, {"list", kindRowList}}, {firstDeterminesSecond});

  prim.addClass(SymbolAppend, {{"left", kindSymbol}, {"right", kindSymbol}, {"appended", kindSymbol}},
                anyTwoDetermineTheThird);
  prim.addClass(SymbolCompare, {{"left", kindSymbol}, {"right", kindSymbol}, {"ordering", kindOrdering}},
                {twoDetermineThird});
  prim.addClass(SymbolCons, {{"head", kindSymbol}, {"tail", kindSymbol}, {"symbol", kindSymbol}},
                {twoDetermineThird, {{2}, {0, 1}}});

  for (const auto& name : {Fail, Warn}) prim.addClass(name, {{"message", kindDoc}});
  for (auto name : {"Text", "QuoteLabel"}) prim.addType(PrimTypeError, name, {kindSymbol}, kindDoc);
  for (auto name : {"Beside", "Above"}) prim.addType(PrimTypeError, name, {kindDoc, kindDoc}, kindDoc);
  prim.addType(PrimTypeError, "Quote", {kindType}, kindDoc);

  return prim.finish();
}

}  // namespace

Kind detail::primKind(ModuleName module, Symbol name) {
  return permanent([&] { return Kind(NamedKind{NullSourceAnn, {module, {name}}}); });
}

Type detail::primType(Symbol name) {
  return permanent([&] { return srcTypeConstructor({Prim, {name}}); });
}

const ModuleTables* primTables(ModuleName module) {
  // A local static is initialised once, even if several threads call at the same time, so the
  // pointers handed out stay valid between calls.
  static const PrimTables tables = permanent(buildPrimTables);
  size_t index = indexOf(module);
  return index < tables.size() ? &tables[index] : nullptr;
}

}  // namespace orvanta
