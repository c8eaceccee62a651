#pragma once

#include <vector>

#include "Language/Orvanta/Errors/Bodies.h"
#include "Support/ScopedMap.h"

namespace orvanta {

/// The value names that are in scope besides those of the environment: local variables, and the members of the
/// top-level group that is being checked.
class LocalNames {
  using Positions = ScopedMap<Qualified<Ident>, size_t>;

 public:
  struct Entry {
    Qualified<Ident> name;
    Type type;
    VisibilityState visibility;
  };

  /// Undoes, when it ends, what was bound and made visible since it began.
  class [[nodiscard]] Scope {
   public:
    explicit Scope(LocalNames& names)
        : names_(names), positions_(names.positions_), size_(names.entries_.size()), visible_(names.visible_) {}
    ~Scope() {
      names_.entries_.resize(size_);
      names_.visible_ = visible_;
    }

   private:
    LocalNames& names_;
    Positions::Scope positions_;
    size_t size_;
    size_t visible_;
  };

  void bind(const Qualified<Ident>& name, Type type, VisibilityState visibility);
  void define(Ident name, Type type) { bind(unqualified(name), type, VisibilityState::Defined); }

  /// Lets every name bound so far be referred to, as it may be wherever evaluation is delayed.
  void makeBindingGroupVisible() { visible_ = entries_.size(); }

  std::optional<Entry> find(const Qualified<Ident>& name) const;

  /// The local variables that the user wrote and may refer to, in the order of their names.
  LocalContext context() const;
  /// Every local variable, generated or not yet visible as it may be, in the same order.
  LocalContext variables() const;

 private:
  LocalContext list(FunctionRef<bool(const Entry&)> wanted) const;

  std::vector<Entry> entries_;
  Positions positions_;
  size_t visible_ = 0;  // the entries before this one are `Defined`, whatever they say
};

}  // namespace orvanta
