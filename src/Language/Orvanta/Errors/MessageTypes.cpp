/*
 * Applies a rewrite to the types of a message by walking the parts of a copy of each hint and of
 * the body. updateParts hands the parts to the rewriter, whose overloads decide whether to
 * rewrite, to go deeper or to stop.
 */
#include "Language/Orvanta/Errors/MessageTypes.h"

namespace orvanta {
namespace {

template <class T>
concept IsLeftAlone = holdsAnyOf<T, EscapedSkolem, MissingClassMember, UserDefinedWarning>();

template <class T>
concept LeadsToTypes = holdsAnyOf<T, Type, Constraint, TypeSearch, TSAfter>();

class TypeRewriter {
 public:
  explicit TypeRewriter(FunctionRef<Type(Type)> rewrite) : rewrite_(rewrite) {}

  template <class HintOrBody>
  HintOrBody rewriteFields(HintOrBody node) const {
    updateParts(node,
                [&]<class Alt>(Alt& alternative) { return !IsLeftAlone<Alt> && updateParts(alternative, *this); });
    return node;
  }

  // The rewrite gets the whole type and has to walk its children itself. The result tells whether
  // the part changed.
  bool operator()(Type& type) const {
    Type original = std::exchange(type, rewrite_(type));
    return !same(original, type);
  }

  template <class Part>
  bool operator()([[maybe_unused]] Part& part) const {
    // Expressions end here, as no type is looked for in them.
    if constexpr (LeadsToTypes<Part>)
      return updateParts(part, *this);
    else
      return false;
  }

 private:
  FunctionRef<Type(Type)> rewrite_;
};

}  // namespace

ErrorMessage onTypesInErrorMessage(const ErrorMessage& message, FunctionRef<Type(Type)> rewrite) {
  TypeRewriter rewriter(rewrite);
  std::vector<ErrorMessageHint> hints;
  for (ErrorMessageHint hint : message.hints) hints.push_back(rewriter.rewriteFields(hint));
  return {Hints::copyOf(hints), rewriter.rewriteFields(message.body)};
}

}  // namespace orvanta
