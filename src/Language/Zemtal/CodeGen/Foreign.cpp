#include "Language/Zemtal/CodeGen/Foreign.h"

#include <algorithm>

#include <absl/container/flat_hash_set.h>
#include <fmt/core.h>

#include "Support/ScopedMap.h"

namespace zemtal::codegen {
namespace {

// `<value>` means the value, but `erlc` refuses it as an argument.
std::optional<Expr> onlyValueOf(Expr expr) {
  const auto* annotated = expr.as<Ann<Expr>>();
  const auto* values = (annotated != nullptr ? annotated->node : expr).as<Exprs>();
  return values != nullptr && values->elements.size() == 1 ? std::optional(values->elements[0]) : std::nullopt;
}

}  // namespace

// Rewrites one definition. Annotations inside it stay: `erlc` needs those of a `receive` that it has compiled.
class ForeignDefinitions::Linker {
 public:
  explicit Linker(ForeignDefinitions& file) : file_(file) {}

  Expr link(Expr function) {
    function = readLoosely(function);
    (*this)(function);
    return function;
  }

  bool operator()(Expr& expr) {
    if (std::optional<Expr> value = onlyValueOf(expr)) {
      expr = *value;
      (*this)(expr);
      return true;
    }
    const auto* name = expr.as<FunName>();
    if (name == nullptr) return updateParts(expr, *this);
    if (!isOfFile(*name)) return false;
    expr = file_.use(*name);
    return true;
  }

  bool operator()(LetRec& let) {
    Shadowed::Scope scope(shadowed_);
    for (const FunDef& definition : let.definitions) shadowed_.bind(definition.name.node, {});
    return updateParts(let, *this);
  }

  template <class Part>
  bool operator()(Part& part) {
    if constexpr (HasParts<Part> && !holdsAnyOf<Part, Const, Pat, Var, Literal, FunName>())
      return updateParts(part, *this);
    else
      return false;
  }

 private:
  using Shadowed = ScopedMap<FunName, std::monostate>;

  bool isOfFile(const FunName& name) const { return file_.definitions_.contains(name) && !shadowed_.contains(name); }

  // `'v'/0` stands for the value of `v`, as the name of a constant does in Zemtal. A wrong arity is forgiven, as it is
  // for a foreign import.
  Expr looseReference(const FunName& name) const {
    std::optional<FunName> function = isOfFile(name) ? std::optional(name) : file_.chosen(name.atom.name);
    if (!function) return name;
    return name.arity == 0 ? App{*function, {}} : Expr(*function);
  }

  // A name is read loosely where only funs and calls are around it. Below any other construct it means what it does in
  // all Core Erlang.
  Expr readLoosely(Expr expr) const {
    auto inEach = [&](List<Expr> arguments) { return arguments.map([&](Expr each) { return readLoosely(each); }); };
    auto isBare = [](Expr part) { return !part.is<Ann<Expr>, Exprs>(); };
    return expr.match<Expr>(
        [&](const FunName& name) { return looseReference(name); },
        [&](const Ann<Expr>& annotated) { return Ann<Expr>{readLoosely(annotated.node), annotated.annotations}; },
        [&](const Lam& lambda) { return Lam{lambda.parameters, readLoosely(lambda.body)}; },
        [&](const App& call) {
          bool isCallOfConstant = call.function.is<FunName>() && call.arguments.empty();
          if (isCallOfConstant || !isBare(call.function)) return call;
          return App{readLoosely(call.function), inEach(call.arguments)};
        },
        [&](const ModCall& call) {
          if (!isBare(call.module) || !isBare(call.function)) return call;
          return ModCall{readLoosely(call.module), readLoosely(call.function), inEach(call.arguments)};
        },
        [&](const auto&) { return expr; });
  }

  ForeignDefinitions& file_;
  Shadowed shadowed_;
};

ForeignDefinitions::ForeignDefinitions(List<FunDef> definitions, List<FunName> exports) {
  absl::flat_hash_map<Symbol, std::vector<FunName>> ofName;
  for (const FunDef& definition : definitions) {
    const FunName& name = definition.name.node;
    if (definitions_.insert_or_assign(name, Definition{definition.function.node.get<Lam>()}).second)
      ofName[name.atom.name].push_back(name);
  }
  absl::flat_hash_set<FunName> exported(exports.begin(), exports.end());
  for (auto& [name, functions] : ofName) {
    if (functions.size() == 1) {
      chosen_[name] = functions[0];
      continue;
    }
    auto isExported = [&](const FunName& function) { return exported.contains(function); };
    auto marked = std::ranges::count_if(functions, isExported);
    if (marked == 1)
      chosen_[name] = *std::ranges::find_if(functions, isExported);
    else
      ambiguous_[name] = {std::move(functions), marked > 1};
  }
}

std::optional<FunName> ForeignDefinitions::chosen(Symbol name) {
  if (auto found = chosen_.find(name); found != chosen_.end()) return found->second;
  auto found = ambiguous_.find(name);
  if (found != ambiguous_.end() && !ambiguity_) ambiguity_ = found->second;
  return std::nullopt;
}

std::optional<FunName> ForeignDefinitions::use(Symbol name) {
  if (std::optional<FunName> function = chosen(name)) return use(*function);
  auto found = ambiguous_.find(name);
  return found != ambiguous_.end() ? std::optional(found->second.definitions.front()) : std::nullopt;
}

void ForeignDefinitions::exportDefinition(Symbol name) {
  std::optional<FunName> function = chosen(name);
  if (!function) return;
  definitions_.at(*function).linkedName = *function;
  used_.push_back(*function);
}

FunName ForeignDefinitions::use(const FunName& name) {
  auto& [function, linkedName] = definitions_.at(name);
  if (!linkedName) {
    linkedName = {{helperName(name)}, function.parameters.size()};
    used_.push_back(name);
  }
  return *linkedName;
}

// No name in Zemtal begins with a dollar or has a slash, so `$name/arity` meets none. The VM takes no atom of more than
// 255 bytes, though: a longer name is cut short and numbered, as `$nam/arity#1`, and no full name ends so.
Symbol ForeignDefinitions::helperName(const FunName& name) {
  constexpr size_t kLongestAtom = 255;
  std::string full = fmt::format("${}/{}", name.atom.name.view(), name.arity);
  if (full.size() <= kLongestAtom) return Symbol(full);
  std::string end = fmt::format("/{}#{}", name.arity, ++shortenedNames_);
  std::string_view start = std::string_view(full).substr(0, kLongestAtom - end.size());
  // Whole characters only.
  while ((static_cast<unsigned char>(full[start.size()]) & 0xC0) == 0x80) start.remove_suffix(1);
  return Symbol(fmt::format("{}{}", start, end));
}

std::vector<FunDef> ForeignDefinitions::link() {
  std::vector<FunDef> linked;
  // Linking one definition may add others to those in use.
  while (linked.size() < used_.size()) {
    const Definition& definition = definitions_.at(used_[linked.size()]);
    linked.push_back({{*definition.linkedName}, {Linker(*this).link(definition.function)}});
  }
  return linked;
}

std::vector<std::pair<FunName, Lam>> ForeignDefinitions::available() const {
  std::vector<std::pair<FunName, Lam>> functions;
  for (const auto& [_, name] : chosen_) functions.emplace_back(name, definitions_.at(name).function);
  return functions;
}

}  // namespace zemtal::codegen
