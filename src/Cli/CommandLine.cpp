#include "Cli/CommandLine.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <span>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

#include "Cli/Commands.h"
#include "Cli/Console.h"
#include "Language/Orvanta/Externs.h"
#include "Support/Unicode.h"

namespace zemtal {
namespace {

using Words = std::span<const std::string>;

constexpr std::string_view kFooter =
    "For help using each individual command, run `zemtal COMMAND --help`. For\n"
    "example, `zemtal build --help` displays options specific to the `build` command.\n"
    "\n"
    "zemtal " ZEMTAL_VERSION "\n";

// The usage line of the program or of one of its commands, and the description under it. The help and version options
// are left out of it.
std::string usage(const CLI::App& app) {
  const CLI::App* program = app.get_parent();
  if (program == nullptr) return fmt::format("Usage: {} COMMAND\n  {}\n", app.get_name(), app.get_description());
  std::string line = fmt::format("Usage: {} {}", program->get_name(), app.get_name());
  for (const CLI::Option* option : app.get_options()) {
    std::string names = option->get_name(false, true);
    std::ranges::replace(names, ',', '|');
    line += " [" + names + "]";
  }
  return fmt::format("{}\n  {}\n", line, app.get_description());
}

class HelpPage final : public CLI::FormatterBase {
 public:
  std::string make_help(const CLI::App* app, std::string, CLI::AppFormatMode) const override {
    std::string page = usage(*app) + "\nAvailable options:\n";
    for (const CLI::Option* option : app->get_options())
      page += row(option->get_name(false, true), option->get_description());
    // A command's page ends with the help option, which only the program has.
    if (const CLI::App* program = app->get_parent()) {
      const CLI::Option* help = program->get_option("--help");
      return page + row(help->get_name(false, true), help->get_description());
    }
    page += "\nAvailable commands:\n";
    for (const CLI::App* command : app->get_subcommands({}))
      page += row(command->get_name(), command->get_description());
    return page.append("\n").append(kFooter);
  }

 private:
  static std::string row(std::string_view name, std::string_view text) {
    return fmt::format("  {:<24} {}\n", name, text);
  }
};

// The grammar, applied to some words.
class Parse {
 public:
  Parse(const std::string& programName, Words words)
      : app_(fmt::format("The zemtal compiler based on orvanta v{}", orvanta::kOrvantaVersion), programName),
        words_(words) {
    declareGrammar();
    try {
      app_.parse(std::vector<std::string>(words.rbegin(), words.rend()));  // CLI11 takes the last word first
      std::vector<std::string> unexpected = app_.remaining(true);
      if (auto separator = std::ranges::find(unexpected, "--"); separator != unexpected.end())
        unexpected.erase(separator);
      // CLI11 would let a switch be repeated, and take `++` for the end of a command.
      accepted_ = unexpected.empty() && libraries_->count() <= 1 && std::ranges::count(words, "++") == 0;
    } catch (const CLI::ParseError&) {
      accepted_ = false;
    }
  }

  /// Whether every word has its place, even if the command is still missing.
  bool accepted() const { return accepted_; }

  std::string helpPage() const { return helpPageOf(app_); }

  /// What the first `--help` or `--version` asks for: the version, or the page of the command that stands before the
  /// help option, or else the program's page.
  std::optional<std::string> information() const {
    const CLI::Option* first = firstRequest();
    if (first == version_) return ZEMTAL_VERSION "\n";
    if (first != help_) return std::nullopt;
    // Which command has been chosen by then shows in the fewest words that ask for help, which all the words do.
    std::optional<Parse> asked;
    for (size_t count = 1; !asked || !asked->asksForHelp(); ++count)
      asked.emplace(app_.get_name(), words_.first(count));
    const std::vector<CLI::App*>& commands = asked->app_.get_subcommands();
    return helpPageOf(commands.empty() ? asked->app_ : *commands.front());
  }

  int runCommand(const std::string& installedLibrary) const {
    if (app_.got_subcommand("build")) return libraries_->empty() ? buildProject(installedLibrary) : buildLibraries();
    if (app_.got_subcommand("init")) return initProject(installedLibrary);
    return app_.got_subcommand("run") ? runProject() : reject("Missing: COMMAND");
  }

