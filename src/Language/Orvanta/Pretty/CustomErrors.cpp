/*
 * Evaluates a type-level error document to a box of text. The walk starts in toTypelevelString,
 * which splits an application and hands it to the helper for one or for two arguments; these call
 * back for nested documents. A part that cannot be read gives no value, and that result travels up
 * to the top.
 */
#include "Language/Orvanta/Pretty/CustomErrors.h"

#include "Language/Orvanta/Constants.h"
#include "Language/Orvanta/Pretty/Literals.h"
#include "Language/Orvanta/Pretty/Types.h"

namespace orvanta {
namespace {

bool isDocumentConstructor(Type type, Symbol name) {
  const auto* constructor = type.as<TypeConstructor>();
  return constructor != nullptr && constructor->name == qualified(constants::PrimTypeError, ProperName{name});
}

std::optional<Box> unary(Type constructor, Type argument) {
  if (isDocumentConstructor(constructor, "Text"_sym)) return toTypelevelString(argument);
  // A quoted type need not be a document itself, and it is shown in full.
  if (isDocumentConstructor(constructor, "Quote"_sym)) return typeAsBox(kUnlimitedDepth, argument);
  if (isDocumentConstructor(constructor, "QuoteLabel"_sym) && argument.is<TypeLevelString>())
    return prettyPrintLabel({argument.get<TypeLevelString>().string});
  return std::nullopt;
}

std::optional<Box> binary(Type constructor, Type firstArgument, Type secondArgument) {
  bool beside = isDocumentConstructor(constructor, "Beside"_sym);
  if (!beside && !isDocumentConstructor(constructor, "Above"_sym)) return std::nullopt;
  std::optional<Box> first = toTypelevelString(firstArgument);
  std::optional<Box> second = toTypelevelString(secondArgument);
  // One unreadable half discards the other, so the pair is never shown in part.
  if (!first || !second) return std::nullopt;
  return beside ? hcat({*first, *second}) : vcat({*first, *second});
}

}  // namespace

std::optional<Box> toTypelevelString(Type document) {
  return document.match<std::optional<Box>>(
      [](const TypeLevelString& text) { return text.string.decodeStringWithReplacement(); },
      [](const TypeApp& app) {
        // Application is curried: `Beside a b` is `Beside a` applied to `b`, so two arguments show
        // as an application in function position.
        const auto* partial = app.function.as<TypeApp>();
        return partial != nullptr ? binary(partial->function, partial->argument, app.argument)
                                  : unary(app.function, app.argument);
      },
      [](const auto&) { return std::nullopt; });
}

}  // namespace orvanta
