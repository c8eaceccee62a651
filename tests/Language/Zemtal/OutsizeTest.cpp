// Programs far longer or deeper than people write. Nothing is timed: work that is out of all proportion to the input
// shows as a test that does not end.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <pthread.h>
#include <tbb/task_arena.h>

#include "Harness/MemoryBuild.h"

namespace zemtal::testing {
namespace {

// `{0}` in the pattern counts from 0, and `{1}` from 1.
std::string repeated(size_t count, std::string_view pattern) {
  std::string text;
  for (size_t i = 0; i < count; ++i) text += fmt::format(fmt::runtime(pattern), i, i + 1);
  return text;
}

// Written out, `T60 a` has 2^61 leaves; with its parts shared, it is a few nodes for each synonym.
std::string synonymThatDoubles() { return "type T0 a = (a, a)\n" + repeated(60, "type T{1} a = (T{0} a, T{0} a)\n"); }

struct Sample {
  std::string name;
  std::string (*declarations)();
};

MemoryBuild build(const Sample& sample) {
  return buildInMemory({{"Main.zt", R"(module Main where
data Box a = Box a
data Stack = Empty | Push Integer Stack
infixr 5 Push as :>
map f (Box a) = Box (f a)
apply (Box f) = map f
bind (Box a) f = f a
)" + sample.declarations()}});
}

std::string nameOf(const ::testing::TestParamInfo<Sample>& instance) { return instance.param.name; }
void PrintTo(const Sample& sample, std::ostream* stream) { *stream << sample.name; }

const Sample kLong[] = {
    {"List", [] { return "x = [" + repeated(100'000, "{0}, ") + "0]"; }},
    {"String", [] { return "x = \"" + std::string(1'000'000, 'a') + '"'; }},
    {"Integer", [] { return "x = " + std::string(100'000, '7'); }},
    {"Operators", [] { return "x = " + repeated(1000, "{0} :> ") + "Empty"; }},
    {"Parentheses", [] { return "x = " + repeated(1000, "Box (") + '1' + repeated(1000, ")"); }},
    {"LetBindings", [] { return "x = let\n  x0 = 0\n" + repeated(1000, "  x{1} = x{0}\n") + "  in x1000"; }},
    {"DoStatements", [] { return "f x0 = do\n" + repeated(1000, "  x{1} <- Box x{0}\n") + "  Box x1000"; }},
    {"Constructors", [] { return "data T = C0" + repeated(999, " | C{1}") + repeated(1000, "\nf C{0} = {0}"); }},
    {"RecordFields", [] { return "x = {" + repeated(1000, "f{0}: {0}, ") + "last: 0}\ny = x.f500"; }},
    {"Guards", [] { return "f x" + repeated(1000, "\n  | {0} <- x = {0}") + "\n  | true = 0"; }},
    {"ClausesThatFallThrough", [] { return repeated(1000, "f x y | {0} <- x, {0} <- y = {0}\n") + "f _ _ = 0"; }},
    {"LetsUsedTwice",
     [] { return "f c = let\n  x0 = 0\n" + repeated(1000, "  x{1} = if c then x{0} else x{0}\n") + "  in x1000"; }},
    {"TypeThatDoubles",
     [] {
       return "two a = (a, a)\nf a = " + repeated(60, "two (") + 'a' + repeated(60, ")") + R"(
class Same a b where
  same :: a -> b -> Integer
instance Same a a where
  same _ _ = 1
x = same (f 1) (f 2))";
     }},
    {"SynonymThatDoubles",
     [] { return synonymThatDoubles() + "data D a = D (T60 a)\nf :: forall a. D a -> T60 a\nf (D x) = x"; }},
    {"GivenConstraintThatDoubles",
     [] {
       return synonymThatDoubles() + R"(class Conv a b | a -> b where
  conv :: a -> b
f :: forall a b. Conv (T60 a) b => T60 a -> b
f x = conv x)";
     }},
};

class LongProgram : public ::testing::TestWithParam<Sample> {};
INSTANTIATE_TEST_SUITE_P(, LongProgram, ::testing::ValuesIn(kLong), nameOf);

TEST_P(LongProgram, ReachesCoreErlang) {
  MemoryBuild built = build(GetParam());
  EXPECT_EQ(built.errors, "");
  EXPECT_EQ(built.generated.size(), 1U);
}

constexpr size_t kDepth = 50'000;

// Some are deep as they are written, and others only once they are a tree.
const Sample kDeep[] = {
    {"Parentheses", [] { return "x = " + std::string(3'000'000, '(') + '1' + std::string(3'000'000, ')'); }},
    {"Patterns", [] { return "f " + std::string(kDepth, '[') + std::string(kDepth, ']') + " = 1"; }},
    {"Types", [] { return "type T = " + repeated(kDepth, "T -> ") + 'T'; }},
    {"Kinds", [] { return "foreign import data T :: " + repeated(kDepth, "# ") + "Type"; }},
    {"Parameters", [] { return "f" + repeated(kDepth, " _") + " = 1"; }},
    {"Accessors", [] { return "f r = r" + repeated(kDepth, ".a"); }},
};

class DeepProgram : public ::testing::TestWithParam<Sample> {};
INSTANTIATE_TEST_SUITE_P(, DeepProgram, ::testing::ValuesIn(kDeep), nameOf);

// The build is kept to one thread, whose stack is soon used up.
TEST_P(DeepProgram, IsRefused) {
  auto buildAlone = [](void*) -> void* {
    tbb::task_arena(1).execute([] { EXPECT_THROW(build(GetParam()), NestingTooDeep); });
    return nullptr;
  };
  pthread_attr_t smallStack;
  pthread_attr_init(&smallStack);
  pthread_attr_setstacksize(&smallStack, size_t{2} << 20);
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, &smallStack, buildAlone, nullptr), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&smallStack);
}

}  // namespace
}  // namespace zemtal::testing
