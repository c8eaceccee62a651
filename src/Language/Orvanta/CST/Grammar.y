// The grammar of Zemtal, over tokens whose layout has been made explicit. Parser.h says how it is run.
//
// Tokens have no values: an action finds them in its locations, and `@$` is the bounds of the node that it builds.

%require "3.8"
%skeleton "lalr1.cc"
%header
%define api.namespace {orvanta::cst}
%define api.parser.class {Automaton}
%define api.value.type variant
%define api.token.raw
%locations
%define api.location.type {Extent}
%param {Parser& parser}

// An entry ends at the first token that cannot continue it, and the checks of what is complete run even if the next
// token is an error. Both are the work of default reductions.
%define lr.type lalr
%define lr.default-reduction most

// Every conflict is rightly settled by shifting:
//   - the body of a lambda, `let`, `if`, `ado` or `case`, and the type after `::`, go on as far as they can;
//   - braces after an atom belong to that atom, so `f r { a = 1 }` updates `r`;
//   - in a `let`, a name followed by `=` or by a pattern begins a definition, not a pattern binding;
//   - in a pattern, a `-` after an atom is the sign of a number, not an operator;
//   - a `where` or a further guard belongs to the innermost right-hand side;
//   - one constraint in parentheses is not a list of one.
%expect 92

// Bison counts errors in a variable that it never reads, which clang warns of.
%initial-action { static_cast<void>(yynerrs_); }

%code requires {
#include "Language/Orvanta/CST/Parser.h"
}

%code {
// A symbol extends over its parts; one without parts is empty, and lies after the symbol before it.
#define YYLLOC_DEFAULT(whole, parts, count)                                            \
  do {                                                                                 \
    (whole) = (count) > 0 ? YYRHSLOC(parts, 1) : Extent{{}, YYRHSLOC(parts, 0).end};   \
    for (int part = 2; part <= (count); ++part) (whole).extend(YYRHSLOC(parts, part)); \
  } while (false)

// Ends the run. The next one begins with the token at `end`, whether or not this one has looked at it.
#define YIELD(product, end)      \
  do {                           \
    parser.accept(product, end); \
    YYACCEPT;                    \
  } while (false)

// The value of a `Parsed`, whose error ends the run.
#define OR_ABORT(...)              \
  ({                               \
    auto parsed = (__VA_ARGS__);   \
    if (!parsed) {                 \
      parser.fail(parsed.error()); \
      YYABORT;                     \
    }                              \
    *parsed;                       \
  })

namespace orvanta::cst {
namespace {

using enum ParserErrorType;

int yylex(Automaton::value_type*, Extent* extent, Parser& parser) { return parser.nextTerminal(*extent); }

Token tokenAt(const Extent& terminal) { return terminal.firstToken->tokValue; }
Symbol nameAt(const Extent& terminal) { return nameOf(terminal.firstToken).name; }
TokenBounds between(const Extent& first, const Extent& last) { return {first.firstToken, last.lastToken}; }
Guarded unconditional(const Where& body) { return {GuardedExpr{{}, body}}; }

}  // namespace

void Automaton::error(const Extent& token, const std::string&) { parser.failAtToken(token); }

}  // namespace orvanta::cst
}

// No text has these: the parser puts one before the tokens of each run, to pick its entry.
%token ENTER_HEADER ENTER_BODY ENTER_LET_STATEMENT ENTER_BINDER_AND_ARROW ENTER_STATEMENT_EXPR ENTER_GUARD_EXPR
       ENTER_SUPERCLASSES ENTER_CLASS_NAME

// In the order of `Keyword`.
%token ADO "ado"  AS "as"  CASE "case"  CLASS "class"  DATA "data"  DERIVE "derive"  DO "do"  ELSE "else"
       FALSE "false"  FOREIGN "foreign"  HIDING "hiding"  IF "if"  IMPORT "import"  IN "in"  INFIX "infix"
       INFIXL "infixl"  INFIXR "infixr"  INSTANCE "instance"  KIND "kind"  LET "let"  MODULE "module"
       NEWTYPE "newtype"  OF "of"  THEN "then"  TRUE "true"  TYPE "type"  WHERE "where"

