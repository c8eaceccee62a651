/*
 * Compares a module's imports with the uses collected in `ImportUses` and warns in four passes.
 * The first judges each import that is not exempt by itself, through `UnusedImportLint`. The
 * second looks at qualifiers shared by several modules, the third at repeated imports of one
 * module, and the last at qualifiers that the module re-exports. The passes on shared and repeated
 * imports rely on the imports of one module standing side by side in `imports.all()`.
 */
#include "Language/Orvanta/Linter/Imports.h"

#include <algorithm>
#include <map>

#include "Language/Orvanta/Constants.h"
#include "Language/Orvanta/Linter/ImportUses.h"

namespace orvanta {
namespace {

using ImportsByQualifier = std::map<ModuleName, std::vector<const Import*>>;

// Imports without a qualifier are left out. The groups point at the list's elements, which must
// outlive them, and keep their order.
ImportsByQualifier importsByQualifier(List<Import> imports) {
  ImportsByQualifier groups;
  for (const Import& import : imports) {
    if (import.qualifier) groups[*import.qualifier].push_back(&import);
  }
  return groups;
}

// Such imports get no warnings from `UnusedImportLint` and do not count as open ones.
bool isExempt(const Import& import) {
  return import.provenance == ImportProvenance::Local || import.module == constants::Prim;
}

// An open import is unqualified and has no explicit list, so one that hides names counts as well.
// If there is just one, `run` does not ask for it to be spelled out.
bool hasSingleOpenImport(List<Import> imports) {
  return std::ranges::count_if(imports, [](const Import& import) {
           return !isExempt(import) && !import.qualifier && !import.type.is<Explicit>();
         }) == 1;
}

// The checks of one import against what is used of it.
class UnusedImportLint {
 public:
  UnusedImportLint(Warnings& warnings, const ImportUses& uses, const Import& import)
      : warnings_(warnings), uses_(uses), import_(import) {}

  void run(bool singleOpenImport) {
    import_.type.match(
        [&](Implicit) {
          // An import of which nothing is used is reported even if it is the only open one. A
          // qualified import that is used passes here, whatever the number of open ones.
          if (!uses_.isUsed(import_))
            warnUnused();
          else if (!import_.qualifier && !singleOpenImport)
            warn(ImplicitImport{import_.module, suggested()});
        },
        [&](const Hiding&) {
          // This comes before the test for use, unlike in the case above.
          if (singleOpenImport) return;
          if (!uses_.isUsed(import_))
            warnUnused();
          else
            warn(HidingImport{import_.module, suggested()});
        },
        [&](const Explicit& list) {
          // The names go first: a type that is not used is reported here, and `lintConstructors`
          // then skips it.
          lintNames(list.refs);
          for (DeclarationRef ref : list.refs) {
            if (const auto* type = ref.as<TypeRef>()) lintConstructors(*type);
          }
        });
  }

 private:
  void lintNames(List<DeclarationRef> refs) {
    absl::flat_hash_set<Name> listed;
    std::vector<Name> unused;
    for (DeclarationRef ref : refs) {
      Name name = declRefName(ref);
      // A name listed twice is judged once, so that the two sizes below can be compared.
      if (listed.insert(name).second && !uses_.isUsed(import_, name)) unused.push_back(name);
    }
    // If neither name of `(a, b)` is used, the import as a whole is reported; if only `a` is, the
    // warning names `b`. An empty list has both sizes at zero and is reported as a whole.
    if (unused.size() == listed.size())
      warnUnused();
    else if (!unused.empty())
      warn(UnusedExplicitImport{import_.module, unused, import_.qualifier, suggested()});
  }

  void lintConstructors(const TypeRef& type) {
    // A type written without constructors has none to report.
    if (!uses_.isUsed(import_, TyName{type.name}) || (type.constructors && type.constructors->empty())) return;
    List<ProperName> used = uses_.usedConstructors(import_, type.name);
    // This holds for `T(..)` and for a list alike. When some constructor is used, `T(..)` passes
    // and only a list is checked further.
    if (used.empty()) {
      warn(UnusedDctorImport{import_.module, type.name, import_.qualifier, suggested()});
    } else if (type.constructors) {
      // A use accounts for one mention only, so a constructor that is listed twice is also unused.
      absl::flat_hash_set<ProperName> unspent(used.begin(), used.end());
      // With `T(A, A, B)` and only `A` used, the first `A` takes the use, and the second `A` and
      // `B` are unused.
      List<ProperName> unused = type.constructors->filter([&](ProperName name) { return unspent.erase(name) == 0; });
      if (!unused.empty())
        warn(UnusedDctorExplicitImport{import_.module, type.name, unused, import_.qualifier, suggested()});
    }
  }

