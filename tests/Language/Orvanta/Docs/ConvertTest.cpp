/*
 * Builds small modules from source text, keeps only their documentation, and compares its outline
 * or its JSON with expected text. documentMain() adds the library files that Main needs and passes
 * the sources to document(), which parses them and runs zemtal::make with DocumentingActions. That
 * class gathers a Module per generated module under a lock, and finish() hands them over once make
 * has returned. A few tests skip the build and call the conversion or the JSON writer on values
 * made by hand.
 */
#include <mutex>

#include <gmock/gmock.h>

#include "Cli/Discovery.h"
#include "Harness/Library.h"
#include "Language/Orvanta/Docs/Convert/Comments.h"
#include "Language/Orvanta/Docs/Json.h"
#include "Language/Orvanta/Errors/Render.h"
#include "Language/Orvanta/Pretty/Types.h"
#include "Support/CopyOut.h"

namespace orvanta::docs {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using zemtal::testing::Files;

using Documentation = std::map<std::string, Module>;

// A build that asks for the documentation of each module, and makes nothing else.
class DocumentingActions final : public zemtal::MakeActions {
 public:
  void reportProgress(ModuleName) override {}

  // The conversion itself happens in documentation(), before the lock is taken, so overlapping
  // calls wait for each other only while they touch the shared arena and map. The copy into arena_
  // ties the stored module to this object and not to the memory the call was using.
  Result<> generateCode(const corefn::Module&, zemtal::DeferredDocs documentation) override {
    Module module = documentation();
    std::lock_guard lock(mutex_);
    modules_[runModuleName(module.name)] = copyOut(module, arena_);
    return {};
  }

  // Copies each module again, into the caller's arena, because arena_ dies with this object and
  // the returned map would otherwise point into it. No lock is taken here, so this must run after
  // make has returned.
  Documentation finish() {
    for (auto& [name, module] : modules_) module = copyOut(module, Arena::current());
    return modules_;
  }