%token LEFT_PAREN "("  RIGHT_PAREN ")"  LEFT_BRACE "{"  RIGHT_BRACE "}"  LEFT_SQUARE "["  RIGHT_SQUARE "]"
       LEFT_ARROW "<-"  RIGHT_ARROW "->"  FAT_ARROW "=>"  DOUBLE_COLON "::"  FORALL "forall"  FORALL_SIGN "∀"
       EQUALS "="  PIPE "|"  TICK "`"  DOT "."  COMMA ","  UNDERSCORE "_"  BACKSLASH "\\"
       COLON ":"  MINUS "-"  AT "@"  HASH "#"  SYMBOL_ARROW "(->)"  SYMBOL_DOTS "(..)"

%token LOWER QUAL_LOWER UPPER QUAL_UPPER OPERATOR QUAL_OPERATOR SYMBOL QUAL_SYMBOL HOLE CHAR STRING INTEGER NUMBER
       LAYOUT_START LAYOUT_SEP LAYOUT_END END_OF_INPUT

%nterm <ModuleName> moduleName
%nterm <ProperName> properName
%nterm <Ident> ident
%nterm <OpName> op symbol
%nterm <Qualified<ProperName>> qualProperName
%nterm <Qualified<Ident>> qualIdent
%nterm <Qualified<OpName>> qualOp qualSymbol
%nterm <OVString> label
%nterm <Constant> constant

%nterm <Kind> kind kindAtom
%nterm <Type> kindedType forallType operatorType applicationType typeAtom kindableTypeAtom
%nterm <List<Type>> typeAtoms
%nterm <Row> row
%nterm <List<RowEntry>> rowEntries
%nterm <RowEntry> rowEntry
%nterm <List<TypeVarBinding>> typeVarBindings
%nterm <TypeVarBinding> typeVarBinding

%nterm <Binder> binder binderOperators binderApplication binderAtom
%nterm <List<Binder>> binderAtoms binders caseBinders
%nterm <List<RecordLabeled<Binder>>> binderFields
%nterm <RecordLabeled<Binder>> binderField

%nterm <Where> exprWhere
%nterm <Expr> expr exprOperators exprBacktickInfix exprInBackticks exprNegation exprApplication exprCompound
              exprRecordArgument exprAccessor exprAtom
%nterm <List<Expr>> exprs
%nterm <List<OVString>> labelPath
%nterm <List<DoStatement>> adoBlock
%nterm <List<RecordLabeled<Expr>>> recordLiteralFields
%nterm <RecordLabeled<Expr>> recordLiteralField recordField
%nterm <List<RecordBodyItem>> recordBodyItems
%nterm <RecordBodyItem> recordBodyItem
%nterm <List<RecordUpdate>> recordUpdates
%nterm <RecordUpdate> recordUpdate

%nterm <List<Binding>> letBlock letBindings classMembers instanceMembers
%nterm <Binding> letBinding namedBinding signature classMember
%nterm <List<CaseBranch>> caseBranches
%nterm <Guarded> bindingRightSide bindingAlternatives caseRightSide caseAlternatives
%nterm <List<PatternGuard>> guard

%nterm <DeclarationForm> declaration
%nterm <DataHead> dataHead
%nterm <List<DataCtor>> dataCtors
%nterm <List<Type>> dataFields
%nterm <ClassHead> classHead
%nterm <List<ClassFundep>> fundeps fundepList
%nterm <ClassFundep> fundep
%nterm <List<Located<Ident>>> idents
%nterm <InstanceHead> instanceHead
%nterm <List<Constraint>> constraints constraintList
%nterm <Constraint> constraint
%nterm <Fixity> fixity
%nterm <Associativity> associativity

%nterm <Module> moduleHeader
%nterm <List<ListedName>> exportList exportItems importItems
%nterm <ListedName> exportItem importItem
%nterm <List<ProperName>> properNames
%nterm <ImportDecl> importDecl
%nterm <ImportList> importList
%nterm <List<Declaration>> bodyDeclarations
%nterm <List<BodyItem>> bodyItems
%nterm <BodyItem> bodyItem
%nterm <List<ChainLink>> declarationChain

%%

