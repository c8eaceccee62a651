// Declarations that are repeated, malformed or cyclic.

#include "Language/Orvanta/Errors/Texts/Explain.h"
#include "Support/Join.h"

namespace orvanta {
namespace {

// Shared by the synonym and the class texts, so that both give the same reason.
constexpr std::string_view kWhyNoCycles = "Cycles are disallowed because they can lead to loops in the type checker.";

}  // namespace

Box explain(const Style& style, const RedefinedIdent& error) {
  return line("The value {} has been defined multiple times", style.code(error.name));
}

Box explain(const Style& style, const DuplicateValueDeclaration& error) {
  return line("Multiple value declarations exist for {}.", style.code(error.name));
}

Box explain(const Style&, const OverlappingNamesInLet&) {
  return "The same name was used more than once in a let binding.";
}

// The headline ends with a colon because the span carried by the error follows on its own indented
// line.
Box explain(const Style& style, const DuplicateTypeClass& error) {
  return vcat({line("Type class {} has been defined multiple times:", style.code(error.name)),
               indent(style.describeSpan(error.span))});
}

Box explain(const Style& style, const DuplicateInstance& error) {
  return vcat({line("Instance {} has been defined multiple times:", style.code(error.name)),
               indent(style.describeSpan(error.span))});
}

Box explain(const Style& style, const DuplicateTypeArgument& error) {
  return line("Type argument {} appears more than once.", style.code(error.name));
}

// Operators on values and operators on types are separate kinds of diagnostic, which lets the next
// text say which of the two is repeated.
Box explain(const Style& style, const MultipleValueOpFixities& error) {
  return line("There are multiple fixity/precedence declarations for operator {}", style.code(error.op));
}

Box explain(const Style& style, const MultipleTypeOpFixities& error) {
  return line("There are multiple fixity/precedence declarations for type operator {}", style.code(error.op));
}

Box explain(const Style& style, const OrphanTypeDeclaration& error) {
  return line("The type declaration for {} should be followed by its definition.", style.code(error.name));
}

// The second line states the whole rule, so one text serves a newtype with two constructors as
// well as one whose constructor has two arguments.
Box explain(const Style& style, const InvalidNewtype& error) {
  return vcat({line("Newtype {} is invalid.", style.code(error.name)),
               "Newtypes must define a single constructor with a single argument."});
}

// Concerns a value that is referred to before it is defined, so the text speaks of the reference
// and not of a cycle.
Box explain(const Style& style, const CycleInDeclaration& error) {
  return line("The value of {} is undefined here, so this reference is not allowed.", style.code(error.name));
}

// Puts either the one synonym or a general phrase into the same headline, then gives the reason
// and a way out: a newtype can be recursive where a synonym cannot.
Box explain(const Style& style, const CycleInTypeSynonym& error) {
  std::string where =
      error.name ? "the definition of type synonym " + style.code(*error.name) : "a set of type synonym definitions.";
  return vcat({line("A cycle appears in {}", where), kWhyNoCycles, "Consider using a 'newtype' instead."});
}

// Class names are shown without their module, joined by commas. Classes A and B give {A, B} on an
// indented line, while a single class A gets a sentence about being its own superclass, with no
// braces and no reason.
Box explain(const Style& style, const CycleInTypeClassDeclaration& error) {
  std::string classes =
      join(error.classes, ", ", [&](const Qualified<ProperName>& name) { return style.code(name.name); });
  // This must come before the general text, which speaks of a set of definitions.
  if (error.classes.size() == 1) return line("A type class '{}' may not have itself as a superclass.", classes);
  return vcat({"A cycle appears in a set of type class definitions:", indent('{' + classes + '}'), kWhyNoCycles});
}

}  // namespace orvanta
