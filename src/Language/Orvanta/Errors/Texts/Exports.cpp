// Exports.

#include "Language/Orvanta/Errors/Texts/Explain.h"
#include "Language/Orvanta/Pretty/References.h"

namespace orvanta {

Box explain(const Style& style, const UnknownExport& error) {
  return line("Cannot export unknown {}", style.describeName(error.name));
}

// Names the type as well, since the constructor is looked for among those of that type.
Box explain(const Style& style, const UnknownExportDataConstructor& error) {
  return line("Cannot export data constructor {} for type {}, as it has not been declared.",
              style.code(error.constructor), style.code(error.type));
}

// Both sides go through describeName, so two names that are spelled alike can still be told apart
// by what they are.
Box explain(const Style& style, const ExportConflict& error) {
  return line("Export for {} conflicts with {}", style.describeName(error.name), style.describeName(error.existing));
}

Box explain(const Style& style, const DuplicateExportRef& warning) {
  return line("Export list contains multiple references to {}", style.describeName(warning.name));
}

Box explain(const Style& style, const TransitiveExportError& error) {
  // One lambda prints the export in the headline and the exports it needs, so both are written in
  // the same export syntax.
  auto show = [&](DeclarationRef ref) { return style.code(prettyPrintExport(ref)); };
  return vcat({line("An export for {} requires the following to also be exported: ", show(error.ref)),
               indent(lineForEach(error.required, show))});
}

// Only the headline is an export reference. The constructor is a plain name with no export syntax
// of its own, so it is shown directly.
Box explain(const Style& style, const TransitiveDctorExportError& error) {
  return vcat({line("An export for {} requires the following data constructor to also be exported: ",
                    style.code(prettyPrintExport(error.ref))),
               indent(style.code(error.constructor))});
}

}  // namespace orvanta
