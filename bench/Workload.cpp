/*
 * Writes programs of a wanted size by stamping numbered copies of a fixed section of code into
 * modules. Modules are numbered layer by layer from 0; the number alone tells which modules of the
 * layer below are imported, and the templates of each language are filled in from it. Names follow
 * from these numbers too, so a call can be written without looking at the module it leads to.
 * Imports lead only to lower numbers, so they form no cycle.
 */
#include "Workload.h"

#include <set>

#include <fmt/core.h>

#include "Language/Orvanta/Make/FileSystem.h"

namespace zemtal::bench {
namespace {

// In these texts `@` stands for the number of the section, which makes its names unique in the program, and `?` for
// the calls into other modules.

constexpr std::string_view kZemtalSection = R"(
data Shape@ = Dot@ | Circle@ Integer | Box@ Integer Integer

data Tree@ a = Leaf@ | Fork@ (Tree@ a) a (Tree@ a)

type Account@ = { owner :: String, balance :: Integer, plot :: Shape@ }

class Sized@ a where
  size@ :: a -> Integer

instance Sized@ Shape@ where
  size@ Dot@ = 0
  size@ (Circle@ radius) = 3 * radius * radius
  size@ (Box@ width height) = width * height

instance Sized@ a => Sized@ (Tree@ a) where
  size@ Leaf@ = 0
  size@ (Fork@ left item right) = size@ left + size@ item + size@ right

-- | The shape that suits a number.
classify@ :: Integer -> Shape@
classify@ n
  | n <= 0 = Dot@
  | n < 10 && n /= 7 = Circle@ n
  | otherwise = Box@ (n / 2) (mod n 7)

insert@ :: forall a. (a -> Integer) -> a -> Tree@ a -> Tree@ a
insert@ key new tree = case tree of
  Leaf@ -> Fork@ Leaf@ new Leaf@
  Fork@ left item right
    | key new < key item -> Fork@ (insert@ key new left) item right
    | otherwise -> Fork@ left item (insert@ key new right)

deposit@ :: Integer -> Account@ -> Account@
deposit@ amount account =
  if amount > 0
    then account { balance = account.balance + amount }
    else account

worth@ :: Integer -> Integer
worth@ seed =
  let opened = { owner: "customer @", balance: seed, plot: classify@ seed }
      account = deposit@ (seed - 3) opened
      shapes = map (\n -> classify@ (n + seed)) [1, 2, 3]
      tree = foldl (\grown shape -> insert@ size@ shape grown) Leaf@ shapes
  in account.balance + size@ account.plot + size@ tree

total@ :: Integer -> Integer
total@ depth =
  if depth == 0 then worth@ @ else worth@ depth?
)";

// Does the same work as the Zemtal section, function by function. Erlang has no type classes, so
// the clauses of both instances go into one size@.
constexpr std::string_view kErlangSection = R"(
-type shape@() :: dot@ | {circle@, integer()} | {box@, integer(), integer()}.

-type tree@(A) :: leaf@ | {fork@, tree@(A), A, tree@(A)}.

-type account@() :: #{owner := string(), balance := integer(), plot := shape@()}.

-spec size@(shape@() | tree@(shape@())) -> integer().
size@(dot@) -> 0;
size@({circle@, Radius}) -> 3 * Radius * Radius;
size@({box@, Width, Height}) -> Width * Height;
size@(leaf@) -> 0;
size@({fork@, Left, Item, Right}) -> size@(Left) + size@(Item) + size@(Right).

%% The shape that suits a number.
-spec classify@(integer()) -> shape@().
classify@(N) when N =< 0 -> dot@;
classify@(N) when N < 10 andalso N =/= 7 -> {circle@, N};
classify@(N) -> {box@, N div 2, N rem 7}.

-spec insert@(fun((A) -> integer()), A, tree@(A)) -> tree@(A).
insert@(Key, New, Tree) ->
  case Tree of
    leaf@ -> {fork@, leaf@, New, leaf@};
    {fork@, Left, Item, Right} ->
      case Key(New) < Key(Item) of
        true -> {fork@, insert@(Key, New, Left), Item, Right};
        false -> {fork@, Left, Item, insert@(Key, New, Right)}
      end
  end.

-spec deposit@(integer(), account@()) -> account@().
deposit@(Amount, Account) ->
  if Amount > 0 -> Account#{balance := map_get(balance, Account) + Amount};
     true -> Account
  end.

-spec worth@(integer()) -> integer().
worth@(Seed) ->
  Opened = #{owner => "customer @", balance => Seed, plot => classify@(Seed)},
  Account = deposit@(Seed - 3, Opened),
  Shapes = lists:map(fun(N) -> classify@(N + Seed) end, [1, 2, 3]),
  Tree = lists:foldl(fun(Shape, Grown) -> insert@(fun size@/1, Shape, Grown) end, leaf@, Shapes),
  map_get(balance, Account) + size@(map_get(plot, Account)) + size@(Tree).

-spec total@(integer()) -> integer().
total@(Depth) ->
  if Depth =:= 0 -> worth@(@);
     true -> worth@(Depth)?
  end.
)";