 private:
  // Guards arena_ and modules_ while generateCode() runs.
  std::mutex mutex_;
  Arena arena_;
  Documentation modules_;
};

// A failed parse skips make, as and_then passes the error straight on. ADD_FAILURE records an
// error without ending the test, so the caller still gets the modules gathered up to then, perhaps
// none. Warnings are collected and dropped.
Documentation document(const std::vector<SourceFile>& sources) {
  DocumentingActions actions;
  Warnings warnings;
  auto built = parseModulesFromFiles(sources).and_then(
      [&](const std::vector<PartialResult>& modules) { return zemtal::make(actions, warnings, modules); });
  if (!built) ADD_FAILURE() << prettyPrintMultipleErrors({.codeColor = std::nullopt}, built.error());
  return actions.finish();
}

// The documentation of `Main`, which may import the library.
Module documentMain(const std::string& text, Files files = {}) {
  // Main has to be in the map before neededBy() looks at it, or its own imports would not count.
  files["Main.zt"] = text;
  files.merge(zemtal::testing::Library().neededBy(files));
  std::vector<SourceFile> sources;
  for (const auto& [path, source] : files) {
    if (path.ends_with(".zt")) sources.push_back({Symbol(path), source});
  }
  // If the build failed before Main was documented, at() throws std::out_of_range and the calling
  // test ends here.
  return document(sources).at("Main");
}

// Each title, followed by those of its children.
std::vector<std::string> outline(const Module& module) {
  std::vector<std::string> lines;
  for (const Declaration& declaration : module.declarations) {
    lines.push_back(declaration.title.str());
    // Children are appended to the line just pushed, so `data Leaf = Leaf` with two instances
    // gives "Leaf Leaf cBoth eqLeaf": the type, its constructor, then the instances.
    for (const ChildDeclaration& child : declaration.children) lines.back() += " " + child.title.str();
  }
  return lines;
}

std::string json(const auto& value) { return renderJson(toJSON(value)); }

TEST(Docs, KeepsTheMarkedLinesOfComments) {
  auto line = [](std::string_view text) { return Comment(LineComment{Symbol(text)}); };
  auto block = [](std::string_view text) { return Comment(BlockComment{Symbol(text)}); };
  // A line counts when a bar comes first or after spaces; the tab before the bar in the second
  // case disqualifies it. One space after the bar is dropped and the rest kept, so " |   Baz"
  // gives "  Baz" and " ||" gives "|". Blocks are split at line feeds, which leaves the "\r" after
  // Baz in place. No marked line at all gives null, but a lone bar gives an empty line.
  const std::pair<List<Comment>, std::string_view> cases[] = {
      {{}, "null"},
      {{line(" Foo"), line("\t| Foo"), line("  "), block("")}, "null"},
      {{line(" |")}, R"("\n")"},
      {{line(" | Foo  "), line(" unmarked"), line("|Bar"), line(" |   Baz"), line(" ||")},
       R"("Foo  \nBar\n  Baz\n|\n")"},
      {{block("| Foo\n\n  bar\n  | Baz\r\n"), line("| Last")}, R"("Foo\nBaz\r\nLast\n")"},
  };
  for (const auto& [comments, expected] : cases) EXPECT_EQ(json(convertComments(comments)), expected);
}

TEST(Docs, WritesAModuleWithItsCommentsSpansAndChildren) {
  Module module = documentMain(R"(-- | The module.
module Main where
-- | A flag.
data Flag
  -- | Set.
  = On
-- | A class.
class C a where
  -- | A member.
  m :: a
-- | An instance.
instance C Flag where m = On
)");
  // This text is used twice, because the instance is a child of both its type and its class. The
  // source gives it no name; "cFlag" is made from the class and the type.
  std::string instance =
      R"({"title":"cFlag","comments":"An instance.\n","sourceSpan":{"start":[12,1],"name":"Main.zt","end":[12,29]},)"
      R"("info":{"declType":"instance","dependencies":[],"type":{"tag":"TypeApp","annotation":[],"contents":[)"
      R"({"tag":"TypeConstructor","annotation":[],"contents":[["Main"],"C"]},)"
      R"({"tag":"TypeConstructor","annotation":[],"contents":[["Main"],"Flag"]}]}}})";
  // The constructor keeps its comment, yet its span is null.
  std::string flag =
      R"({"title":"Flag","comments":"A flag.\n","sourceSpan":{"start":[4,1],"name":"Main.zt","end":[6,7]},"children":[)"
      R"({"title":"On","comments":"Set.\n","sourceSpan":null,"info":{"declType":"dataConstructor","arguments":[]}},)" +
      instance + R"(],"info":{"declType":"data","dataDeclType":"data","typeArguments":[]}})";
  std::string typeClass =
      R"({"title":"C","comments":"A class.\n","sourceSpan":{"start":[8,1],"name":"Main.zt","end":[10,9]},"children":[)"
      R"({"title":"m","comments":"A member.\n","sourceSpan":{"start":[10,3],"name":"Main.zt","end":[10,9]},)"
      R"("info":{"declType":"typeClassMember","type":{"tag":"TypeVar","annotation":[],"contents":"a"}}},)" +
      instance + R"(],"info":{"declType":"typeClass","arguments":[["a",null]],"superclasses":[],"fundeps":[]}})";
  EXPECT_EQ(json(module), R"({"name":"Main","comments":"The module.\n","declarations":[)" + flag + "," + typeClass +
                              R"(],"reExports":[]})");
}

TEST(Docs, DescribesEachSortOfDeclaration) {
  Module module = documentMain(R"(module Main where
foreign import kind K
foreign import data F :: K
foreign import f :: Char
newtype N (k :: K) = N Char
type S a = a
class Base a
class Base a => Pair a b | b a -> a, a -> b
infixl 1 f as +
infixr 2 N as :
infix 3 type S as ~>
)");
  std::string kind = R"({"tag":"NamedKind","annotation":[],"contents":[["Main"],"K"]})";
  std::string a = R"({"tag":"TypeVar","annotation":[],"contents":"a"})";
  std::vector<std::string> infos;
  for (const Declaration& declaration : module.declarations) infos.push_back(json(declaration.info));
  // The infos below stand in this same order. Constructors and operators have no separate kind of
  // entry: "N N" is the newtype with its constructor, and the three fixity lines become entries of
  // their own.
  EXPECT_THAT(outline(module), ElementsAre("K", "F", "f", "N N", "S", "Base", "Pair", "(+)", "(:)", "type (~>)"));
  // The nesting under "alias" tells what an operator stands for: Left is a type, Right then Left a
  // value, Right then Right a constructor. Functional dependencies are written with argument
  // names, so `b a -> a` becomes [["b","a"],["a"]]. An argument without a kind annotation has null
  // in second place, where `k` has its kind.
  EXPECT_THAT(
      infos,
      ElementsAre(
          R"({"declType":"kind"})", R"({"declType":"externData","kind":)" + kind + "}",
          R"({"declType":"value","type":{"tag":"TypeConstructor","annotation":[],"contents":[["Prim"],"Char"]}})",
          R"({"declType":"data","dataDeclType":"newtype","typeArguments":[["k",)" + kind + "]]}",
          R"({"declType":"typeSynonym","arguments":[["a",null]],"type":)" + a + "}",
          R"({"declType":"typeClass","arguments":[["a",null]],"superclasses":[],"fundeps":[]})",
          R"({"declType":"typeClass","arguments":[["a",null],["b",null]],"superclasses":[{"constraintAnn":[],)"
          R"("constraintClass":[["Main"],"Base"],"constraintArgs":[)" +
              a + R"(],"constraintData":null}],"fundeps":[[["b","a"],["a"]],[["a"],["b"]]]})",
          R"({"declType":"alias","fixity":{"associativity":"infixl","precedence":1},)"
          R"("alias":[["Main"],{"Right":{"Left":{"Ident":"f"}}}]})",
          R"({"declType":"alias","fixity":{"associativity":"infixr","precedence":2},)"
          R"("alias":[["Main"],{"Right":{"Right":"N"}}]})",
          R"({"declType":"alias","fixity":{"associativity":"infix","precedence":3},"alias":[["Main"],{"Left":"S"}]})"));
}

// A signature that is nothing but a wildcard is replaced by the inferred type, while a wildcard
// inside a larger signature is kept, so `stated` still reads `Char -> _` although its result is a
// list. Without a signature the type is inferred.
TEST(Docs, InfersOnlyTheTypesThatAreNotStated) {
  Module module = documentMain(R"(module Main where
import Prelude
stated :: Char -> _
stated c = [c]
wildcard :: _
wildcard = 'a'
clauses 0 = -1
clauses n | n > 9 = n
          | otherwise = (_ + 1) n
kind = do
  {a} <- Just {a: 1.5}
  pure (_ {a = a})
)");
  std::vector<std::string> types;
  for (const Declaration& declaration : module.declarations) {
    Type type = declaration.info.get<ValueDeclaration>().type;
    // Annotations sit on every part of a type, so the check visits the nested parts too and not
    // just the outermost one.
    everythingOnTypes(type, [](Type part) { EXPECT_EQ(annForType(part).span, NullSourceSpan); });
    types.push_back(prettyPrintSuggestedType(type));
  }
  EXPECT_THAT(types, ElementsAre("Char -> _\n", "Char\n", "Integer -> Integer\n", HasSubstr("a :: Float")));
}

TEST(Docs, ListsAnInstanceUnderEachClassAndTypeOfItsHead) {
  Module module = documentMain(R"(module Main where
import Prelude
instance C (Both Leaf Leaf)
data Both a b = Both a b
data Leaf = Leaf
foreign import data Opaque :: Type
infixr 5 type Both as &
class C a
class D a where d :: a -> Integer -> Integer
instance C Leaf => D (List (Opaque & Char)) where d _ = (_ - 1 * -2)
derive instance Eq Leaf
)");
  // Head types are searched to any depth and `&` is resolved first, so dList stands under Both and
  // Opaque. List and Char come from elsewhere and get no entry here. Leaf does not list dList,
  // because it occurs there only in the constraint, and it lists cBoth once although the head
  // names it twice.
  EXPECT_THAT(outline(module), ElementsAre("Both Both cBoth dList", "Leaf Leaf cBoth eqLeaf", "Opaque dList",
                                           "type (&)", "C cBoth", "D d dList"));
}

TEST(Docs, FollowsTheExportListAndLeavesOutWhatIsReExported) {
  Module module = documentMain(R"(module Main (second, module Other, class C, T(B), first) where
import Other
data T = A | B
data Hidden = Hidden
class C a
instance C T
instance C Hidden
instance C Foreign
first = other
hidden = A
second = B
)",
                               {{"Other.zt", "module Other where\ndata Foreign = Foreign\nother = Foreign\n"}});
  // The order is that of the export list, not of the source. T shows only the exported constructor
  // B. The instance for Hidden is dropped because that type is not exported, while the one for the
  // imported Foreign stays.
  EXPECT_THAT(outline(module), ElementsAre("second", "C cT cForeign", "T B cT", "first"));
  EXPECT_TRUE(module.reExports.empty());
}

