/*
 * Translates a module to Core Erlang with the export arities of its imports at hand. Arities come
 * from memory if the import is known, and otherwise from the callback, whose answer is then
 * remembered.
 */
#include "Language/Zemtal/Make/Translator.h"

#include "Language/Orvanta/Constants.h"
#include "Language/Orvanta/Errors.h"
#include "Support/FindOrNull.h"

namespace zemtal {

Result<core_erlang::Module> Translator::translate(const corefn::Module& module,
                                                  const std::optional<SourceFile>& foreignFile,
                                                  FunctionRef<Result<ModInfo>(ModuleName)> readModInfo) {
  std::optional<ForeignFile> foreign;
  if (foreignFile) foreign = {foreignFile->path, TRY(parseForeignModule(foreignFile->path, foreignFile->text))};

  absl::flat_hash_map<ModuleName, const ModInfo*> imports;
  for (const auto& [ann, name] : module.cmImports) {
    // The module itself and the built-in ones get no entry, so `infoOf` must not be asked about
    // them.
    if (name == module.cmName || constants::isPrimModule(name)) continue;
    const ModInfo* info = find(name);
    // The lock is not held while reading, so two jobs may read the same import. The first to store
    // it wins, and both get that entry.
    if (info == nullptr) info = remember(name, TRY(readModInfo(name)));
    imports[name] = info;
  }

  auto infoOf = [&](ModuleName name) -> const ModInfo& { return *imports.at(name); };
  core_erlang::Module translated = TRY(moduleToErl(module, foreign, infoOf));
  remember(module.cmName, modInfoOf(translated.exports));
  return translated;
}

const ModInfo* Translator::find(ModuleName module) {
  std::lock_guard lock(mutex_);
  return findOrNull(known_, module);
}

const ModInfo* Translator::remember(ModuleName module, ModInfo&& info) {
  std::lock_guard lock(mutex_);
  // The pointer is used after the lock is released. That works because a node map does not move
  // its values as it grows, and entries are not changed or removed.
  return &known_.try_emplace(module, std::move(info)).first->second;
}

}  // namespace zemtal
