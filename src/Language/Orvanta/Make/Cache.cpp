/*
 * Decides whether a module's inputs differ from those of the last build, and converts the database
 * behind that decision to and from JSON. `checkChanged` trusts a stored hash while the file's time
 * is the same and computes a new one otherwise, returning a verdict together with the entry to
 * store next. Decoding is all or nothing: one bad file entry rejects the whole database.
 */
#include "Language/Orvanta/Make/Cache.h"

#include "Language/Orvanta/Errors.h"
#include "Support/Json.h"

namespace orvanta {
namespace {

Json encodeCacheInfo(const CacheInfo& info) {
  std::vector<JsonMember> files;
  for (const auto& [path, file] : info)
    files.emplace_back(Symbol(path), jsonArray(showTimestamp(file.modified), showContentHash(file.contentHash)));
  return JsonObject{files};
}

std::optional<CachedFile> decodeCachedFile(Json value) {
  // A value that is not an array becomes an empty list, so the size test below rejects it too.
  List<Json> pair = value.is<JsonArray>() ? value.get<JsonArray>().items : List<Json>();
  if (pair.size() != 2 || !pair[0].is<JsonString>() || !pair[1].is<JsonString>()) return std::nullopt;
  std::optional<Timestamp> modified = parseTimestamp(pair[0].get<JsonString>().text.view());
  std::optional<ContentHash> contentHash = parseContentHash(pair[1].get<JsonString>().text.view());
  if (!modified || !contentHash) return std::nullopt;
  return CachedFile{*modified, *contentHash};
}

std::optional<CacheInfo> decodeCacheInfo(Json object) {
  if (!object.is<JsonObject>()) return std::nullopt;
  CacheInfo info;
  for (const auto& [path, pair] : object.get<JsonObject>().members) {
    std::optional<CachedFile> file = decodeCachedFile(pair);
    if (!file) return std::nullopt;
    info.emplace(path.str(), *file);
  }
  return info;
}

}  // namespace

Result<CacheCheck> checkChanged(const CacheDb& database, ModuleName module, const InputStamps& inputs) {
  auto entry = database.find(module);
  const CacheInfo none;
  const CacheInfo& stored = entry != database.end() ? entry->second : none;

  // Equal counts, together with the loop's test that each input is known, mean that the two sets
  // of paths are the same. A removed file shows up only here.
  CacheCheck check{.unchanged = stored.size() == inputs.size()};
  for (const auto& [path, input] : inputs) {
    auto before = stored.find(path);
    bool known = before != stored.end();
    bool untouched = known && before->second.modified == input.modified;
    // Equality of times is what counts, so an older time also leads to hashing. A failed hash ends
    // the whole check with that error.
    ContentHash contentHash = untouched ? before->second.contentHash : TRY(input.computeHash());
    // A file saved again with the same contents gets a new time but an equal hash, so the module
    // stays unchanged while `updated` takes the new time. The loop goes on after a difference
    // because `updated` must cover every input.
    check.unchanged &= known && contentHash == before->second.contentHash;
    check.updated.emplace(path, CachedFile{input.modified, contentHash});
  }
  return check;
}

std::string encodeCacheDb(const CacheDb& database) {
  std::vector<JsonMember> modules;
  for (const auto& [module, info] : database) modules.emplace_back(module.dotted(), encodeCacheInfo(info));
  return renderJson(JsonObject{modules});
}

std::optional<CacheDb> decodeCacheDb(std::string_view text) {
  std::optional<Json> object = parseJson(text);
  if (!object || !object->is<JsonObject>()) return std::nullopt;
  CacheDb database;
  for (const auto& [name, files] : object->get<JsonObject>().members) {
    std::optional<CacheInfo> info = decodeCacheInfo(files);
    if (!info) return std::nullopt;
    database.emplace(moduleNameFromString(name.view()), std::move(*info));
  }
  return database;
}

}  // namespace orvanta