entry
  : ENTER_HEADER moduleHeader                     { YIELD($2, @$.end); }
  // When the last import closes the module's block, that layout end is all there is of the body.
  | ENTER_HEADER moduleHeader importDecl LAYOUT_END
      { $2.imports = append($2.imports, $3); $2.bounds = @$; YIELD($2, @3.end); }
  | ENTER_BODY bodyDeclarations LAYOUT_END END_OF_INPUT
                                                  { YIELD($2, @$.end); }
  | ENTER_LET_STATEMENT "let" letBlock            { YIELD((DoStatement{@$, DoLet{$3}}), @$.end); }
  | ENTER_BINDER_AND_ARROW binder "<-"            { YIELD($2, @$.end); }
  | ENTER_STATEMENT_EXPR expr                     { YIELD($2, @$.end); }
  | ENTER_GUARD_EXPR exprOperators                { YIELD($2, @$.end); }
  | ENTER_SUPERCLASSES constraints "=>"           { YIELD($2, @$.end); }
  | ENTER_CLASS_NAME properName typeVarBindings fundeps
                                                  { YIELD((Located<ClassHead>{@$, {{}, $2, $3, $4}}), @$.end); }
  ;

// ---------------------------------------------------------------------------------------------------------------------
// Names, labels and constants

moduleName:     anyUpper     { $$ = parser.checks(@$).toModuleName(@1.firstToken); } ;
qualProperName: anyUpper     { $$ = parser.checks(@$).toQualifiedName<ProperName>(@1.firstToken); } ;
qualIdent:      anyLower     { $$ = parser.checks(@$).toQualifiedIdent(@1.firstToken); } ;
qualOp:         anyOperator  { $$ = parser.checks(@$).toQualifiedName<OpName>(@1.firstToken); } ;
qualSymbol:     anySymbol    { $$ = parser.checks(@$).toQualifiedName<OpName>(@1.firstToken); } ;
properName:     UPPER        { $$ = {nameAt(@1)}; } ;
ident:          lower        { $$ = Ident(nameAt(@1)); } ;
op:             operator     { $$ = {nameAt(@1)}; } ;
symbol:         plainSymbol  { $$ = {nameAt(@1)}; } ;
label:          labelToken   { $$ = OR_ABORT(parser.label(@1)); } ;

// Classes of terminals. Those called `any...` take a qualifier as well.
lower:       LOWER | "as" | "hiding" | "kind" ;
operator:    OPERATOR | "-" | "#" | ":" ;
plainSymbol: SYMBOL | "(..)" ;
anyUpper:    UPPER | QUAL_UPPER ;
anyLower:    LOWER | "as" | "hiding" | "kind" | QUAL_LOWER ;
anyOperator: OPERATOR | "-" | "#" | ":" | QUAL_OPERATOR ;
anySymbol:   SYMBOL | "(..)" | QUAL_SYMBOL ;
labelToken
  : LOWER | STRING | "ado" | "as" | "case" | "class" | "data" | "derive" | "do" | "else" | "false" | "forall"
  | "foreign" | "hiding" | "if" | "import" | "in" | "infix" | "infixl" | "infixr" | "instance" | "kind" | "let"
  | "module" | "newtype" | "of" | "then" | "true" | "type" | "where"
  ;

constant
  : "true"   { $$ = BooleanLiteral{true}; }
  | "false"  { $$ = BooleanLiteral{false}; }
  | CHAR     { $$ = CharLiteral{tokenAt(@1).get<TokChar>().value}; }
  | STRING   { $$ = StringLiteral{toString(@1.firstToken)}; }
  | INTEGER  { $$ = NumericLiteral{tokenAt(@1).get<TokInt>().value}; }
  | NUMBER   { $$ = NumericLiteral{tokenAt(@1).get<TokNumber>().value}; }
  ;

// ---------------------------------------------------------------------------------------------------------------------
// Kinds and types

kind
  : kindAtom
  | kindAtom "->" kind  { $$ = {@$, KindArr{$1, $3}}; }
  ;

kindAtom
  : qualProperName  { $$ = {@$, KindName{$1}}; }
  | "#" kindAtom    { $$ = {@$, KindRow{$2}}; }
  | "(" kind ")"    { $$ = {@$, KindParens{$2}}; }
  ;

kindedType
  : forallType
  | forallType "::" kind  { $$ = {@$, TypeKinded{$1, $3}}; }
  ;

