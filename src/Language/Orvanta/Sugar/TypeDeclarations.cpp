/*
 * Folds each type signature into the value declaration right after it, leaving one value with an
 * annotated definition, and reports a signature with no such value as an orphan. `attach` handles
 * one list of declarations and sends each result through the rewriter. The rewriter calls `attach`
 * again for the members of an instance and the declarations of a `let`.
 */
#include "Language/Orvanta/Sugar/TypeDeclarations.h"

#include "Language/Orvanta/AST/Traversals.h"
#include "Language/Orvanta/Errors.h"

namespace orvanta {
namespace {

Result<Declaration> annotateFirst(const TypeDeclaration& signature, List<Declaration> following) {
  const auto& [ann, name, type] = signature;
  if (following.empty()) return fail(ann.span, OrphanTypeDeclaration{name});
  const auto* value = following.front().as<ValueDeclaration>();
  if (value == nullptr || value->valdeclIdent != name)
    return fail(declSourceSpan(following.front()), OrphanTypeDeclaration{name});
  return valueDeclaration(ann, name, value->valdeclName, TypedValue{true, definitionOf(*value), type});
}

class SignatureAttacher final : public Rewriter {
 public:
  Result<List<Declaration>> attach(List<Declaration> declarations) {
    std::vector<Declaration> attached;
    for (size_t i = 0; i < declarations.size(); ++i) {
      Declaration next = declarations[i];
      // The increment does two jobs: it selects what follows the signature and makes the loop skip
      // the value just consumed. With a signature at 0 and its value at 1, the next declaration
      // read is 2.
      if (const auto* signature = next.as<TypeDeclaration>())
        next = TRY(annotateFirst(*signature, declarations.drop(++i)));
      attached.push_back(TRY(declaration(next)));
    }
    return attached;
  }

  Result<Declaration> declaration(Declaration node) override {
    if (!node.is<TypeInstanceDeclaration>()) return children(node);
    return mapInstanceMembers(node, [&](List<Declaration> members) { return attach(members); });
  }

  Result<Expr> expr(Expr node) override {
    // The trait also marks nodes that merely contain a `let`, so a subtree without one is returned
    // unwalked.
    if (!node.has(Trait::Let)) return node;
    const auto* let = node.as<Let>();
    if (let == nullptr) return children(node);
    List<Declaration> declarations = TRY(attach(let->declarations));
    return Let{let->provenance, declarations, TRY(expr(let->body))};
  }

  Result<Binder> binder(Binder node) override { return node; }
};

}  // namespace

Result<Module> desugarTypeDeclarationsModule(Module module) {
  module.declarations =
      TRY(rethrowWithHint(ErrorInModule{module.name}, SignatureAttacher().attach(module.declarations)));
  return module;
}

}  // namespace orvanta
