// Modules, their files and their foreign code.

#include "Language/Orvanta/Errors/ParseErrorText.h"
#include "Language/Orvanta/Errors/Texts/Explain.h"

namespace orvanta {

// The advice depends on the name. A missing ordinary module may just not have been passed to the
// compiler, but a built-in one has no source file to supply, so there the compiler's own version
// is the likely cause.
Box explain(const Style& style, const ModuleNotFound& error) {
  // Styled once and kept, since the built-in case names the module in both of its sentences.
  std::string module = style.code(error.module);
  Box statement = line("Module {} was not found.", module);
  if (!isBuiltinModuleName(error.module)) {
    return vcat(
        {statement, "Make sure the source file exists, and that it has been provided as an input to the compiler."});
  }
  return vcat(
      {statement,
       line("Module names in the Prim namespace are reserved for built-in modules, but this version of the compiler "
            "does not provide module {}. You may be able to fix this by updating your compiler to a newer version.",
            module)});
}

Box explain(const Style& style, const DuplicateModule& error) {
  return line("Module {} has been defined multiple times", style.code(error.module));
}

// A cycle of one module is a self-import and gets a plain sentence, because a list with one entry
// would hide what is wrong. Longer cycles are listed in the order in which the error holds them.
Box explain(const Style& style, const CycleInModules& error) {
  if (error.modules.size() == 1) return line("Module {} imports itself.", style.code(error.modules[0]));
  return vcat({"There is a cycle in module dependencies in these modules: ", style.listing(error.modules)});
}

Box explain(const Style& style, const CannotDefinePrimModules& error) {
  return vcat({line("The module name {} is in the Prim namespace.", style.code(error.module)),
               "The Prim namespace is reserved for compiler-defined terms."});
}

// The attempt is placed right after "while trying to", so whoever raises the error must word it as
// a verb phrase, such as "read file". The system's failure text goes below it, indented.
Box explain(const Style&, const FileIOError& error) {
  return vcat({line("I/O error while trying to {}", error.attempt.view()), indent(error.failure.view())});
}

// This error and the CST one share their heading but hold different error types, so each needs the
// printer that belongs to its own parser.
Box explain(const Style&, const ErrorParsingModule& error) {
  return vcat({"Unable to parse module: ", prettyPrintParseError(error.error)});
}

Box explain(const Style&, const ErrorParsingCSTModule& error) {
  return vcat({"Unable to parse module: ", cst::prettyPrintErrorMessage(error.error)});
}

// The path gets its own line before the details, each of which is indented separately and so
// starts at the same column as the path.
Box explain(const Style&, const ErrorParsingFFIModule& error) {
  return vcat({"Unable to parse foreign module:", indent(error.path.view()),
               lineForEach(error.details, [](Symbol detail) { return indent(detail.view()); })});
}

Box explain(const Style& style, const MissingFFIModule& error) {
  return line("The foreign module implementation for module {} is missing.", style.code(error.module));
}

// The path is shown so that the superfluous file can be found. The closing line gives the
// condition behind the warning: a module without foreign imports has no use for a foreign module.
Box explain(const Style& style, const UnnecessaryFFIModule& warning) {
  std::string module = style.code(warning.module);
  return vcat({line("An unnecessary foreign module implementation was provided for module {}: ", module),
               indent(warning.path.view()),
               line("Module {} does not contain any foreign import declarations, so a foreign module is not necessary.",
                    module)});
}

// Names are written with runIdent and without code styling, one to a line. The unused-definitions
// warning below lists its names in the same way.
Box explain(const Style& style, const MissingFFIImplementations& error) {
  return vcat(
      {line("The following values are not defined in the foreign module for module {}: ", style.code(error.module)),
       indent(lineForEach(error.names, runIdent))});
}

// Covers two situations with one text: manyExported tells whether the export list names several of
// the definitions or none. For a function defined with arities 1 and 2 and both exported, the last
// line ends in "it names more than one."
Box explain(const Style& style, const AmbiguousFFIImplementation& error) {
  std::string name = style.code(error.name);
  // The path, an empty line and the definitions form one indented group. Path and definitions are
  // passed as arguments to "{}" and not as the format itself, so braces in them are not taken for
  // placeholders.
  return vcat(
      {line("The foreign module for module {} defines {} at more than one arity:", style.code(error.module), name),
       indent(vcat({line("{}", error.path.view()), line(""),
                    lineForEach(error.definitions, [](Symbol definition) { return line("{}", definition.view()); })})),
       line("Its export list must name exactly one of them, the one that {} stands for, but it names {}.", name,
            error.manyExported ? "more than one" : "none")});
}

Box explain(const Style& style, const UnusedFFIImplementations& warning) {
  return vcat(
      {line("The following definitions in the foreign module for module {} are unused: ", style.code(warning.module)),
       indent(lineForEach(warning.names, runIdent))});
}

// The note about valid identifiers sits inside the same indented group as the offending name, so
// both read as belonging to the module in the heading.
Box explain(const Style& style, const InvalidFFIIdentifier& error) {
  return vcat({line("In the FFI module for {}:", style.code(error.module)),
               indent(vcat({line("The identifier {} is not valid in Orvanta.", style.code(error.name)),
                            "Note that exported identifiers in FFI modules must be valid Orvanta identifiers."}))});
}

}  // namespace orvanta
