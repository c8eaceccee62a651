#include "Language/Orvanta/Errors/JSONReport.h"

#include <fmt/core.h>

#include "Language/Orvanta/Errors/Suggestions.h"
#include "Support/Join.h"
#include "Support/Json.h"

namespace orvanta {
namespace {

using Member = std::pair<std::string_view, std::string>;

constexpr const char* kNull = "null";

std::string object(std::initializer_list<Member> members) {
  return '{' + join(members, ",", [](const Member& member) { return quoteJson(member.first) + ':' + member.second; }) +
         '}';
}

template <class Item, class Write>
std::string array(List<Item> items, Write write) {
  return '[' + join(items, ",", write) + ']';
}

std::string range(SourcePos start, SourcePos end) {
  return object({{"startLine", std::to_string(start.sourcePosLine)},
                 {"startColumn", std::to_string(start.sourcePosColumn)},
                 {"endLine", std::to_string(end.sourcePosLine)},
                 {"endColumn", std::to_string(end.sourcePosColumn)}});
}

std::string wholeSpan(SourceSpan span) {
  auto point = [](SourcePos position) {
    return fmt::format("[{},{}]", position.sourcePosLine, position.sourcePosColumn);
  };
  return object(
      {{"start", point(span.spanStart)}, {"name", quoteJson(span.spanName.view())}, {"end", point(span.spanEnd)}});
}

// A signature is inserted in front of its declaration; all else takes the place of its span.
std::string replaceRange(ErrorMessageBody body, SourceSpan span) {
  return range(span.spanStart, body.is<MissingTypeDeclaration>() ? span.spanStart : span.spanEnd);
}

std::string suggestion(ErrorMessageBody body, List<SourceSpan> spans) {
  std::optional<std::string> text = errorSuggestion(body);
  if (!text) return kNull;
  return object({{"replacement", quoteJson(text->empty() ? "" : *text + '\n')},
                 {"replaceRange", spans.empty() ? kNull : replaceRange(body, spans[0])}});
}

}  // namespace

std::string toJSONError(bool fullHints, Level level, const ErrorMessage& message) {
  PPEOptions options{.codeColor = false, .fullHints = fullHints, .level = level, .showDocs = false};
  List<SourceSpan> spans = errorSpan(message).value_or(List<SourceSpan>());
  std::optional<ModuleName> module = errorModule(message);
  return object({{"position", spans.empty() ? kNull : range(spans[0].spanStart, spans[0].spanEnd)},
                 {"message", quoteJson(prettyPrintSingleError(options, stripModuleAndSpan(message)))},
                 {"errorCode", quoteJson(errorCode(message))},
                 {"errorLink", quoteJson(errorDocUri(message))},
                 {"filename", spans.empty() ? kNull : quoteJson(spans[0].spanName.view())},
                 {"moduleName", module ? quoteJson(module->dotted().view()) : kNull},
                 {"suggestion", suggestion(message.body, spans)},
                 {"allSpans", array(spans, wholeSpan)}});
}

std::string toJSONResult(bool fullHints, MultipleErrors warnings, MultipleErrors errors) {
  auto records = [&](Level level, MultipleErrors messages) {
    return array(messages, [&](const ErrorMessage& message) { return toJSONError(fullHints, level, message); });
  };
  return object({{"warnings", records(Level::Warning, warnings)}, {"errors", records(Level::Error, errors)}});
}

}  // namespace orvanta
