#pragma once

// Raising and collecting diagnostics. How they read is the business of Errors/Render.h.

#include <string_view>
#include <vector>

#include "Language/Orvanta/Errors/Bodies.h"
#include "Language/Orvanta/Errors/Hints.h"
#include "Language/Orvanta/Result.h"

namespace orvanta {

/// An error or a warning.
struct ErrorMessage {
  Hints hints;
  ErrorMessageBody body;
  DESCRIBE(ErrorMessage, hints, body);
};

inline ErrorMessageHint positionedError(SourceSpan span) { return PositionedError{{span}}; }

inline ErrorMessage errorMessage(ErrorMessageBody body) { return {{}, body}; }
/// A message with a position, even if that is the null span.
inline ErrorMessage errorMessage(SourceSpan span, ErrorMessageBody body) {
  return {Hints().prepend(positionedError(span)), body};
}

inline Failure fail(const ErrorMessage& message) { return Failure(MultipleErrors{message}); }
inline Failure fail(ErrorMessageBody body) { return fail(errorMessage(body)); }
inline Failure fail(SourceSpan span, ErrorMessageBody body) { return fail(errorMessage(span, body)); }

/// Puts the hint in front, as the outermost context.
inline ErrorMessage addHint(ErrorMessageHint hint, const ErrorMessage& message) {
  return {message.hints.prepend(hint), message.body};
}
MultipleErrors addHint(ErrorMessageHint hint, MultipleErrors messages);

/// Adds a position in the same way, unless it is the null span.
ErrorMessage withPosition(SourceSpan span, const ErrorMessage& message);
MultipleErrors withPosition(SourceSpan span, MultipleErrors messages);

/// The result, with the hint added to its errors if it has any.
template <class T, class Hint>
Result<T> rethrowWithHint(const Hint& hint, Result<T> result) {
  if (!result) result.error() = addHint(hint, result.error());
  return result;
}

template <class T>
Result<T> rethrowWithPosition(SourceSpan span, Result<T> result) {
  if (!result) result.error() = withPosition(span, result.error());
  return result;
}

/// The innermost position and the innermost module among the hints.
std::optional<List<SourceSpan>> errorSpan(const ErrorMessage& message);
std::optional<ModuleName> errorModule(const ErrorMessage& message);
ErrorMessage stripModuleAndSpan(const ErrorMessage& message);

std::string_view errorCode(const ErrorMessage& message);

/// Gathers the errors of steps that are all to run, whichever of them fail.
class ErrorCollector {
 public:
  /// Notes the errors of a result, and says whether it is a success.
  template <class T>
  bool check(const Result<T>& result) {
    if (!result) add(result.error());
    return result.has_value();
  }

  void add(MultipleErrors errors) {
    failed_ = true;
    errors_.insert(errors_.end(), errors.begin(), errors.end());
  }

  /// A failure with all that was noted, if anything was.
  Result<> outcome() const { return failed_ ? Result<>(Failure(errors_)) : Result<>(); }

 private:
  bool failed_ = false;
  std::vector<ErrorMessage> errors_;
};

/// Like `traverse`, but goes on after a failure, and fails with the errors of all items. A step may yield nothing.
template <class Items, class Step>
auto parU(const Items& items, Step&& step) {
  using Value = typename std::invoke_result_t<Step&, decltype(*items.begin())>::value_type;
  ErrorCollector errors;
  if constexpr (std::is_void_v<Value>) {
    for (const auto& item : items) errors.check(step(item));
    return errors.outcome();
  } else {
    std::vector<Value> values;
    for (const auto& item : items) {
      if (Result<Value> result = step(item); errors.check(result)) values.push_back(*result);
    }
    return errors.outcome().map([&] { return List<Value>(values); });
  }
}

/// The warnings of one module. Those of a step that then fails stay.
class Warnings {
 public:
  /// A point in the sequence of warnings, for dealing with those that come after it.
  enum class Mark : size_t {};

  void add(const ErrorMessage& warning) { warnings_.push_back(warning); }
  void add(ErrorMessageBody body) { add(errorMessage(body)); }
  void add(SourceSpan span, ErrorMessageBody body) { add(errorMessage(span, body)); }

  MultipleErrors all() const { return warnings_; }

  Mark mark() const { return Mark{warnings_.size()}; }
  void amendSince(Mark mark, FunctionRef<ErrorMessage(const ErrorMessage&)> amend);
  MultipleErrors takeSince(Mark mark);
  /// Takes out the selected warnings and fails with them, if there are any.
  Result<> escalateSince(Mark mark, FunctionRef<bool(const ErrorMessage&)> selected);

 private:
  std::vector<ErrorMessage> warnings_;
};

/// Runs `action` and amends the warnings that it raises. If it fails, they stay as they were raised.
template <class Action>
auto amendWarnings(Warnings& warnings, Action&& action, FunctionRef<ErrorMessage(const ErrorMessage&)> amend) {
  Warnings::Mark mark = warnings.mark();
  if constexpr (std::is_void_v<std::invoke_result_t<Action>>) {
    action();
    warnings.amendSince(mark, amend);
  } else {
    auto result = action();
    if constexpr (kIsInstanceOf<decltype(result), tl::expected>) {
      if (!result) return result;
    }
    warnings.amendSince(mark, amend);
    return result;
  }
}

/// Like `amendWarnings`, but the warnings of an action that fails are amended too.
template <class Action>
auto amendAllWarnings(Warnings& warnings, Action&& action, FunctionRef<ErrorMessage(const ErrorMessage&)> amend) {
  Warnings::Mark mark = warnings.mark();
  auto result = action();
  warnings.amendSince(mark, amend);
  return result;
}

/// Runs `action` and adds the hint to the warnings that it raises.
template <class Hint, class Action>
auto warnWithHint(Warnings& warnings, const Hint& hint, Action&& action) {
  return amendWarnings(warnings, action, [&](const ErrorMessage& warning) { return addHint(hint, warning); });
}

template <class Action>
auto warnWithPosition(Warnings& warnings, SourceSpan span, Action&& action) {
  return amendWarnings(warnings, action, [&](const ErrorMessage& warning) { return withPosition(span, warning); });
}

/// Runs `action` and adds the hint to its warnings and its errors alike.
template <class Hint, class Action>
auto warnAndRethrow(Warnings& warnings, const Hint& hint, Action&& action) {
  return rethrowWithHint(hint, warnWithHint(warnings, hint, action));
}

template <class Action>
auto warnAndRethrowWithPosition(Warnings& warnings, SourceSpan span, Action&& action) {
  return rethrowWithPosition(span, warnWithPosition(warnings, span, action));
}

}  // namespace orvanta
