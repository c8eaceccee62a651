/*
 * Holds the module names and qualified names that the compiler refers to directly. The qualified
 * names and the list of modules are built from the module constants, so those must stay above
 * them.
 */
#pragma once

// The names that the compiler knows by heart.

#include <algorithm>
#include <array>

#include "Language/Orvanta/Names.h"

namespace orvanta::constants {

inline const ModuleName Prim{"Prim"_sym};
inline const ModuleName PrimBoolean{"Prim.Boolean"_sym};
inline const ModuleName PrimOrdering{"Prim.Ordering"_sym};
inline const ModuleName PrimRow{"Prim.Row"_sym};
inline const ModuleName PrimRowList{"Prim.RowList"_sym};
inline const ModuleName PrimSymbol{"Prim.Symbol"_sym};
inline const ModuleName PrimTypeError{"Prim.TypeError"_sym};
inline const ModuleName DataSymbol{"Data.Symbol"_sym};
inline const ModuleName ControlBind{"Control.Bind"_sym};

// A new `Prim` module must be added here too, since `isPrimModule` knows no other source.
// `Data.Symbol` and `Control.Bind` are left out, so they do not count as `Prim` modules.
inline const std::array primModules{Prim, PrimBoolean, PrimOrdering, PrimRow, PrimRowList, PrimSymbol, PrimTypeError};

// Compares whole names, not prefixes: `Prim.Row` is found, but a `Prim.Other` would not be.
inline bool isPrimModule(ModuleName name) { return std::ranges::find(primModules, name) != primModules.end(); }

inline const Qualified<ProperName> Partial{Prim, {"Partial"_sym}};
inline const Qualified<ProperName> Record{Prim, {"Record"_sym}};
inline const Qualified<ProperName> RowUnion{PrimRow, {"Union"_sym}};
inline const Qualified<ProperName> RowNub{PrimRow, {"Nub"_sym}};
// `Cons` also names an entry of `Prim.RowList` and one of `Prim.Symbol`, so a comparison must
// include the module and not just the last part.
inline const Qualified<ProperName> RowCons{PrimRow, {"Cons"_sym}};
inline const Qualified<ProperName> RowLacks{PrimRow, {"Lacks"_sym}};
inline const Qualified<ProperName> RowToList{PrimRowList, {"RowToList"_sym}};
inline const Qualified<ProperName> RowListNil{PrimRowList, {"Nil"_sym}};
inline const Qualified<ProperName> RowListCons{PrimRowList, {"Cons"_sym}};
inline const Qualified<ProperName> SymbolCompare{PrimSymbol, {"Compare"_sym}};
inline const Qualified<ProperName> SymbolAppend{PrimSymbol, {"Append"_sym}};
inline const Qualified<ProperName> SymbolCons{PrimSymbol, {"Cons"_sym}};
inline const Qualified<ProperName> Fail{PrimTypeError, {"Fail"_sym}};
inline const Qualified<ProperName> Warn{PrimTypeError, {"Warn"_sym}};
// This and `Discard` lie outside the `Prim` modules, so a test with `isPrimModule` does not cover
// them.
inline const Qualified<ProperName> IsSymbol{DataSymbol, {"IsSymbol"_sym}};
inline const Qualified<ProperName> Discard{ControlBind, {"Discard"_sym}};
inline const Qualified<ProperName> orderingLT{PrimOrdering, {"LT"_sym}};
inline const Qualified<ProperName> orderingEQ{PrimOrdering, {"EQ"_sym}};
inline const Qualified<ProperName> orderingGT{PrimOrdering, {"GT"_sym}};

/// Stands where a value is needed that is never looked at.
inline const Qualified<Ident> undefined{Prim, Ident("undefined"_sym)};

}  // namespace orvanta::constants
