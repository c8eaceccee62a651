/*
 * Gives names, strings, annotations, kinds and types their debug text; an ident is unpacked into
 * its sum first, so that the text shows the alternative and not the packed words.
 */
#include "Language/Orvanta/Forms/Text/Types.h"

#include "Language/Orvanta/Forms/IdentForm.h"

namespace orvanta {

TextForm textForm(ModuleName name) { return positionalForm("ModuleName", {name.segments()}); }
TextForm textForm(Ident ident) { return forms::unpack(ident); }
TextForm textForm(OVString string) { return wordForm(quoteText(string.decodeStringItems())); }
TextForm textForm(const SourceAnn& ann) { return fieldTupleForm(ann); }
TextForm textForm(Kind kind) { return support::textForm(kind); }
TextForm textForm(Type type) { return support::textForm(type); }

}  // namespace orvanta
