#pragma once

#include <string_view>
#include <type_traits>

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>

/// Lists, inside a struct, all of its fields in their order. Order, copying out, traversals, debug text and JSON are
/// generic functions over this list. A struct without fields needs none.
#define DESCRIBE(Struct, ...)                             \
  BOOST_DESCRIBE_CLASS(Struct, (), (__VA_ARGS__), (), ()) \
  using DescribedStruct = Struct

namespace support {

template <class T>
concept Described = std::is_empty_v<T> || std::is_same_v<typename T::DescribedStruct, T>;

namespace detail {

struct AnyField {
  template <class T>
  operator T() const;
};

template <class T, template <class...> class Fields, class... Field, class Function>
constexpr void forEachField(Fields<Field...>, Function& function) {
  static_assert(!requires { T{(Field{}, AnyField{})..., AnyField{}}; }, "DESCRIBE leaves out a field");
  (function(Field{}), ...);
}

}  // namespace detail

/// Calls `function(field)` for each field of `T` in order; `field.pointer` is the member and `field.name` its name.
template <Described T, class Function>
constexpr void forEachField([[maybe_unused]] Function&& function) {
  if constexpr (!std::is_empty_v<T>) {
    detail::forEachField<T>(boost::describe::describe_members<T, boost::describe::mod_public>{}, function);
  }
}

/// The name of a struct, without its namespace and template arguments.
template <class T>
constexpr std::string_view structName() {
  std::string_view name = __PRETTY_FUNCTION__;
  name.remove_prefix(name.find("T = ") + 4);
  name = name.substr(0, name.find_first_of("<;]"));
  return name.substr(name.find_last_of(':') + 1);
}

}  // namespace support
