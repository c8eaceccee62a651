#pragma once

#include <cstdint>
#include <type_traits>
#include <variant>

#include <boost/mp11/algorithm.hpp>

#include "Support/Arena.h"
#include "Support/NativeStack.h"

namespace support {

/// Several lambdas as one overloaded callable.
template <class... Cases>
struct Overloaded : Cases... {
  using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

/// What `Node` and `OneOf` have in common: the ways to ask which alternative a value is.
template <class Self, class... Alts>
class Sum {
 public:
  using Alternatives = boost::mp11::mp_list<Alts...>;

  template <class Alt>
  static constexpr bool kHas = (std::is_same_v<Alt, Alts> || ...);

  template <class Alt>
    requires kHas<Alt>
  static constexpr size_t kIndexOf = boost::mp11::mp_find<Alternatives, Alt>::value;

  /// Whether the value is any of the given alternatives.
  template <class... Wanted>
  bool is() const {
    return ((self().index() == kIndexOf<Wanted>) || ...);
  }

  /// The alternative, or null if the value is another one.
  template <class Alt>
  const Alt* as() const {
    return is<Alt>() ? &self().template unchecked<Alt>() : nullptr;
  }

  /// The alternative that the value is known to be.
  template <class Alt>
  const Alt& get(std::source_location caller = std::source_location::current()) const {
    if (!is<Alt>()) [[unlikely]]
      internalError("unexpected kind of node", caller);
    return self().template unchecked<Alt>();
  }

  /// Calls the case that takes the value's alternative; a forgotten alternative does not compile. The result has the
  /// type that is given, as in `match<Expr>(...)`, or else the type that the first alternative's case returns.
  template <class... Given, class... Cases>
  decltype(auto) match(Cases&&... cases) const {
    using namespace boost::mp11;
    checkStack();
    Overloaded all{std::forward<Cases>(cases)...};
    using Result = mp_front<mp_list<Given..., decltype(all(std::declval<const mp_front<Alternatives>&>()))>>;
    return mp_with_index<sizeof...(Alts)>(self().index(), [&](auto index) -> Result {
      return all(self().template unchecked<mp_at<Alternatives, decltype(index)>>());
    });
  }

 private:
  const Self& self() const { return static_cast<const Self&>(*this); }
};

/// A pointer-sized handle to one of several immutable structs. Converting a struct to a handle copies it into the
/// current arena; a struct without fields takes no room.
///
/// A tree may keep eight bits of facts about each whole subtree in its handles, so that a walk can pass over what it
/// has no business with: it declares `uint8_t summaryOf(const Alt&)` beside its alternatives.
template <class... Alts>
class Node : public Sum<Node<Alts...>, Alts...> {
  using Base = Sum<Node, Alts...>;
  static_assert(sizeof...(Alts) <= 256 && sizeof(uintptr_t) == 8);

 public:
  /// A handle to nothing, for variables that are assigned before they are read.
  constexpr Node() = default;

  template <class Alt>
    requires Base::template
  kHas<Alt> Node(const Alt& node) : bits_(Base::template kIndexOf<Alt>) {
    if constexpr (!std::is_empty_v<Alt>) bits_ |= reinterpret_cast<uintptr_t>(Arena::current().copy(node)) << 16;
    if constexpr (requires { summaryOf(node); }) bits_ |= uintptr_t{summaryOf(node)} << 8;
  }

  /// The position of the node's alternative among `Alts`.
  size_t index() const { return bits_ & 0xff; }
  uint8_t summary() const { return static_cast<uint8_t>(bits_ >> 8); }

  /// Equal for two handles exactly when they refer to the very same node.
  uintptr_t identity() const { return bits_; }
  friend bool same(Node a, Node b) { return a.bits_ == b.bits_; }

 private:
  friend Base;

  template <class Alt>
  static constexpr Alt kFieldless{};

  template <class Alt>
  const Alt& unchecked() const {
    if constexpr (std::is_empty_v<Alt>)
      return kFieldless<Alt>;
    else
      return *reinterpret_cast<const Alt*>(bits_ >> 16);
  }

  uintptr_t bits_ = 0;  // a 48-bit address, the summary, the index
};

/// One of several small values, held in place: for sums that are not recursive and need no arena, such as table keys.
template <class... Alts>
class OneOf : public Sum<OneOf<Alts...>, Alts...> {
  using Base = Sum<OneOf, Alts...>;

 public:
  constexpr OneOf() = default;

  template <class Alt>
    requires Base::template
  kHas<Alt> OneOf(const Alt& value) : value_(std::in_place_type<Alt>, value) {}

  size_t index() const { return value_.index(); }

 private:
  friend Base;

  template <class Alt>
  const Alt& unchecked() const {
    return *std::get_if<Alt>(&value_);
  }

  std::variant<Alts...> value_;
};

/// A choice between two values that have no struct of their own to name them.
template <class Left, class Right>
struct Either : OneOf<Left, Right> {
  using OneOf<Left, Right>::OneOf;
};

template <class T>
concept IsSum = requires { typename T::Alternatives; };

template <class T>
concept IsNode = IsSum<T> && requires(T node) { node.identity(); };

}  // namespace support
