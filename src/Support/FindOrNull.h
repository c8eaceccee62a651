#pragma once

namespace support {

/// What a map has for `key`, or null. The pointer is good until the map next changes.
template <class Map>
const typename Map::mapped_type* findOrNull(const Map& map, const typename Map::key_type& key) {
  auto entry = map.find(key);
  return entry == map.end() ? nullptr : &entry->second;
}

}  // namespace support
