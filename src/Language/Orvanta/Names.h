#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Support/Parts.h"
#include "Support/Symbol.h"

namespace orvanta {

using namespace support;

/// A capitalised name: of a type, a data constructor, a class or a kind.
struct ProperName {
  Symbol runProperName;
  DESCRIBE(ProperName, runProperName);

  auto operator<=>(const ProperName&) const = default;
  template <class Hash>
  friend Hash AbslHashValue(Hash hash, ProperName name) {
    return hashParts(std::move(hash), name);
  }
};

/// The name of a value operator or a type operator.
struct OpName {
  Symbol runOpName;
  DESCRIBE(OpName, runOpName);

  auto operator<=>(const OpName&) const = default;
  template <class Hash>
  friend Hash AbslHashValue(Hash hash, OpName name) {
    return hashParts(std::move(hash), name);
  }
};

/// A dotted module name. The order is segment by segment, so `A.B` comes before `A'`.
class ModuleName {
 public:
  constexpr ModuleName() = default;
  /// From a dotted text without empty segments; `moduleNameFromString` takes any text.
  explicit ModuleName(Symbol dotted) : dotted_(dotted) {}

  Symbol dotted() const { return dotted_; }
  std::vector<ProperName> segments() const;

  bool operator==(const ModuleName&) const = default;
  std::strong_ordering operator<=>(const ModuleName& other) const;
  template <class Hash>
  friend Hash AbslHashValue(Hash hash, ModuleName name) {
    return Hash::combine(std::move(hash), name.dotted_);
  }

 private:
  Symbol dotted_;
};

/// A value's name: one from the source, a generated one, or the one for a value that is never used, in that order.
class Ident {
 public:
  constexpr Ident() = default;
  explicit Ident(Symbol name) : name_(name) {}
  static Ident generated(int64_t number) { return {Form::Numbered, Symbol(), number}; }
  static Ident generated(Symbol name, int64_t number) { return {Form::NamedAndNumbered, name, number}; }
  static Ident unused() { return {Form::Unused, Symbol(), 0}; }

  bool isPlain() const { return form() == Form::Plain; }
  bool isUnused() const { return form() == Form::Unused; }

  /// The text of a plain identifier, or the name part of a generated one that has it.
  std::optional<Symbol> name() const {
    return isPlain() || form() == Form::NamedAndNumbered ? std::optional(name_) : std::nullopt;
  }
  /// The counter of a generated identifier; it has 62 bits.
  int64_t number() const { return numberAndForm_ >> 2; }

  bool operator==(const Ident&) const = default;
  std::strong_ordering operator<=>(const Ident& other) const;
  template <class Hash>
  friend Hash AbslHashValue(Hash hash, Ident ident) {
    return Hash::combine(std::move(hash), ident.name_, ident.numberAndForm_);
  }

 private:
  enum class Form { Plain, Numbered, NamedAndNumbered, Unused };

  Ident(Form form, Symbol name, int64_t number)
      : name_(name), numberAndForm_(number << 2 | static_cast<int64_t>(form)) {}
  Form form() const { return static_cast<Form>(numberAndForm_ & 3); }

  Symbol name_;
  int64_t numberAndForm_ = 0;
};

/// A name with the module that qualifies it, if one does. Unqualified names come first in the order.
template <class T>
struct Qualified {
  std::optional<ModuleName> module;
  T name;
  DESCRIBE(Qualified, module, name);

  auto operator<=>(const Qualified&) const = default;
  template <class Hash>
  friend Hash AbslHashValue(Hash hash, const Qualified& qualified) {
    return Hash::combine(std::move(hash), qualified.module.value_or(ModuleName()), qualified.name);
  }
};

template <class T>
Qualified<T> unqualified(T name) {
  return {std::nullopt, name};
}

template <class T>
Qualified<T> qualified(ModuleName module, T name) {
  return {module, name};
}

struct IdentName {
  Ident name;
  DESCRIBE(IdentName, name);
};
struct ValOpName {
  OpName name;
  DESCRIBE(ValOpName, name);
};
struct TyName {
  ProperName name;
  DESCRIBE(TyName, name);
};
struct TyOpName {
  OpName name;
  DESCRIBE(TyOpName, name);
};
struct DctorName {
  ProperName name;
  DESCRIBE(DctorName, name);
};
struct TyClassName {
  ProperName name;
  DESCRIBE(TyClassName, name);
};
struct ModName {
  ModuleName name;
  DESCRIBE(ModName, name);
};
struct KiName {
  ProperName name;
  DESCRIBE(KiName, name);
};

/// Any name, together with the namespace it lives in.
struct Name : OneOf<IdentName, ValOpName, TyName, TyOpName, DctorName, TyClassName, ModName, KiName> {
  using OneOf::OneOf;

  std::weak_ordering operator<=>(const Name& other) const;
  bool operator==(const Name& other) const { return (*this <=> other) == 0; }
  template <class Hash>
  friend Hash AbslHashValue(Hash hash, const Name& name) {
    return hashParts(std::move(hash), name);
  }
};

/// The module name of a text, cut at its dots; empty segments are dropped.
ModuleName moduleNameFromString(std::string_view text);
inline std::string runModuleName(ModuleName name) { return name.dotted().str(); }

/// Whether the first segment is `Prim`.
bool isBuiltinModuleName(ModuleName name);

/// The name of an instance whose own name, made from its class and its head, is taken: that name, a `$` and a number.
/// No source can write it, and no generated name has it, for those begin with the `$`.
Ident renamedInstance(Ident name, size_t number);

/// `x`, `$3`, `$v3` or `$__unused`. A renamed instance is shown by the name that it was made from, which is the one
/// that its user knows.
std::string runIdent(Ident ident);

/// The text of a name, interned.
inline Symbol symbolOf(Ident name) { return name.isPlain() ? *name.name() : Symbol(runIdent(name)); }
inline Symbol symbolOf(ProperName name) { return name.runProperName; }

/// The operator in parentheses.
std::string showOp(OpName name);

/// The name after its module and a dot, if it has a module. An operator is written as by `showOp`.
std::string showQualified(const Qualified<Ident>& name);
std::string showQualified(const Qualified<ProperName>& name);
std::string showQualified(const Qualified<OpName>& name);
std::string showQualified(std::optional<ModuleName> module, std::string_view name);

}  // namespace orvanta
