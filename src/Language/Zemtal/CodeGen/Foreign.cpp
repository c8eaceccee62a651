#include "Language/Zemtal/CodeGen/Foreign.h"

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
    auto last = file_.lastOfName_.find(name.atom.name);
    if (last == file_.lastOfName_.end()) return name;
    Expr function = isOfFile(name) ? name : last->second;
    return name.arity == 0 ? App{function, {}} : function;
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

ForeignDefinitions::ForeignDefinitions(List<FunDef> definitions) {
  for (const FunDef& definition : definitions) {
    const FunName& name = definition.name.node;
    definitions_[name] = {definition.function.node.get<Lam>()};
    lastOfName_[name.atom.name] = name;
  }
}

std::optional<FunName> ForeignDefinitions::use(Symbol name) {
  auto found = lastOfName_.find(name);
  return found != lastOfName_.end() ? std::optional(use(found->second)) : std::nullopt;
}

void ForeignDefinitions::exportDefinition(Symbol name) {
  auto found = lastOfName_.find(name);
  if (found == lastOfName_.end()) return;
  definitions_.at(found->second).linkedName = found->second;
  used_.push_back(found->second);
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
  for (const auto& [_, name] : lastOfName_) functions.emplace_back(name, definitions_.at(name).function);
  return functions;
}

}  // namespace zemtal::codegen