forallType
  : operatorType
  | operatorType "->" forallType  { $$ = {@$, TypeArr{$1, @2.firstToken, $3}}; }
  | operatorType "=>" forallType  { $$ = {@$, TypeConstrained{parser.checks(@$).toConstraint($1), $3}}; }
  | forallKeyword typeVarBindings typeVarBinding "." forallType
                                  { $$ = {@$, TypeForall{append($2, $3), $5}}; }
  ;

forallKeyword: "forall" | "∀" ;

operatorType
  : applicationType
  | operatorType qualOp applicationType     { $$ = {@$, TypeOp{$1, {@2, $2}, $3}}; }
  // The parentheses lie outside the bounds of a pair, and so outside those of whatever begins or ends with it.
  | "(" applicationType "," forallType ")"  { @$ = {between(@2, @4), @$.end}; $$ = {@$, TypeTuple{$2, $4}}; }
  ;

applicationType
  : typeAtom
  | applicationType typeAtom  { $$ = {@$, TypeApp{$1, $2}}; }
  ;

typeAtom
  : kindableTypeAtom
  | ident   { $$ = {@$, TypeVar{$1}}; }
  | STRING  { $$ = {@$, TypeString{toString(@1.firstToken)}}; }
  | "(->)"  { $$ = {@$, TypeArrName{}}; }
  ;

// What can be given a kind inside parentheses. With a variable or a string, `(a :: T)` is a row.
kindableTypeAtom
  : "_"                                 { $$ = {@$, TypeWildcard{}}; }
  | HOLE                                { $$ = {@$, TypeHole{tokenAt(@1).get<TokHole>().name}}; }
  | qualProperName                      { $$ = {@$, TypeConstructor{$1}}; }
  | qualSymbol                          { $$ = {@$, TypeOpName{$1}}; }
  | "{" row "}"                         { $$ = {@$, TypeRecord{$2}}; }
  | "(" row ")"                         { $$ = {@$, TypeRow{$2}}; }
  | "(" forallType ")"                  { $$ = {@$, TypeParens{$2}}; }
  | "(" kindableTypeAtom "::" kind ")"  { $$ = {@$, TypeParens{{between(@2, @4), TypeKinded{$2, $4}}}}; }
  ;

typeAtoms
  : %empty              { $$ = {}; }
  | typeAtoms typeAtom  { $$ = append($1, $2); }
  ;

row
  : %empty                     { $$ = {}; }
  | "|" kindedType             { $$ = {{}, $2}; }
  | rowEntries                 { $$ = {$1, std::nullopt}; }
  | rowEntries "|" kindedType  { $$ = {$1, $3}; }
  ;

rowEntries
  : rowEntry                 { $$ = {$1}; }
  | rowEntries "," rowEntry  { $$ = append($1, $3); }
  ;

rowEntry: label "::" kindedType  { $$ = {@$, $1, $3}; } ;

typeVarBindings
  : %empty                          { $$ = {}; }
  | typeVarBindings typeVarBinding  { $$ = append($1, $2); }
  ;

typeVarBinding
  : ident                    { $$ = {{@1, $1}, std::nullopt}; }
  | "(" ident "::" kind ")"  { $$ = {{@2, $2}, $4}; }
  ;

// ---------------------------------------------------------------------------------------------------------------------
// Patterns

binder
  : binderOperators
  | binderOperators "::" kindedType  { $$ = {@$, BinderTyped{$1, $3}}; }
  ;

binderOperators
  : binderApplication
  | binderOperators qualOp binderApplication  { $$ = {@$, BinderOp{$1, {@2, $2}, $3}}; }
  ;

binderApplication: binderAtoms  { $$ = parser.checks(@$).toBinderConstructor(@$, $1); } ;

binderAtoms
  : binderAtom              { $$ = {$1}; }
  | binderAtoms binderAtom  { $$ = append($1, $2); }
  ;

