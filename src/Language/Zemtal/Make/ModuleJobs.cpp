/*
 * Runs the plan as a graph of jobs. Each module counts its unfinished imports, and the job that
 * brings a count to zero starts that module. A job first collects its transitive dependencies,
 * then reuses or compiles its module, stores the result and counts down its importers. Results and
 * dependency sets need no lock, because importers read them only after that countdown.
 */
#include "Language/Zemtal/Make/ModuleJobs.h"

#include <algorithm>
#include <atomic>

#include <boost/dynamic_bitset.hpp>

#include "Language/Orvanta/Make/Jobs.h"
#include "Language/Zemtal/Make/CompileModule.h"

namespace zemtal {
namespace {

class Schedule {
 public:
  Schedule(MakeActions& actions, const BuildPlan& plan)
      : actions_(actions), plan_(plan), progress_(plan.size()), results_(plan.size()) {
    for (size_t module = 0; module < plan.size(); ++module) {
      positions_[plan[module].name()] = module;
      progress_[module].unfinishedImports = plan[module].imports.size();
      // An import that is listed twice is counted twice and also counted down twice, so the
      // numbers still agree.
      for (size_t import : plan[module].imports) progress_[import].importers.push_back(module);
    }
  }

  // Moves the results out, so a schedule can run only once.
  std::vector<BuildJobResult> run() && {
    for (size_t module = 0; module < plan_.size(); ++module) {
      // Asks the plan and not the counter. A job started earlier in this loop may already have
      // brought a counter to zero and started that module, which would then run twice.
      if (plan_[module].imports.empty()) start(module);
    }
    jobs_.wait();
    return std::move(results_);
  }

 private:
  struct Progress {
    std::vector<size_t> importers;
    // Atomic because several imports may end at the same moment, and just one of them must see
    // zero.
    std::atomic<size_t> unfinishedImports;
    boost::dynamic_bitset<> dependencies;  // one bit for each module of the plan
  };

  // Other modules may have finished too, but what a job sees must not depend on timing.
  class DependenciesOf final : public Dependencies {
   public:
    DependenciesOf(const Schedule& schedule, size_t module)
        : schedule_(schedule), members_(schedule.progress_[module].dependencies) {}

    // A module outside the dependencies gives null even if its interface is ready.
    const ModuleInterface* find(ModuleName name) const override {
      auto position = schedule_.positions_.find(name);
      return position != schedule_.positions_.end() && members_[position->second] ? at(position->second) : nullptr;
    }

    std::vector<const ModuleInterface*> all() const override {
      std::vector<const ModuleInterface*> interfaces;
      // After the last member `find_next` gives `npos`, which is not less than the size and ends
      // the loop.
      for (size_t i = members_.find_first(); i < members_.size(); i = members_.find_next(i))
        interfaces.push_back(at(i));
      return interfaces;
    }

   private:
    const ModuleInterface* at(size_t position) const { return schedule_.results_[position].interface.get(); }

    const Schedule& schedule_;
    const boost::dynamic_bitset<>& members_;
  };

  void start(size_t module) {
    jobs_.start([this, module] {
      gatherDependencies(module);
      Warnings warnings;
      if (Result<> outcome = build(module, warnings); !outcome) results_[module].errors = jobs_.keep(outcome.error());
      results_[module].warnings = jobs_.keep(warnings.all());
      // Must come last, since an importer may start at once and read this module's result. It also
      // happens after a failure, or the importers would never run and report their own syntax
      // errors.
      for (size_t importer : progress_[module].importers) {
        if (--progress_[importer].unfinishedImports == 0) start(importer);
      }
    });
  }

  void gatherDependencies(size_t module) {
    boost::dynamic_bitset<>& dependencies = progress_[module].dependencies;
    dependencies.resize(plan_.size());
    // If C imports B and B imports A, C takes over B's set {A} and adds B, which gives {A, B}. The
    // sets must have equal sizes for this, so each is resized to the whole plan.
    for (size_t import : plan_[module].imports) (dependencies |= progress_[import].dependencies).set(import);
  }

  Result<> build(size_t module, Warnings& warnings) {
    const PlannedModule& planned = plan_[module];
    // A prebuilt module returns before `prFull` is called, so its full parse result is not asked
    // for.
    if (planned.prebuilt) {
      results_[module].interface = planned.prebuilt->prebuiltInterface;
      return {};
    }
    // Syntax errors are reported even for a module that would be skipped.
    Module parsed = TRY(planned.parsed->prFull());
    if (std::ranges::any_of(planned.imports, [&](size_t import) { return !results_[import].interface; })) return {};
    ExternsFile externs = TRY(compileModule(actions_, warnings, DependenciesOf(*this, module), parsed));
    results_[module].interface = makeModuleInterface(externs);
    return {};
  }

  MakeActions& actions_;
  const BuildPlan& plan_;
  absl::flat_hash_map<ModuleName, size_t> positions_;
  std::vector<Progress> progress_;
  std::vector<BuildJobResult> results_;
  // Declared last and so destroyed first, before the members that its jobs use.
  Jobs jobs_;
};

}  // namespace

std::vector<BuildJobResult> runModuleJobs(MakeActions& actions, const BuildPlan& plan) {
  return Schedule(actions, plan).run();
}

}  // namespace zemtal