  List<DeclarationRef> suggested() {
    // Computed at the first warning that needs it and then kept, as one import can cause several.
    if (!suggested_) suggested_ = uses_.suggestedRefs(import_);
    return *suggested_;
  }

  void warnUnused() { warn(UnusedImport{import_.module, import_.qualifier}); }
  void warn(ErrorMessageBody body) { warnings_.add(import_.span, body); }

  Warnings& warnings_;
  const ImportUses& uses_;
  const Import& import_;
  std::optional<List<DeclarationRef>> suggested_;
};

void lintImplicitQualifiedImports(Warnings& warnings, const ImportUses& uses, const ImportsByQualifier& groups) {
  for (const auto& [qualifier, imports] : groups) {
    // Comparing the ends is enough, because equal modules stand together: if the first and the
    // last agree, the qualifier stands for a single module.
    if (imports.front()->module == imports.back()->module) continue;
    for (const Import* import : imports) {
      if (!import->type.is<Explicit>() && uses.isUsed(*import))
        warnings.add(import->span, ImplicitQualifiedImport{import->module, qualifier, uses.suggestedRefs(*import)});
    }
  }
}

void lintQualifiedReExport(Warnings& warnings, const ImportUses& uses, const ImportsByQualifier& groups,
                           ModuleName item) {
  auto group = groups.find(item);
  // With several imports under the qualifier, nothing is reported here.
  if (group == groups.end() || group->second.size() != 1) return;
  const Import& import = *group->second.front();
  if (import.type.is<Implicit>())
    warnings.add(import.span, ImplicitQualifiedImportReExport{import.module, item, uses.suggestedRefs(import)});
}

// `imports` are those of one module. A declaration is reported once for each earlier one that it repeats exactly.
void lintDuplicateImports(Warnings& warnings, List<Import> imports) {
  absl::flat_hash_set<const Import*> reported;
  for (const Import& earlier : imports) {
    // Each import is compared with those after it. Three equal ones give three warnings: one for
    // the second and two for the third.
    for (const Import& later : std::ranges::subrange(&earlier + 1, imports.end())) {
      if (later.qualifier != earlier.qualifier || later.type != earlier.type) continue;
      warnings.add(later.span, DuplicateImport{later.module, later.type, later.qualifier});
      reported.insert(&later);
    }
  }

  std::vector<const Import*> distinct;
  for (const Import& import : imports) {
    if (!reported.contains(&import)) distinct.push_back(&import);
  }
  // Sorting brings equal qualifiers together, and being stable it keeps the earlier import first,
  // so the later one is reported. `import A (x)` and `import A (y)` are such a pair.
  std::ranges::stable_sort(distinct, {}, &Import::qualifier);
  for (size_t i = 1; i < distinct.size(); ++i) {
    if (distinct[i]->qualifier != distinct[i - 1]->qualifier) continue;
    warnings.add(distinct[i]->span, DuplicateSelectiveImport{distinct[i]->module});
    reported.insert(distinct[i]);
  }

  for (const Import& import : imports) {
    // An import already reported as a repeat is not searched for repeated names as well.
    if (reported.contains(&import)) continue;
    for (const Name& name : duplicateRefs(listedRefs(import.type))) warnings.add(import.span, DuplicateImportRef{name});
  }
}

}  // namespace

void lintImports(Warnings& warnings, const Module& module, const Imports& imports, const UsedNames& used) {
  if (!module.exports) internalError("lintImports needs desugared exports");
  ImportUses uses(imports, used, *module.exports);
  ImportsByQualifier groups = importsByQualifier(imports.all());

  bool singleOpenImport = hasSingleOpenImport(imports.all());
  for (const Import& import : imports.all()) {
    if (!isExempt(import)) UnusedImportLint(warnings, uses, import).run(singleOpenImport);
  }
  lintImplicitQualifiedImports(warnings, uses, groups);
  // Each step takes the imports of the module at the front and drops as many. This works only if
  // they are exactly the front of `rest`.
  for (List<Import> rest = imports.all(); !rest.empty();) {
    List<Import> ofOneModule = imports.of(rest.front().module);
    lintDuplicateImports(warnings, ofOneModule);
    rest = rest.drop(ofOneModule.size());
  }
  for (DeclarationRef ref : *module.exports) {
    if (const auto* item = ref.as<ModuleRef>()) lintQualifiedReExport(warnings, uses, groups, item->name);
  }
}

}  // namespace orvanta