binderAtom
  : "_"                         { $$ = {@$, BinderWildcard{}}; }
  | ident                       { $$ = {@$, BinderVar{$1}}; }
  | ident "@" binderAtom        { $$ = {@$, BinderNamed{$1, $3}}; }
  | qualProperName              { $$ = {@$, BinderConstructor{$1, {}}}; }
  | constant                    { $$ = {@$, BinderConstant{$1}}; }
  | "-" INTEGER                 { $$ = {@$, BinderConstant{NumericLiteral{-tokenAt(@2).get<TokInt>().value}}}; }
  | "-" NUMBER                  { $$ = {@$, BinderConstant{NumericLiteral{-tokenAt(@2).get<TokNumber>().value}}}; }
  | "[" "]"                     { $$ = {@$, BinderArray{}}; }
  | "[" binders "]"             { $$ = {@$, BinderArray{$2}}; }
  | "(" ")"                     { $$ = {@$, BinderTuple{}}; }
  | "(" binder ")"              { $$ = {@$, BinderParens{$2}}; }
  | "(" binders "," binder ")"  { $$ = {@$, BinderTuple{append($2, $4)}}; }
  | "{" "}"                     { $$ = {@$, BinderRecord{}}; }
  | "{" binderFields "}"        { $$ = {@$, BinderRecord{$2}}; }
  ;

binders
  : binder              { $$ = {$1}; }
  | binders "," binder  { $$ = append($1, $3); }
  ;

binderFields
  : binderField                   { $$ = {$1}; }
  | binderFields "," binderField  { $$ = append($1, $3); }
  ;

binderField
  : label             { $$ = {$1, std::nullopt, {@$, BinderVar{OR_ABORT(parser.checks(@$).toPun(@1.firstToken))}}}; }
  | label ":" binder  { $$ = {$1, @2.firstToken, $3}; }
  | label "=" binder  { $$ = {$1, @2.firstToken, $3}; parser.checks(@$).record(@2, ErrRecordUpdateInCtr); }
  ;

// ---------------------------------------------------------------------------------------------------------------------
// Expressions, from the loosest level to the tightest

exprWhere
  : expr                   { $$ = {$1, {}}; }
  | expr "where" letBlock  { $$ = {$1, $3}; }
  ;

expr
  : exprOperators
  | exprOperators "::" kindedType  { $$ = {@$, ExprTyped{$1, $3}}; }
  ;

exprOperators
  : exprBacktickInfix
  | exprOperators qualOp exprBacktickInfix  { $$ = {@$, ExprOp{$1, {@2, $2}, $3}}; }
  ;

exprBacktickInfix
  : exprNegation
  | exprBacktickInfix "`" exprInBackticks "`" exprNegation  { $$ = {@$, ExprInfix{$1, $3, $5}}; }
  ;

exprInBackticks
  : exprNegation
  | exprInBackticks qualOp exprNegation  { $$ = {@$, ExprOp{$1, {@2, $2}, $3}}; }
  ;

exprNegation
  : exprApplication
  | "-" exprNegation  { $$ = {@$, ExprNegate{$2}}; }
  ;

exprApplication
  : exprCompound
  | exprApplication exprCompound  { $$ = toApplication($1, $2); }
  ;

exprCompound
  : exprRecordArgument
  | "if" expr "then" expr "else" expr  { $$ = {@$, ExprIf{$2, $4, $6}}; }
  | "\\" binderAtoms "->" expr         { $$ = {@$, ExprLambda{$2, $4}}; }
  | "let" letBlock "in" expr           { $$ = {@$, ExprLet{$2, $4}}; }
  | adoBlock "in" expr                 { $$ = {@$, ExprAdo{nameOf(@1.firstToken).module, $1, $3}}; }
  | "do" LAYOUT_START
      {
        yyclearin;
        List<DoStatement> statements = OR_ABORT(parser.statements(@$));
        $$ = {@$, ExprDo{nameOf(@1.firstToken).module, statements}};
      }
  | "case" exprs "of" LAYOUT_START caseBranches LAYOUT_END  { $$ = {@$, ExprCase{$2, $5}}; }
  // The right-hand side of a sole branch may be indented less than its patterns.
  | "case" exprs "of" LAYOUT_START caseBinders "->" LAYOUT_END exprWhere
      { $$ = {@$, ExprCase{$2, {CaseBranch{$5, unconditional($8)}}}}; }
  | "case" exprs "of" LAYOUT_START caseBinders LAYOUT_END caseRightSide
      { $$ = {@$, ExprCase{$2, {CaseBranch{$5, $7}}}}; }
  ;

adoBlock
  : "ado" LAYOUT_START LAYOUT_END  { $$ = {}; }
  | "ado" LAYOUT_START             { yyclearin; $$ = OR_ABORT(parser.statements(@$)); }
  ;

