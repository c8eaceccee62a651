// Imports.

#include "Language/Orvanta/Errors/Texts/Explain.h"
#include "Language/Orvanta/Pretty/References.h"

namespace orvanta {
namespace {

// Builds the import with suggestedImportLine, as errorSuggestion does, so the line a reader sees
// matches the one offered as a suggestion. Without a qualifier the import has no alias.
Box suggestion(const Style& style, ModuleName module, List<DeclarationRef> refs, std::optional<ModuleName> qualifier) {
  return indent(style.code(suggestedImportLine(module, refs, qualifier)));
}

// Works for warnings that have module, suggested and qualifier members; the qualifier is passed on
// so that the replacement keeps the alias of the import it stands for.
template <class Warning>
Box replacement(const Style& style, const Warning& warning) {
  return vcat({"It could be replaced with:", suggestion(style, warning.module, warning.suggested, warning.qualifier)});
}

// The reason is placed between "As" and a comma, so it must be a clause that starts in lower case
// and has no full stop. "this module is being re-exported" becomes "As this module is being
// re-exported, consider using the explicit form:".
template <class Warning>
Box unspecifiedQualified(const Style& style, const Warning& warning, const std::string& reason) {
  return vcat({line("Module {} was imported as {} with unspecified imports.", style.code(warning.module),
                    style.code(warning.qualifier)),
               line("As {}, consider using the explicit form:", reason),
               suggestion(style, warning.module, warning.suggested, warning.qualifier)});
}

// For imports without an alias, hence the empty qualifier in the suggestion. The form is a single
// adjective that is put before the word "form".
template <class Warning>
Box unspecified(const Style& style, const Warning& warning, std::string_view form) {
  return vcat(
      {line("Module {} has unspecified imports, consider using the {} form: ", style.code(warning.module), form),
       suggestion(style, warning.module, warning.suggested, std::nullopt)});
}

}  // namespace

// The second line names both possible causes, because the text does not tell a name that is
// missing from one that is not exported.
Box explain(const Style& style, const UnknownImport& error) {
  return vcat({line("Cannot import {} from module {}", style.describeName(error.name), style.code(error.module)),
               "It either does not exist or the module does not export it."});
}

Box explain(const Style& style, const UnknownImportDataConstructor& error) {
  return line("Module {} does not export data constructor {} for type {}", runModuleName(error.module),
              style.code(error.constructor), style.code(error.type));
}

Box explain(const Style& style, const ImportHidingModule& error) {
  return vcat({"hiding imports cannot be used to hide modules.",
               line("An attempt was made to hide the import of {}", style.code(error.module))});
}

// The dots are added before the name is styled, so that a type Foo appears as the single piece of
// code Foo(..), just as it stands in an import list.
Box explain(const Style& style, const MisleadingEmptyTypeImport& warning) {
  return line("Importing type {} from {} is misleading as it has no exported data constructors.",
              style.code(warning.type.runProperName.str() + "(..)"), style.code(warning.module));
}

Box explain(const Style& style, const UnusedImport& warning) {
  // An import without an alias gets the shorter sentence, and this early return is what allows the
  // qualifier to be dereferenced below.
  if (!warning.qualifier) return line("The import of {} is redundant", style.code(warning.module));
  return line("The qualified import of {} as {} is redundant", style.code(warning.module),
              style.code(*warning.qualifier));
}

// Lists what is unused first and then the import that would remain without it.
Box explain(const Style& style, const UnusedExplicitImport& warning) {
  return vcat({line("The import of module {} contains the following unused references:", style.code(warning.module)),
               style.listing(warning.unused), replacement(style, warning)});
}

// No constructors are listed, since none of them is used; the replacement alone shows what to
// keep.
Box explain(const Style& style, const UnusedDctorImport& warning) {
  return vcat({line("The import of type {} from module {} includes data constructors but only the type is used",
                    style.code(warning.type), style.code(warning.module)),
               replacement(style, warning)});
}

// Here just some of the constructors are unused, so they are listed by name before the
// replacement.
Box explain(const Style& style, const UnusedDctorExplicitImport& warning) {
  return vcat({line("The import of type {} from module {} includes the following unused data constructors:",
                    style.code(warning.type), style.code(warning.module)),
               style.listing(warning.unused), replacement(style, warning)});
}

Box explain(const Style& style, const DuplicateSelectiveImport& warning) {
  return line("There is an existing import of {}, consider merging the import lists", style.code(warning.module));
}

// The import is printed from its parts and not from the source, so its layout may differ from what
// was written.
Box explain(const Style& style, const DuplicateImport& warning) {
  return line("Duplicate import of {}",
              style.code(prettyPrintImport(warning.module, warning.importType, warning.qualifier)));
}

Box explain(const Style& style, const DuplicateImportRef& warning) {
  return line("Import list contains multiple references to {}", style.describeName(warning.name));
}

// The alias appears twice in the text, once in the headline and once in the reason, since sharing
// it between modules is what makes the open import unclear.
Box explain(const Style& style, const ImplicitQualifiedImport& warning) {
  return unspecifiedQualified(style, warning,
                              "there are multiple modules being imported as " + style.code(warning.qualifier));
}

// The reason is fixed because it concerns the re-export and does not depend on the alias.
Box explain(const Style& style, const ImplicitQualifiedImportReExport& warning) {
  return unspecifiedQualified(style, warning, "this module is being re-exported");
}

// An open import is to be replaced by a list of the names that are used.
Box explain(const Style& style, const ImplicitImport& warning) { return unspecified(style, warning, "explicit"); }

// A hiding import names what is left out, so the advice is the opposite form, which names what is
// taken in.
Box explain(const Style& style, const HidingImport& warning) { return unspecified(style, warning, "inclusive"); }

}  // namespace orvanta