TEST(Docs, RejectsADependencyOnAnArgumentThatIsNotThere) {
  // With one argument the only valid index is 0, so these are the nearest values on either side of
  // it. Both get the same wording, even the negative one.
  for (int64_t position : {-1, 1}) {
    std::string index = std::to_string(position);
    auto convert = [&] { convertFundepsToStrings({{"a"_sym, std::nullopt}}, {{{0}, {position}}}); };
    EXPECT_THAT(convert,
                ::testing::ThrowsMessage<InternalError>(HasSubstr(
                    "index\n" + index + "\nis bigger than arguments list\n[\"a\"]\nFunctional dependencies are\n" +
                    "[FunctionalDependency {fdDeterminers = [0], fdDetermined = [" + index + "]}]\n")));
  }
}

TEST(Docs, WritesReExportsWithTheirPackages) {
  ModuleName name = moduleNameFromString("A.B");
  Declaration kind{"K"_sym, std::nullopt, std::nullopt, {}, ExternKindDeclaration{}};
  // The first re-export has no package and writes null; the second has a default Symbol and writes
  // a string, so the two cases stay apart in the JSON.
  Module module{name, std::nullopt, {}, {{{std::nullopt, name}, {kind}}, {{Symbol(), name}, {}}}};
  EXPECT_EQ(json(module),
            R"({"name":"A.B","comments":null,"declarations":[],"reExports":[)"
            R"({"moduleName":{"package":null,"item":["A","B"]},"declarations":[)"
            R"({"title":"K","comments":null,"sourceSpan":null,"children":[],"info":{"declType":"kind"}}]},)"
            R"({"moduleName":{"package":"","item":["A","B"]},"declarations":[]}]})");
}

TEST(Docs, DocumentsTheWholeLibrary) {
  std::vector<SourceFile> sources = readUTF8FilesT(zemtal::findSourceFiles(ZEMTAL_SOURCE_DIR "/lib"));
  Documentation library = document(sources);
  // The map is keyed by module name, so equal sizes mean that each file was documented and that no
  // two share a name.
  EXPECT_EQ(library.size(), sources.size());
  for (const auto& [name, module] : library) {
    std::string text = json(module);
    // Parsing the text and writing it again must give the same bytes, which covers the escapes and
    // the order of keys.
    EXPECT_EQ(renderJson(parseJson(text).value()), text) << name;
    EXPECT_THAT(text, Not(HasSubstr("TypeWildcard"))) << name;
  }
  EXPECT_THAT(outline(library.at("Data.Maybe")), ::testing::Contains(HasSubstr("Maybe Nothing Just eqMaybe")));
}

}  // namespace
}  // namespace orvanta::docs