  std::vector<std::string> acceptedNext() const {
    std::vector<std::string> names;
    if (app_.got_subcommand("build") && libraries_->empty()) names = {"-l", "--libraries"};
    names.insert(names.end(), {"--version", "-h", "--help"});
    if (!app_.get_subcommands().empty()) return names;
    for (const CLI::App* command : app_.get_subcommands({})) names.push_back(command->get_name());
    return names;
  }

  int reject(const std::string& complaint) const {
    printError(complaint + "\n\n" + usage(app_));
    return EXIT_FAILURE;
  }

 private:
  static std::string helpPageOf(const CLI::App& app) {
    return app.get_formatter()->make_help(&app, "", CLI::AppFormatMode::Normal);
  }

  const CLI::Option* firstRequest() const {
    for (const CLI::Option* option : app_.parse_order())
      if (option == help_ || option == version_) return option;
    return nullptr;
  }

  bool asksForHelp() const { return firstRequest() == help_; }

  void declareGrammar() {
    app_.formatter(std::make_shared<HelpPage>());
    app_.set_help_flag();  // `--help` is answered by hand, and only the program has it
    app_.allow_extras()->fallthrough()->require_subcommand(0, 1);
    app_.option_defaults()->disable_flag_override();
    version_ = app_.add_flag("--version")->description("Show the version number");
    help_ = app_.add_flag("-h,--help")->description("Show this help text");
    libraries_ = app_.add_subcommand("build", "Compile zemtal source files")
                     ->add_flag("-l,--libraries")
                     ->description("build the libraries to ebin");
    app_.add_subcommand("init", "init a zemtal project");
    app_.add_subcommand("run", "run zemtal project");
  }

  CLI::App app_;
  Words words_;
  const CLI::Option* version_ = nullptr;
  const CLI::Option* help_ = nullptr;
  const CLI::Option* libraries_ = nullptr;
  bool accepted_ = false;
};

size_t editDistance(std::u32string_view a, std::u32string_view b) {
  std::vector<size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (char32_t c : a) {
    size_t diagonal = row[0]++;
    for (size_t i = 1; i < row.size(); ++i)
      diagonal = std::exchange(row[i], std::min({row[i] + 1, row[i - 1] + 1, diagonal + (c == b[i - 1] ? 0 : 1)}));
  }
  return row.back();
}

std::string complainOf(const std::string& word, std::vector<std::string> names) {
  std::string complaint = fmt::format("Invalid {} `{}'", word.starts_with('-') ? "option" : "argument", word);
  std::erase_if(names, [&](const std::string& name) {
    return editDistance(support::decodeUtf8(word), support::decodeUtf8(name)) >= 3;
  });
  if (!names.empty()) complaint += names.size() == 1 ? "\n\nDid you mean this?" : "\n\nDid you mean one of these?";
  for (const std::string& name : names) complaint += "\n    " + name;
  return complaint;
}

int inform(std::string_view text) {
  printOutput(text);
  return EXIT_SUCCESS;
}

// Parsing stops at the first word that has no place, so a `--help` or `--version` counts only before it, and the
// suggestions depend on what stands before it too.
int answerFirstUnexpected(const std::string& programName, Words words) {
  size_t count = 0;
  while (Parse(programName, words.first(count + 1)).accepted()) ++count;
  Parse before(programName, words.first(count));
  if (std::optional<std::string> text = before.information()) return inform(*text);
  return before.reject(complainOf(words[count], before.acceptedNext()));
}

}  // namespace

int runCommandLine(const std::string& programName, const std::vector<std::string>& arguments,
                   const std::string& installedLibrary) {
  Parse parse(programName, arguments);
  if (arguments.empty()) return inform(parse.helpPage());
  if (!parse.accepted()) return answerFirstUnexpected(programName, arguments);
  if (std::optional<std::string> text = parse.information()) return inform(*text);
  return parse.runCommand(installedLibrary);
}

}  // namespace zemtal
