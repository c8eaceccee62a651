// Instances that cannot be derived.

#include "Language/Orvanta/Errors/Texts/Explain.h"

namespace orvanta {

// The fault lies with the class here, whatever the types are; the texts that follow deal with
// classes or types that fail some narrower condition.
Box explain(const Style& style, const CannotDerive& error) {
  return vcat({"Cannot derive a type class instance for", style.block(error.className, error.types),
               "since instances of this type class are not derivable."});
}

// Compares the arity of the class with the number of types in the instance. An arity of 1 with two
// types reads "has 1 type argument, but the declaration specifies 2"; arities of 0 and 2 both take
// the plural.
Box explain(const Style& style, const InvalidDerivedInstance& error) {
  return vcat({"Cannot derive the type class instance", style.block(error.className, error.types),
               line("because the {} type class has {} type argument{}, but the declaration specifies {}.",
                    style.code(error.className), error.arity, error.arity == 1 ? "" : "s", error.types.size())});
}

// Shows two blocks, first the instance as a whole and then the one type in it that has the wrong
// form, since an instance may have several types.
Box explain(const Style& style, const ExpectedTypeConstructor& error) {
  return vcat({"Cannot derive the type class instance", style.block(error.className, error.types), "because the type",
               style.block(error.type),
               "is not of the required form T a_1 ... a_n, where T is a type constructor defined in the same module."});
}

// Names just the type, because the search for its declaration is what failed.
Box explain(const Style& style, const CannotFindDerivingType& error) {
  return line("Cannot derive a type class instance, because the type declaration for {} could not be found.",
              style.code(error.name));
}

Box explain(const Style& style, const ExpectedWildcard& error) {
  return line("Expected a type wildcard (_) when deriving an instance for {}.", style.code(error.type));
}

// The class name is fixed in the text, as this kind concerns deriving Newtype itself and not
// deriving another class through a newtype.
Box explain(const Style& style, const CannotDeriveNewtypeForData& error) {
  return line("Cannot derive an instance of the {} class for non-newtype {}.", style.code("Newtype"),
              style.code(error.type));
}

Box explain(const Style& style, const InvalidNewtypeInstance& error) {
  return vcat({"Cannot derive newtype instance for", style.block(error.className, error.types),
               "Make sure this is a newtype."});
}

// The instance is shown as a block, and the sentence then continues below it with the superclass
// that has no derived instance.
Box explain(const Style& style, const MissingNewtypeSuperclassInstance& warning) {
  return vcat({"The derived newtype instance for", style.block(warning.className, warning.types),
               line("does not include a derived superclass instance for {}.", style.code(warning.superclass))});
}

Box explain(const Style& style, const UnverifiableSuperclassInstance& warning) {
  return vcat(
      {"The derived newtype instance for", style.block(warning.className, warning.types),
       line("implies an superclass instance for {} which could not be verified.", style.code(warning.superclass))});
}

}  // namespace orvanta
