#pragma once

#include "Language/Orvanta/Errors.h"

namespace orvanta {

/// The contexts of the checking steps that are running. They lie on the native stack, and become nodes only when an
/// error passes through them or a placeholder keeps them.
class HintStack {
 public:
  /// Runs `action` in the context `hint`: one of the hint structs, or a span for a position.
  template <class Hint, class Action>
  auto with(const Hint& hint, Action&& action) {
    Frame frame{innermost_, &hint, [](const void* erased) { return toNode(*static_cast<const Hint*>(erased)); }, {}};
    ScopedValue entered(innermost_, &frame);
    auto result = action();
    if (!result) [[unlikely]]
      result.error() = addHint(toNode(hint), result.error());
    return result;
  }

  /// The hints in force, the innermost first. Snapshots share the hints that they have in common.
  Chain<ErrorMessageHint> snapshot() { return snapshotOf(innermost_); }

 private:
  struct Frame {
    Frame* outer;
    const void* hint;
    ErrorMessageHint (*toNode)(const void*);
    Chain<ErrorMessageHint> snapshot;
  };

  static ErrorMessageHint toNode(ErrorMessageHint hint) { return hint; }
  static ErrorMessageHint toNode(SourceSpan span) { return positionedError(span); }

  static Chain<ErrorMessageHint> snapshotOf(Frame* frame) {
    if (frame == nullptr) return {};
    checkStack();
    if (frame->snapshot.empty()) frame->snapshot = snapshotOf(frame->outer).prepend(frame->toNode(frame->hint));
    return frame->snapshot;
  }

  Frame* innermost_ = nullptr;
};

}  // namespace orvanta