exprRecordArgument
  : exprAccessor
  | exprAccessor "{" "}"                  { $$ = {@$, ExprApp{$1, {between(@2, @3), ExprRecord{}}}}; }
  | exprAccessor "{" recordBodyItems "}"  { $$ = {@$, parser.checks(@$).toRecordFields($1, between(@2, @4), $3)}; }
  ;

exprAccessor
  : exprAtom
  | exprAtom labelPath  { $$ = {@$, ExprRecordAccessor{$1, $2}}; }
  ;

labelPath
  : "." label            { $$ = {$2}; }
  | labelPath "." label  { $$ = append($1, $3); }
  ;

exprAtom
  : "_"                          { $$ = {@$, ExprSection{}}; }
  | HOLE                         { $$ = {@$, ExprHole{tokenAt(@1).get<TokHole>().name}}; }
  | qualIdent                    { $$ = {@$, ExprIdent{$1}}; }
  | qualProperName               { $$ = {@$, ExprConstructor{$1}}; }
  | qualSymbol                   { $$ = {@$, ExprOpName{$1}}; }
  | constant                     { $$ = {@$, ExprConstant{$1}}; }
  | "[" "]"                      { $$ = {@$, ExprArray{}}; }
  | "[" exprs "]"                { $$ = {@$, ExprArray{$2}}; }
  | "(" ")"                      { $$ = {@$, ExprTuple{}}; }
  | "(" expr ")"                 { $$ = {@$, ExprParens{$2}}; }
  | "(" exprs "," expr ")"       { $$ = {@$, ExprTuple{append($2, $4)}}; }
  | "{" "}"                      { $$ = {@$, ExprRecord{}}; }
  | "{" recordLiteralFields "}"  { $$ = {@$, ExprRecord{$2}}; }
  ;

exprs
  : expr            { $$ = {$1}; }
  | exprs "," expr  { $$ = append($1, $3); }
  ;

// ---------------------------------------------------------------------------------------------------------------------
// Records

recordField
  : label ":" expr  { $$ = {$1, @2.firstToken, $3}; }
  | label
      {
        Ident variable = OR_ABORT(parser.checks(@$).toPun(@1.firstToken));
        $$ = {$1, std::nullopt, {@$, ExprIdent{unqualified(variable)}}};
      }
  ;

recordUpdate
  : label "=" expr               { $$ = {@$, RecordUpdateLeaf{$1, $3}}; }
  | label "{" recordUpdates "}"  { $$ = {@$, RecordUpdateBranch{$1, $3}}; }
  ;

recordUpdates
  : recordUpdate                    { $$ = {$1}; }
  | recordUpdates "," recordUpdate  { $$ = append($1, $3); }
  ;

recordLiteralField
  : recordField
  | label "=" expr  { $$ = {$1, @2.firstToken, $3}; parser.checks(@$).record(@2, ErrRecordUpdateInCtr); }
  ;

recordLiteralFields
  : recordLiteralField                          { $$ = {$1}; }
  | recordLiteralFields "," recordLiteralField  { $$ = append($1, $3); }
  ;

recordBodyItem
  : recordField   { $$ = $1; }
  | recordUpdate  { $$ = $1; }
  ;

recordBodyItems
  : recordBodyItem                      { $$ = {$1}; }
  | recordBodyItems "," recordBodyItem  { $$ = append($1, $3); }
  ;

// ---------------------------------------------------------------------------------------------------------------------
// Bindings, case branches and guards

letBlock: LAYOUT_START letBindings LAYOUT_END  { $$ = $2; } ;

letBindings
  : letBinding                         { $$ = {$1}; }
  | letBindings LAYOUT_SEP letBinding  { $$ = append($1, $3); }
  ;

letBinding
  : namedBinding
  | binderOperators "=" exprWhere  { $$ = {@$, PatternBinding{$1, $3}}; }
  ;

namedBinding
  : signature
  | ident bindingRightSide              { $$ = {@$, ValueBinding{$1, {}, $2}}; }
  | ident binderAtoms bindingRightSide  { $$ = {@$, ValueBinding{$1, $2, $3}}; }
  ;

signature: ident "::" kindedType  { $$ = {@$, Signature{$1, $3}}; } ;

bindingRightSide
  : "=" exprWhere  { $$ = unconditional($2); }
  | bindingAlternatives
  ;

