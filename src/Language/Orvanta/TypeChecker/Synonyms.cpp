#include "Language/Orvanta/TypeChecker/Synonyms.h"

#include <absl/container/inlined_vector.h>

#include "Language/Orvanta/Constants.h"
#include "Language/Orvanta/Errors.h"
#include "Language/Orvanta/SharedTypes.h"

namespace orvanta {
namespace {

// Cycles by name are caught in desugaring, but deriving expands types before their kinds are checked, and
// `type W f = f f` makes `W W` its own expansion.
constexpr size_t kExpansionDepthLimit = 10'000;

class Expander {
 public:
  explicit Expander(const Environment& environment) : environment_(environment) {}

  Result<Type> run(Type type) {
    Type expanded = expand(type);
    return failure_ ? Result<Type>(fail(*failure_)) : expanded;
  }

 private:
  // A synonym and the very nodes that it is applied to.
  using Application = std::pair<const SynonymEntry*, absl::InlinedVector<uintptr_t, 2>>;

  Type expand(Type type) {
    if (failure_ || type.is<TUnknown, TypeVar, Skolem, REmpty>()) return type;
    return memo_.of(type, [&] { return expandNode(type); });
  }

  Type expandNode(Type type) {
    Type head = type;
    size_t given = 0;
    for (; head.is<TypeApp>(); ++given) head = head.get<TypeApp>().function;
    const auto* constructor = head.as<TypeConstructor>();
    if (constructor == nullptr && given == 0) return expandChildren(type);

    const SynonymEntry* synonym = constructor != nullptr ? findSynonym(constructor->name) : nullptr;
    if (synonym == nullptr) return expandArguments(type);
    if (synonym->arguments.size() < given) return expandChildren(type);
    if (synonym->arguments.size() > given) return giveUp(PartiallyAppliedSynonym{constructor->name}, type);
    if (depth_ == kExpansionDepthLimit) return giveUp(CycleInTypeSynonym{constructor->name.name}, type);
    ScopedValue deeper(depth_, depth_ + 1);
    return depth_ == 1 ? expand(bodyFor(*synonym, type)) : expandNested(*synonym, type);
  }

  // The dictionary types of a hierarchy of classes reach the same application along every path through it.
  Type expandNested(const SynonymEntry& synonym, Type application) {
    Application key{&synonym, {}};
    for (Type part = application; part.is<TypeApp>(); part = part.get<TypeApp>().function)
      key.second.push_back(part.get<TypeApp>().argument.identity());
    if (auto known = applications_.find(key); known != applications_.end()) return known->second;
    Type expanded = expand(bodyFor(synonym, application));
    applications_.emplace(std::move(key), expanded);
    return expanded;
  }

  // Most constructors are those of `Prim`, which has no synonyms.
  const SynonymEntry* findSynonym(const Qualified<ProperName>& name) const {
    return name.module == constants::Prim ? nullptr : environment_.findSynonym(name);
  }

  Type expandChildren(Type type) {
    return mapChildren(type, [&](Type child) { return expand(child); });
  }

  // For an application whose head is known to be no synonym.
  Type expandArguments(Type type) {
    const auto* application = type.as<TypeApp>();
    if (application == nullptr) return type.is<TypeConstructor>() ? type : expand(type);
    checkStack();
    Type function = expandArguments(application->function);
    Type argument = expand(application->argument);
    if (same(function, application->function) && same(argument, application->argument)) return type;
    return TypeApp{application->ann, function, argument};
  }

  static Type bodyFor(const SynonymEntry& synonym, Type application) {
    if (synonym.arguments.empty()) return synonym.body;
    TypeSubstitution arguments(synonym.arguments.size());
    for (size_t i = arguments.size(); i-- > 0; application = application.get<TypeApp>().function)
      arguments[i] = {synonym.arguments[i].first, application.get<TypeApp>().argument};
    return replaceAllTypeVars(arguments, synonym.body);
  }

  Type giveUp(ErrorMessageBody failure, Type type) {
    failure_ = failure;
    return type;
  }

  const Environment& environment_;
  TypeMemo memo_;
  absl::flat_hash_map<Application, Type> applications_;
  size_t depth_ = 0;
  std::optional<ErrorMessageBody> failure_;
};

}  // namespace

Result<Type> replaceAllTypeSynonyms(const Environment& environment, Type type) {
  return Expander(environment).run(type);
}

}  // namespace orvanta
