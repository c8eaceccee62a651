#pragma once

// The direct parts of a value: the fields of a described struct, the alternative that a sum holds, the items of a list,
// an optional or a pair. Every generic walk is a recursion over these few functions.

#include <compare>
#include <optional>
#include <utility>

#include "Support/Describe.h"
#include "Support/List.h"
#include "Support/Node.h"

namespace support {

template <class T, template <class...> class Template>
inline constexpr bool kIsInstanceOf = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool kIsInstanceOf<Template<Arguments...>, Template> = true;

template <class T>
concept IsList = kIsInstanceOf<T, List>;
template <class T>
concept IsOptional = kIsInstanceOf<T, std::optional>;
template <class T>
concept IsPair = kIsInstanceOf<T, std::pair>;
template <class T>
concept IsContainer = IsList<T> || IsOptional<T> || IsPair<T>;
template <class T>
concept HasParts = IsContainer<T> || IsSum<T> || Described<T>;

/// Whether `T` is one of `Wanted`, or lists, optionals and pairs with one of them inside.
template <class T, class... Wanted>
constexpr bool holdsAnyOf() {
  if constexpr (IsPair<T>)
    return holdsAnyOf<typename T::first_type, Wanted...>() || holdsAnyOf<typename T::second_type, Wanted...>();
  else if constexpr (IsContainer<T>)
    return holdsAnyOf<typename T::value_type, Wanted...>();
  else
    return (std::is_same_v<T, Wanted> || ...);
}

/// Calls `visit(part)` for each direct part, in order.
template <HasParts T, class Visit>
void visitParts(const T& value, Visit&& visit) {
  if constexpr (IsList<T>) {
    for (const auto& item : value) visit(item);
  } else if constexpr (IsOptional<T>) {
    if (value) visit(*value);
  } else if constexpr (IsPair<T>) {
    visit(value.first);
    visit(value.second);
  } else if constexpr (IsSum<T>) {
    value.match([&](const auto& alternative) { visit(alternative); });
  } else {
    forEachField<T>([&](auto field) { visit(value.*field.pointer); });
  }
}

/// Calls `update(part)` for each direct part, in order; it may assign to the part, and returns whether it did. A node
/// or a list is made anew only if a part of it changed. Returns whether any did.
template <HasParts T, class Update>
bool updateParts(T& value, Update&& update) {
  bool changed = false;
  if constexpr (IsList<T>) {
    using Item = typename T::value_type;
    Item* items = nullptr;
    for (size_t i = 0; i < value.size(); ++i) {
      Item item = value.data()[i];
      if (!update(item)) continue;
      if (!std::exchange(changed, true)) {
        items = Arena::current().allocate<Item>(value.size());
        std::uninitialized_copy(value.begin(), value.end(), items);
      }
      items[i] = item;
    }
    if (changed) value = T::adopt(items, value.size());
  } else if constexpr (IsOptional<T>) {
    changed = value && update(*value);
  } else if constexpr (IsPair<T>) {
    changed = update(value.first);
    changed |= update(value.second);
  } else if constexpr (IsSum<T>) {
    value.match([&](auto alternative) {
      changed = update(alternative);
      if (changed) value = alternative;
    });
  } else {
    forEachField<T>([&](auto field) { changed |= update(value.*field.pointer); });
  }
  return changed;
}

/// A type that declares `kIsAnnotation` says where a node came from, not what it is, and takes no part in its order.
template <class T>
concept IsAnnotation = T::kIsAnnotation;

template <HasParts T>
std::weak_ordering compareParts(const T& a, const T& b);

namespace detail {

template <class T>
concept HasOwnOrder = !IsContainer<T> && std::three_way_comparable<T>;

template <class T>
std::weak_ordering comparePart(const T& a, const T& b) {
  if constexpr (IsAnnotation<T>)
    return std::weak_ordering::equivalent;
  else if constexpr (std::is_floating_point_v<T>)
    return a < b ? std::weak_ordering::less : a == b ? std::weak_ordering::equivalent : std::weak_ordering::greater;
  else if constexpr (HasOwnOrder<T>)
    return a <=> b;
  else
    return compareParts(a, b);
}

}  // namespace detail

/// The structural order: by alternative, then by parts from left to right, each in its own order if it has one.
template <HasParts T>
std::weak_ordering compareParts(const T& a, const T& b) {
  using detail::comparePart;
  if constexpr (IsList<T>) {
    return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end(),
                                                  comparePart<typename T::value_type>);
  } else if constexpr (IsOptional<T>) {
    return a && b ? comparePart(*a, *b) : a.has_value() <=> b.has_value();
  } else if constexpr (IsPair<T>) {
    std::weak_ordering order = comparePart(a.first, b.first);
    return order != 0 ? order : comparePart(a.second, b.second);
  } else if constexpr (IsSum<T>) {
    if constexpr (IsNode<T>) {
      if (same(a, b)) return std::weak_ordering::equivalent;
    }
    if (a.index() != b.index()) return a.index() <=> b.index();
    return a.match([&]<class Alt>(const Alt& alternative) { return comparePart(alternative, b.template get<Alt>()); });
  } else {
    std::weak_ordering order = std::weak_ordering::equivalent;
    forEachField<T>([&](auto field) {
      if (order == 0) order = comparePart(a.*field.pointer, b.*field.pointer);
    });
    return order;
  }
}

/// Feeds the parts of a value to an Abseil hash, in agreement with `compareParts`.
template <class Hash, class T>
Hash hashParts(Hash hash, const T& value) {
  if constexpr (IsAnnotation<T>) {
    return hash;
  } else if constexpr (HasParts<T>) {
    if constexpr (IsSum<T>) hash = Hash::combine(std::move(hash), value.index());
    visitParts(value, [&](const auto& part) { hash = hashParts(std::move(hash), part); });
    return hash;
  } else {
    return Hash::combine(std::move(hash), value);
  }
}

}  // namespace support