bindingAlternatives
  : guard "=" exprWhere                      { $$ = {GuardedExpr{$1, $3}}; }
  | bindingAlternatives guard "=" exprWhere  { $$ = append($1, {$2, $4}); }
  ;

caseBranches
  : caseBinders caseRightSide                          { $$ = {CaseBranch{$1, $2}}; }
  | caseBranches LAYOUT_SEP caseBinders caseRightSide  { $$ = append($1, {$3, $4}); }
  ;

caseBinders
  : binderOperators                  { $$ = {$1}; }
  | caseBinders "," binderOperators  { $$ = append($1, $3); }
  ;

caseRightSide
  : "->" exprWhere  { $$ = unconditional($2); }
  | caseAlternatives
  ;

caseAlternatives
  : guard "->" exprWhere                   { $$ = {GuardedExpr{$1, $3}}; }
  | caseAlternatives guard "->" exprWhere  { $$ = append($1, {$2, $4}); }
  ;

guard: "|"  { yyclearin; $$ = OR_ABORT(parser.guards(@$)); } ;

// ---------------------------------------------------------------------------------------------------------------------
// Declarations

declaration
  : namedBinding                     { $$ = DeclBinding{$1}; }
  | "data" dataHead                  { $$ = DeclData{$2, {}}; }
  | "data" dataHead dataCtors        { $$ = DeclData{$2, $3}; }
  | "type" dataHead "=" kindedType   { $$ = DeclType{$2, $4}; parser.checks(@$).checkNoWildcards($4); }
  | "newtype" dataHead "=" properName typeAtom
      { $$ = DeclNewtype{$2, {between(@3, @5), $4, {$5}}}; parser.checks(@$).checkNoWildcards($5); }
  | classHead                        { $$ = DeclClass{$1, {}}; parser.checks(@$).checkFundeps($1); }
  | classHead "where" LAYOUT_START classMembers LAYOUT_END
                                     { $$ = DeclClass{$1, $4}; parser.checks(@$).checkFundeps($1); }
  | instanceHead                     { $$ = DeclInstanceChain{{Instance{@$, $1, {}}}}; }
  | instanceHead "where" LAYOUT_START instanceMembers LAYOUT_END
                                     { $$ = DeclInstanceChain{{Instance{@$, $1, $4}}}; }
  | "derive" instanceHead            { $$ = DeclDerive{false, $2}; }
  | "derive" "newtype" instanceHead  { $$ = DeclDerive{true, $3}; }
  | fixity qualIdent "as" op                        { $$ = DeclFixity{ValueFixity{$1, {$2.module, $2.name}, $4}}; }
  | fixity qualProperName "as" op                   { $$ = DeclFixity{ValueFixity{$1, {$2.module, $2.name}, $4}}; }
  | fixity "type" qualProperName "as" op            { $$ = DeclFixity{TypeFixity{$1, $3, $5}}; }
  | "foreign" "import" ident "::" kindedType        { $$ = ForeignValue{$3, $5}; }
  | "foreign" "import" "data" properName "::" kind  { $$ = ForeignData{$4, $6}; }
  | "foreign" "import" "kind" properName            { $$ = ForeignKind{$4}; }
  ;

dataHead: properName typeVarBindings  { $$ = {$1, $2}; } ;

dataCtors
  : "=" properName dataFields            { $$ = {DataCtor{between(@1, @2), $2, $3}}; }
  | dataCtors "|" properName dataFields  { $$ = append($1, {between(@2, @3), $3, $4}); }
  ;

dataFields: typeAtoms  { $$ = $1; parser.checks(@$).checkNoWildcards($1); } ;

classHead: "class"  { yyclearin; $$ = OR_ABORT(parser.classHead(@$)); } ;

fundeps
  : %empty          { $$ = {}; }
  | "|" fundepList  { $$ = $2; }
  ;

fundepList
  : fundep                 { $$ = {$1}; }
  | fundepList "," fundep  { $$ = append($1, $3); }
  ;

fundep
  : "->" idents         { $$ = {{}, $2}; }
  | idents "->" idents  { $$ = {$1, $3}; }
  ;

idents
  : ident         { $$ = {Located<Ident>{@1, $1}}; }
  | idents ident  { $$ = append($1, {@2, $2}); }
  ;

classMembers
  : classMember                          { $$ = {$1}; }
  | classMembers LAYOUT_SEP classMember  { $$ = append($1, $3); }
  ;