// The header, import and call are fmt patterns, where a literal brace would have to be doubled.
// The section is copied character by character instead, so its braces stay as they are, but it
// cannot use @ or ? for anything else.
struct Language {
  std::string_view extension;
  std::string_view header;
  std::string_view import;
  std::string_view section;
  std::string_view call;
};

// {0} puts one number in several places, while the two {} of a call take the module and then the
// section number.
constexpr Language kZemtal{".zt", "module M{0} where\n\nimport Prelude\n", "import M{0} as M{0}\n", kZemtalSection,
                           " + M{}.total{} (depth - 1)"};
// Erlang calls name their module outright, so there is nothing to import.
constexpr Language kErlang{".erl", "-module('M{0}').\n\n-compile([export_all, nowarn_export_all]).\n", "",
                           kErlangSection, " + 'M{}':total{}(Depth - 1)"};

// With 20 modules in a layer, module 25 has layerBelow 25 - 5 - 20 = 0 and imports 5 and 6, and
// module 39 wraps round to 19 and 0. With one module in a layer both formulas give the same
// number, which the set keeps once, so that it is not imported or called twice.
std::set<size_t> importsOf(const Workload& workload, size_t module) {
  size_t width = workload.modulesPerLayer;
  // The lowest layer has nothing below it, and the unsigned subtraction below would wrap around.
  if (module < width) return {};
  size_t layerBelow = module - module % width - width;
  return {module - width, layerBelow + (module + 1) % width};
}

std::string moduleText(const Language& language, const Workload& workload, size_t module) {
  std::set<size_t> imports = importsOf(workload, module);
  std::string text = fmt::format(fmt::runtime(language.header), module);
  for (size_t import : imports) text += fmt::format(fmt::runtime(language.import), import);

  for (size_t section = 0; section < workload.sectionsPerModule; ++section) {
    // With 10 sections in a module, section 3 of module 25 gets 253, and calls total53 in M5 and
    // total63 in M6. The section stays below sectionsPerModule, so no two modules share a number.
    auto numberIn = [&](size_t owner) { return owner * workload.sectionsPerModule + section; };
    for (char next : language.section) {
      if (next == '@') {
        text += std::to_string(numberIn(module));
      } else if (next == '?') {
        // Without imports this adds nothing, and the function ends with its own call of worth@.
        for (size_t import : imports) text += fmt::format(fmt::runtime(language.call), import, numberIn(import));
      } else {
        text += next;
      }
    }
  }
  return text;
}

}  // namespace

void writeWorkload(const Workload& workload, const std::string& directory) {
  orvanta::createDirectory(directory);
  for (size_t module = 0; module < workload.layers * workload.modulesPerLayer; ++module) {
    for (const Language& language : {kZemtal, kErlang}) {
      orvanta::writeFile(fmt::format("{}/M{}{}", directory, module, language.extension),
                         moduleText(language, workload, module));
    }
  }
}

}  // namespace zemtal::bench
