/*
 * Holds the hand-written documentation of the modules that are built into the compiler. For each
 * of them a function fills a `PrimModuleBuilder` with titles and texts and returns what `finish`
 * gives; the kinds of types and the details of classes come from the compiler's tables instead. A
 * title must therefore match an entry of the right sort in its module's tables, or the builder
 * stops with an internal error. Entries appear in the order of the calls. `primModules` gathers
 * the modules into one list and gives out that same list from then on.
 */
#include "Language/Orvanta/Docs/Prim.h"

#include <fmt/core.h>

#include "Language/Orvanta/Constants.h"
#include "Language/Orvanta/Docs/Prim/Builder.h"

namespace orvanta::docs {
namespace {

// The line that ends a sentence with a link to a page of the language's documentation.
std::string linkLine(std::string_view label, std::string_view page) {
  // The page is a path without its `.md` ending, which is added here. The full stop and the line
  // feed are part of the result, so a link line can only close a text.
  return fmt::format("[{}](https://{}/orvanta/documentation/blob/master/{}.md).\n", label, ZEMTAL_DOCUMENTATION_HOST,
                     page);
}

// The contents are a noun phrase without a full stop, because the sentence around them supplies
// it: "It contains a type level `Boolean` data structure."
PrimModuleBuilder submodule(ModuleName name, std::string_view contents) {
  return {name, fmt::format("The {} module is embedded in the Orvanta compiler. Unlike `Prim`, it is not imported "
                            "implicitly. It contains {}.",
                            runModuleName(name), contents)};
}

// Starts directly with its first word: the builder drops an opening line feed from the text of an
// entry, but not from the introduction of a module.
std::string primIntroduction() {
  return "The compiler itself provides the `Prim` module, so that certain types can have its support &mdash; value "
         "literals, for example, or syntactic sugar. Every module imports it implicitly and unqualified, unless it "
         "imports it qualified.\n"
         "\n"
         "`Prim` leaves out some built-in types and kinds that are defined deeper in the compiler. Among them are row "
         "kinds (`# Type` is the kind of types such as `(name :: String, age :: Integer)`), type wildcards (as in "
         "`f :: _ -> Integer`) and quantified types. These are described in " +
         linkLine("the language reference's page on types", "language/Types");
}

void addCompoundTypes(PrimModuleBuilder& prim) {
  // The raw literal keeps its lines exactly as they stand, so they begin at the left margin;
  // indenting them with the code would change the text, where four spaces mark a code block. The
  // literal ends at the first `)"`, which the text itself must not contain.
  prim.addType("Function", R"(
A function, which takes values of the type specified by the first type
parameter, and gives back values of the type that the second one specifies.
On the Erlang VM, such a value is an ordinary fun.

The type constructor `(->)` is no more than a shorthand for this one.
Write `(->)` in place of `Function` wherever you can.

So write this:

    f :: Number -> Number

and neither of these:

    f :: Function Number Number
    f :: (->) Number Number
)");
  prim.addType("List", R"(
An Array: a data structure supporting efficient random access. In
the Erlang backend, however, a value of this type is at run time a linked
list, which is read from its front.

Values of this type are written as literals:

    x = [1,2,3,4,5] :: Array Int
)");
  // The curly braces need no doubling here, since the text of an entry does not pass through
  // `fmt::format`, unlike the sentence in `submodule`.
  prim.addType("Record", R"(
The type of records whose fields are known at compile time. In the
Erlang backend, the values of this type are represented at run time as
maps, with an atom for each label.

The signature given here says that the type constructor `Record` takes
a row of concrete types. For instance:

    type Person = Record (name :: String, age :: Number)

The syntactic sugar with curly braces `{ }` is usually the better choice, though:

    type Person = { name :: String, age :: Number }

The row gives each label of the record its type.

_Technical note_: Orvanta lets a label occur more than once in a row, and
what `Record r` means is decided by the _first_ occurrence of each label in
the row `r`.
)");
}

// These entries come after the compound types because `primDocsModule` calls this function second;
// the order within it counts in the same way.
void addSimpleTypes(PrimModuleBuilder& prim) {
  prim.addType("Float", R"(
A double precision floating point number (IEEE 754).

Values of this type are written as literals:

    y = 35.23 :: Number
    z = 1.224e6 :: Number
)");
  prim.addType("Integer", R"(
A 32-bit signed integer. See the `Data.Number` package for details
of its arithmetic, which on the Erlang VM goes past 32 bits, to any size.

Values of this type are written as literals:

    x = 23 :: Int
)");
  // Quotation marks, even three in a row, may stand in a raw literal as long as none directly
  // follows a closing parenthesis.
  prim.addType("String", R"(
A String. As in JavaScript, String values represent sequences of UTF-16
code units, and these need not form a valid encoding of Unicode. On the
Erlang VM a string is a list of code points (a lone surrogate becomes U+FFFD).

Values of this type are written as literals, between double quotes `"`:

    x = "hello, world" :: String

A literal may also span several lines, if it stands between triple quotes (`"""`).
)");
  prim.addType("Char", R"(
A single character (UTF-16 code unit). The JavaScript representation is a
string, but on the Erlang VM a character is an integer, its code point.
For a character of the astral planes, whose code point lies above
`0xFFFF`, there is no `Char` literal.

Write values of this type as literals, between single quotes `'`:

    x = 'a' :: Char
)");
  prim.addType("Boolean", R"(
A JavaScript Boolean value.

Write values of this type with the two literals `true` and `false`.
)");
}

// `Prim` has an introduction of its own instead of the sentence from `submodule`, which says that
// a module is not imported implicitly.
Module primDocsModule() {
  PrimModuleBuilder prim(constants::Prim, primIntroduction());
  addCompoundTypes(prim);
  addSimpleTypes(prim);
  // The literal ends with a line feed, so the link starts a new line. The joined text is a
  // temporary string that lives until the call returns, which is as long as the view passed to
  // `addClass` is needed.
  prim.addClass("Partial", R"(
The Partial type class is used to indicate that a function is *partial,*
which means that it is not defined for every input. In practice, applying
such a function to an input outside its domain normally ends in an error being
raised, though one cannot rely on that happening in every
case. To learn more, read
)" + linkLine("the language reference's page on patterns", "language/Patterns"));
  // A kind is looked up in the table of kinds, not in that of types, and nothing but its presence
  // is taken from there.
  prim.addKind("Type", R"(
`Type` is the kind of all proper types: those that classify value-level terms.
The type `Boolean`, for example, has the kind `Type`, which is written `Boolean :: Type`.
)");
  prim.addKind("Symbol", R"(
`Symbol` is the kind of type-level strings.

Types of this kind are written with the same literal notation as is documented
for strings.
)");
  return prim.finish();
}

Module primBooleanDocsModule() {
  PrimModuleBuilder prim = submodule(constants::PrimBoolean, "a type level `Boolean` data structure");
  // This is the kind `Boolean`, whereas `Prim` lists a type of that name. The two do not clash, as
  // each builder holds the tables of its own module. Short texts end with an explicit line feed,
  // to match the blocks, whose closing mark stands on a line of its own.
  prim.addKind("Boolean", "The `Boolean` kind provides True/False types at the type level\n");
  prim.addType("True", "The 'True' boolean type.\n");
  prim.addType("False", "The 'False' boolean type.\n");
  return prim.finish();
}

Module primOrderingDocsModule() {
  PrimModuleBuilder prim = submodule(constants::PrimOrdering, "a type level `Ordering` data structure");
  prim.addKind("Ordering", R"(
The `Ordering` kind represents the three possibilites of comparing two
types of the same kind: `LT` (less than), `EQ` (equal to), and
`GT` (greater than).
)");
  // The text alone is given; that the type belongs to the kind `Ordering` is read from the table
  // of types.
  prim.addType("LT", "The 'less than' ordering type.\n");
  prim.addType("EQ", "The 'equal to' ordering type.\n");
  prim.addType("GT", "The 'greater than' ordering type.\n");
  return prim.finish();
}

Module primRowDocsModule() {
  PrimModuleBuilder prim =
      submodule(constants::PrimRow, "type classes for working with row types, which the compiler solves by itself");
  // Just the text is written here. The names of the class's arguments, its superclasses and its
  // functional dependencies come from the tables, so the text can speak of "the third argument"
  // without declaring it.
  prim.addClass("Union", R"(
The Union type class is used to compute the union of two rows of types
(it favours the left row, and keeps duplicate labels).

The third argument stands for the union of the first two.
)");
  prim.addClass("Nub", "The Nub type class is used to remove duplicate labels from rows.\n");
  prim.addClass("Lacks", "The Lacks type class asserts that a label does not occur in a given row.\n");
  // A class here, but a type in the row list module and a class again in the symbol module; each
  // call must use the method that fits the sort in its own module.
  prim.addClass("Cons", R"(
The Cons type class is a 4-way relation which asserts that one row of
types results from another when one new pair of a label and a type is inserted
on its left.
)");
  return prim.finish();
}

Module primRowListDocsModule() {
  PrimModuleBuilder prim = submodule(constants::PrimRowList,
                                     "a type level list (`RowList`) that represents an ordered view of a row of types");
  // Kinds, types and classes go into one list of declarations, so the kind comes first here only
  // because it is added first.
  prim.addKind("RowList", "A type level list representation of a row of types.\n");
  prim.addType("Cons", R"(
Constructs a new `RowList` from a label, a type, and an existing tail
`RowList`.  E.g: `Cons "x" Int (Cons "y" Int Nil)`.
)");
  prim.addType("Nil", "The empty `RowList`.\n");
  prim.addClass("RowToList", R"(
Compiler solved type class for generating a `RowList` from a closed row
of types.  Entries are sorted by label and duplicates are preserved in
the order they appeared in the row.
)");
  return prim.finish();
}

Module primSymbolDocsModule() {
  PrimModuleBuilder prim =
      submodule(constants::PrimSymbol, "automatically solved type classes for working with `Symbols`");
  prim.addClass("Append", "Compiler solved type class for appending `Symbol`s together.\n");
  prim.addClass("Compare", R"(
Compiler solved type class for comparing two `Symbol`s.
Produces an `Ordering`.
)");
  prim.addClass("Cons", R"(
Compiler solved type class for either splitting up a symbol into its
head and tail or for combining a head and tail into a new symbol.
Requires the head to be a single character and the combined string
cannot be empty.
)");
  return prim.finish();
}

Module primTypeErrorDocsModule() {
  PrimModuleBuilder prim =
      submodule(constants::PrimTypeError, "type classes that provide custom type error and warning functionality");
  // The opening line feed makes an empty line after the text before it, which already ends its
  // last line, and so starts a new paragraph. It is kept because the builder strips a line feed
  // only from the very start of the joined text.
  std::string seeGuide =
      "\nFor more information, see\n" + linkLine("the Custom Type Errors guide", "guides/Custom-Type-Errors");
  prim.addClass("Warn", "The Warn type class allows a custom compiler warning to be displayed.\n" + seeGuide);
  prim.addClass("Fail", R"(
The Fail type class is part of the custom type errors feature. To provide
a custom type error when someone tries to use a particular instance,
write that instance out with a Fail constraint.
)" + seeGuide);
  prim.addKind("Doc", R"(
`Doc` is the kind of type-level documents.

This kind is used with the `Fail` and `Warn` type clases.
Build up a `Doc` with `Text`, `Quote`, `QuoteLabel`, `Beside`, and `Above`.
)");
  // This and the entries below build documents at the type level, so they are added as types, with
  // their kinds taken from the table.
  prim.addType("Text", R"(
The Text type constructor makes a Doc from a Symbol
to be used in a custom type error.
)" + seeGuide);
  prim.addType("Quote", R"(
The Quote type constructor renders any concrete type as a Doc
to be used in a custom type error.
)" + seeGuide);
  prim.addType("QuoteLabel", R"(
The `QuoteLabel` type constructor will produce a `Doc` when given a `Symbol`. When the resulting `Doc` is rendered
for a `Warn` or `Fail` constraint, a syntactically valid label will be produced, escaping with quotes as needed.
)" + seeGuide);
  prim.addType("Beside", R"(
The Beside type constructor combines two Docs horizontally
to be used in a custom type error.
)" + seeGuide);
  prim.addType("Above", R"(
The Above type constructor combines two Docs vertically
in a custom type error.
)" + seeGuide);
  return prim.finish();
}

}  // namespace

List<Module> primModules() {
  // Initialised on the first call, and C++ makes other threads wait while that happens. A title
  // missing from the tables is thus reported on that first call, not at start-up. A further
  // built-in module needs its function added to this list, whose order is the order of the result.
  static const List<Module> modules = permanent([] {
    return List<Module>{primDocsModule(),        primBooleanDocsModule(), primOrderingDocsModule(), primRowDocsModule(),
                        primRowListDocsModule(), primSymbolDocsModule(),  primTypeErrorDocsModule()};
  });
  return modules;
}

}  // namespace orvanta::docs
