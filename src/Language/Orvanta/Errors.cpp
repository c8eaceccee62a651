/*
 * Reads and rewrites the context hints of diagnostics, and takes warnings out of a module's list
 * from a mark onward. Hints run from the outermost to the innermost, since a new one goes in
 * front, and the lookups rest on that order. Messages are rebuilt, not changed in place, so the
 * caller must keep what is returned.
 */
#include "Language/Orvanta/Errors.h"

#include <algorithm>
#include <array>

namespace orvanta {
namespace {

template <class Hint>
const Hint* innermost(const ErrorMessage& message) {
  const Hint* found = nullptr;
  for (ErrorMessageHint hint : message.hints) {
    // There is no early exit, because the last match is the innermost: of positions A and B, in
    // that order, B is found.
    if (hint.is<Hint>()) found = hint.as<Hint>();
  }
  return found;
}

template <class... Bodies>
constexpr auto namesOf(boost::mp11::mp_list<Bodies...>) {
  return std::array{structName<Bodies>()...};
}

}  // namespace

MultipleErrors addHint(ErrorMessageHint hint, MultipleErrors messages) {
  return messages.map([&](const ErrorMessage& message) { return addHint(hint, message); });
}

ErrorMessage withPosition(SourceSpan span, const ErrorMessage& message) {
  return span == NullSourceSpan ? message : addHint(positionedError(span), message);
}

MultipleErrors withPosition(SourceSpan span, MultipleErrors messages) {
  return span == NullSourceSpan ? messages : addHint(positionedError(span), messages);
}

std::optional<List<SourceSpan>> errorSpan(const ErrorMessage& message) {
  const auto* position = innermost<PositionedError>(message);
  return position != nullptr ? std::optional(position->spans) : std::nullopt;
}

std::optional<ModuleName> errorModule(const ErrorMessage& message) {
  const auto* context = innermost<ErrorInModule>(message);
  return context != nullptr ? std::optional(context->module) : std::nullopt;
}

ErrorMessage stripModuleAndSpan(const ErrorMessage& message) {
  std::vector<ErrorMessageHint> kept(message.hints.begin(), message.hints.end());
  // Hints of these two kinds go at whatever depth they stand; the rest keep their order.
  std::erase_if(kept, [](ErrorMessageHint hint) { return hint.is<ErrorInModule, PositionedError>(); });
  return {Hints::copyOf(kept), message.body};
}

std::string_view errorCode(const ErrorMessage& message) {
  static constexpr auto kCodes = namesOf(ErrorMessageBody::Alternatives());
  // Both parse error bodies share one code; otherwise the body's index picks the name.
  return message.body.is<ErrorParsingCSTModule>() ? structName<ErrorParsingModule>() : kCodes[message.body.index()];
}

void Warnings::amendSince(Mark mark, FunctionRef<ErrorMessage(const ErrorMessage&)> amend) {
  for (auto i = static_cast<size_t>(mark); i < warnings_.size(); ++i) warnings_[i] = amend(warnings_[i]);
}

MultipleErrors Warnings::takeSince(Mark mark) {
  auto first = warnings_.begin() + static_cast<ptrdiff_t>(mark);
  // The copy must come before the erase, which destroys these elements.
  auto taken = MultipleErrors::copyOf(std::ranges::subrange(first, warnings_.end()));
  warnings_.erase(first, warnings_.end());
  return taken;
}

Result<> Warnings::escalateSince(Mark mark, FunctionRef<bool(const ErrorMessage&)> selected) {
  std::vector<ErrorMessage> errors;
  // The tail is taken out first, so unselected warnings return in order: from [a, b, c] with mark
  // 1 and b selected, [a, c] stay and b is the error.
  for (const ErrorMessage& warning : takeSince(mark)) (selected(warning) ? errors : warnings_).push_back(warning);
  if (errors.empty()) return {};
  return Failure(errors);
}

}  // namespace orvanta
