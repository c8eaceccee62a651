# The front door. CMake does the building; `make help` lists what can be asked for.

JOBS ?= $(shell nproc)
PACKAGES ?= yes
FUZZ ?= source pipeline core json
FUZZ_SECONDS ?= 600
# The limits of every fuzzing run; a corpus is kept under the same ones, so that it covers what the runs reached.
FUZZ_LIMITS = -max_len=4096 -timeout=25
KEPT = $(CURDIR)/fuzz/corpus
PROGRAM = $(CURDIR)/build/zemtal
SOURCES = $(shell find $(wildcard src tests bench fuzz) -name '*.h' -o -name '*.cpp')

# In build/fuzzing, adds the kept corpus of the shell's $target, if it has one, to the corpus there.
unpack_kept = { test ! -f $(KEPT)/$$target.tar.gz || tar -xzf $(KEPT)/$$target.tar.gz -C corpus/$$target; }

# $(call build,PRESET,DIRECTORY,TARGET)
build = (test -f $(2)/build.ninja || cmake --preset $(1)) && cmake --build $(2) -j $(JOBS) --target $(3)

.PHONY: all demo install uninstall test bench sanitize fuzz keep-corpus format check-format tidy clean help packages-build packages-clang

all: packages-build ## Build the optimised compiler, build/zemtal
	$(call build,release,build,zemtal)

# Left to itself, ccache would write to the home directory.
demo: export CCACHE_DIR ?= $(CURDIR)/build/ccache
demo: all ## Take a new project in build/demo through init, build and run
	rm -rf build/demo && mkdir build/demo
	cd build/demo && ../zemtal init
	cd build/demo && ../zemtal build
	cd build/demo && ../zemtal run

install: all ## Install the program and the library; DESTDIR is honoured
	@scripts/installation add '$(DESTDIR)' '$(PROGRAM)'

uninstall: ## Remove what was installed
	@scripts/installation remove '$(DESTDIR)'

test: packages-build ## Build and run every test
	$(call build,release,build,all)
	ctest --preset release -j $(JOBS)

bench: packages-build ## Measure the compiler on generated programs, and compiled programs against Erlang (a few minutes)
	$(call build,release,build,benchmark)
	$(call build,release,build,zemtal)
	@build/bench/benchmark
	@echo
	@bench/running/compare '$(PROGRAM)'

sanitize: packages-build packages-clang ## Run the tests under AddressSanitizer and UndefinedBehaviorSanitizer
	$(call build,sanitize,build/sanitize,all)
	ctest --preset sanitize -j $(JOBS)

.PHONY: random-programs
random-programs: SEED ?= 1
random-programs: packages-build ## Check 5,000 random programs on the Erlang VM, from SEED on
	$(call build,release,build,random_programs)
	seq $(SEED) 250 $$(($(SEED) + 4999)) | xargs -P $(JOBS) -I FIRST build/random_programs FIRST 250

fuzz: packages-build packages-clang ## Fuzz each target in FUZZ for FUZZ_SECONDS; a failing input is saved in build/fuzzing
	$(call build,fuzz,build/fuzzing,fuzzer)
	cd build/fuzzing && for target in $(FUZZ); do \
	  ./fuzzer --$$target --sow corpus/$$target && \
	  $(unpack_kept) && \
	  ./fuzzer --$$target -max_total_time=$(FUZZ_SECONDS) $(FUZZ_LIMITS) corpus/$$target || exit; \
	done

# A run of hours finds what a new one would need hours to find again, so its corpus is kept, made as small as covers it.
keep-corpus: ## Pack, into fuzz/corpus, the fewest inputs that cover what each target in FUZZ has reached
	cd build/fuzzing && for target in $(FUZZ); do \
	  mkdir -p corpus/$$target && $(unpack_kept) && rm -rf kept/$$target && mkdir -p kept/$$target && \
	  ./fuzzer --$$target -merge=1 $(FUZZ_LIMITS) kept/$$target corpus/$$target && \
	  tar -cf kept/$$target.tar --sort=name --mtime=@0 --owner=0 --group=0 --numeric-owner -C kept/$$target . && \
	  gzip -f -n -9 kept/$$target.tar && mv kept/$$target.tar.gz $(KEPT)/ || exit; \
	done

format: packages-clang ## Format the sources
	@clang-format-19 -i $(SOURCES)

check-format: packages-clang ## Fail if a source is not formatted
	@clang-format-19 --dry-run --Werror $(SOURCES)

tidy: packages-build packages-clang ## Run clang-tidy
	$(call build,sanitize,build/sanitize,grammar)
	run-clang-tidy-19 -quiet -j $(JOBS) -p build/sanitize '$(CURDIR)/(src|tests|bench|fuzz)/.*\.cpp$$'

clean: ## Remove everything that was built
	rm -rf build

help: ## List these targets
	@awk -F ':.*## ' '/^[a-z-]+:.*## / { printf "  make %-16s %s\n", $$1, $$2 }' $(MAKEFILE_LIST)

packages-build packages-clang: packages-%:
ifeq ($(PACKAGES),yes)
	@scripts/install-packages $*
endif