classMember: signature  { $$ = $1; parser.checks(@$).checkNoWildcards($1.value.get<Signature>().type); } ;

instanceHead
  : "instance" qualProperName typeAtoms                   { $$ = {{}, {@2, $2}, $3}; }
  | "instance" constraints "=>" qualProperName typeAtoms  { $$ = {$2, {@4, $4}, $5}; }
  ;

instanceMembers
  : namedBinding                             { $$ = {$1}; }
  | instanceMembers LAYOUT_SEP namedBinding  { $$ = append($1, $3); }
  ;

constraints
  : constraint              { $$ = {$1}; }
  | "(" constraintList ")"  { $$ = $2; }
  ;

constraintList
  : constraint                     { $$ = {$1}; }
  | constraintList "," constraint  { $$ = append($1, $3); }
  ;

constraint
  : "(" constraint ")"  { $$ = $2; }
  | qualProperName typeAtoms
      {
        $$ = {@$, $1, $2};
        parser.checks(@$).checkNoWildcards($2);
        parser.checks(@$).checkNoForalls($2);
      }
  ;

fixity: associativity INTEGER  { $$ = {$1, tokenAt(@2).get<TokInt>().value}; } ;

associativity
  : "infix"   { $$ = Associativity::Infix; }
  | "infixl"  { $$ = Associativity::Infixl; }
  | "infixr"  { $$ = Associativity::Infixr; }
  ;

// ---------------------------------------------------------------------------------------------------------------------
// The module

moduleHeader
  : "module" moduleName exportList "where" LAYOUT_START  { $$ = {@$, $2, $3, {}, {}}; }
  | moduleHeader importDecl LAYOUT_SEP                   { $$ = {@$, $1.name, $1.exports, append($1.imports, $2), {}}; }
  ;

exportList
  : %empty               { $$ = {}; }
  | "(" exportItems ")"  { $$ = $2; }
  ;

exportItems
  : exportItem                  { $$ = {$1}; }
  | exportItems "," exportItem  { $$ = append($1, $3); }
  ;

exportItem
  : importItem
  | "module" moduleName  { $$ = {@$, ModName{$2}}; }
  ;

importDecl
  : "import" moduleName importList                  { $$ = {@$, $2, $3, std::nullopt}; }
  | "import" moduleName importList "as" moduleName  { $$ = {@$, $2, $3, $5}; }
  ;

importList
  : %empty                        { $$ = {}; }
  | "(" importItems ")"           { $$ = {false, $2}; }
  | "hiding" "(" importItems ")"  { $$ = {true, $3}; }
  ;

importItems
  : importItem                  { $$ = {$1}; }
  | importItems "," importItem  { $$ = append($1, $3); }
  ;

importItem
  : ident                           { $$ = {@$, IdentName{$1}}; }
  | symbol                          { $$ = {@$, ValOpName{$1}}; }
  | properName                      { $$ = {@$, TyName{$1}}; }
  | properName "(" ")"              { $$ = {@$, TyName{$1}}; }
  | properName "(" properNames ")"  { $$ = {@$, TyName{$1}, $3}; }
  | properName "(..)"               { $$ = {@$, TyName{$1}, std::nullopt}; }
  | "type" symbol                   { $$ = {@$, TyOpName{$2}}; }
  | "class" properName              { $$ = {@$, TyClassName{$2}}; }
  | "kind" properName               { $$ = {@$, KiName{$2}}; }
  ;

properNames
  : properName                  { $$ = {$1}; }
  | properNames "," properName  { $$ = append($1, $3); }
  ;

bodyDeclarations
  : %empty     { $$ = {}; }
  | bodyItems  { $$ = parser.checks(@$).toModuleDecls($1); }
  ;

bodyItems
  : bodyItem                       { $$ = {$1}; }
  | bodyItems LAYOUT_SEP bodyItem  { $$ = append($1, $3); }
  ;

bodyItem
  : importDecl        { $$ = $1.bounds; }
  | declarationChain  { $$ = $1; }
  ;

declarationChain
  : declaration                             { $$ = {ChainLink{nullptr, {@1, $1}}}; }
  | declarationChain chainElse declaration  { $$ = append($1, {@2.firstToken, {@3, $3}}); }
  ;

chainElse: "else" | "else" LAYOUT_SEP ;
