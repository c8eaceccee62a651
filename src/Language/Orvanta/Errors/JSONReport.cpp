/*
 * Turns diagnostics into JSON records. toJSONResult maps the warnings and the errors through
 * toJSONError, which takes the first span as the position and keeps the full list beside it.
 * Module, place and link have members of their own and are therefore kept out of the plain text,
 * so that a reader does not get them twice.
 */
#include "Language/Orvanta/Errors/JSONReport.h"

#include "Language/Orvanta/Errors/Suggestions.h"
#include "Language/Orvanta/Forms/ToJson.h"

namespace orvanta {
namespace {

Json range(SourcePos start, SourcePos end) {
  return jsonObject({{"startLine", toJSON(start.sourcePosLine)},
                     {"startColumn", toJSON(start.sourcePosColumn)},
                     {"endLine", toJSON(end.sourcePosLine)},
                     {"endColumn", toJSON(end.sourcePosColumn)}});
}

// A signature is inserted in front of its declaration; all else takes the place of its span.
Json replaceRange(ErrorMessageBody body, SourceSpan span) {
  // With a span from 4:1 to 4:9, a missing type declaration gives the empty range 4:1 to 4:1, so
  // nothing is overwritten.
  return range(span.spanStart, body.is<MissingTypeDeclaration>() ? span.spanStart : span.spanEnd);
}

Json suggestion(ErrorMessageBody body, List<SourceSpan> spans) {
  std::optional<std::string> text = errorSuggestion(body);
  if (!text) return JsonNull{};
  // An empty text stays empty, so that taking out a span does not put a line feed in its place.
  if (!text->empty()) *text += '\n';
  return jsonObject(
      {{"replacement", toJSON(*text)}, {"replaceRange", spans.empty() ? JsonNull{} : replaceRange(body, spans[0])}});
}

}  // namespace

Json toJSONError(bool fullHints, Level level, const ErrorMessage& message) {
  // No colour, or the escapes would end up inside the JSON string; no link, because it is the
  // member errorLink.
  PPEOptions options{.codeColor = std::nullopt, .fullHints = fullHints, .level = level, .showDocs = false};
  List<SourceSpan> spans = errorSpan(message).value_or(List<SourceSpan>());
  std::optional<ModuleName> module = errorModule(message);
  return jsonObject({{"position", spans.empty() ? JsonNull{} : range(spans[0].spanStart, spans[0].spanEnd)},
                     {"message", toJSON(prettyPrintSingleError(options, stripModuleAndSpan(message)))},
                     {"errorCode", toJSON(errorCode(message))},
                     {"errorLink", toJSON(errorDocUri(message))},
                     {"filename", spans.empty() ? JsonNull{} : toJSON(spans[0].spanName)},
                     {"moduleName", module ? toJSON(module->dotted()) : JsonNull{}},
                     {"suggestion", suggestion(message.body, spans)},
                     {"allSpans", toJSON(spans)}});
}

Json toJSONResult(bool fullHints, MultipleErrors warnings, MultipleErrors errors) {
  auto records = [&](Level level, MultipleErrors messages) {
    return toJSON(messages.map([&](const ErrorMessage& message) { return toJSONError(fullHints, level, message); }));
  };
  return jsonObject({{"warnings", records(Level::Warning, warnings)}, {"errors", records(Level::Error, errors)}});
}

}  // namespace orvanta
