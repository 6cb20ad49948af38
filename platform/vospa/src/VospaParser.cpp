/*
 * Turns script text into a tree of procedures, statements and expressions in two passes. A lexer
 * first splits the whole text into tokens that carry their own position, and a recursive-descent
 * parser then walks that list with one read index, m_p. Statements are chosen by their first word,
 * blocks run until a closing word that the caller consumes, and expressions climb through numbered
 * precedence levels. A small context record goes down with the statement methods and tells them
 * which Exit forms and which one-line limits apply. A syntax error is thrown, so no partial tree
 * is returned.
 */
#include "VospaParser.h"

#include <charconv>
#include <set>

namespace vospa {

namespace {

// Nesting of parentheses, operators and blocks beyond this is refused, so that reading and
// running a text never recurse deeper than the stack allows.
constexpr int kMaxNesting = 100;

// Keywords and names are compared through lower, while text keeps the spelling of the script for
// display and messages. That is how letter case is ignored without being lost.
struct Token {
  enum Kind { Ident, Number, String, Op, Separator, End };
  Kind kind = End;
  std::string text;   // Ident: as written; Op: the operator; String: the value; Separator: "\n" or ":"
  std::string lower;  // Ident: lower case
  double number = 0;
  SourcePos pos;
};

[[noreturn]] void Fail(const SourcePos& pos, std::string detail)
{
  throw SyntaxError{std::move(detail), pos};
}

// ASCII ranges, independent of the locale. The bytes of a letter such as ä match none of them, so
// outside strings and comments it ends up in Operator as an unexpected character.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

std::string LowerAscii(std::string s)
{
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return s;
}

class Lexer {
public:
  explicit Lexer(std::string_view src) : m_src(src) {}

  // The order of the tests matters: a dot is tried as the start of a number, and & as the start of
  // a hex literal, before either can become an operator. The list closes with an End token, which
  // Parser::Peek and Parser::Next rely on.
  std::vector<Token> Run()
  {
    std::vector<Token> out;
    while (m_i < m_src.size()) {
      const char c = m_src[m_i];
      if (c == ' ' || c == '\t') {
        Advance(1);
      } else if (c == '\r' || c == '\n') {
        // Made before NewLine, so that its position is still on the line it ends.
        out.push_back(Make(Token::Separator, "\n"));
        NewLine();
      } else if (c == '\'') {
        // The line break itself stays and still ends the statement.
        SkipToLineEnd();
      } else if (c == '_') {
        // A line continuation: nothing but blanks up to the line end.
        std::size_t j = m_i + 1;
        while (j < m_src.size() && (m_src[j] == ' ' || m_src[j] == '\t')) ++j;
        if (j < m_src.size() && m_src[j] != '\r' && m_src[j] != '\n') Fail(Pos(), "unerwartetes Zeichen '_'");
        Advance(j - m_i);
        // The break is consumed without a Separator token, which is what joins the two lines.
        // Directly after a name the underscore would belong to that name, so a blank is needed
        // there.
        if (m_i < m_src.size()) NewLine();
      } else if (IsLetter(c)) {
        Identifier(out);
      } else if (IsDigit(c) || (c == '.' && m_i + 1 < m_src.size() && IsDigit(m_src[m_i + 1]))) {
        NumberLiteral(out);
      } else if (c == '&' && m_i + 2 < m_src.size() && (m_src[m_i + 1] == 'h' || m_src[m_i + 1] == 'H') &&
                 IsHexDigit(m_src[m_i + 2])) {
        HexLiteral(out);
      } else if (c == '"') {
        StringLiteral(out);
      } else if (c == ':') {
        out.push_back(Make(Token::Separator, ":"));
        Advance(1);
      } else {
        Operator(out);
      }
    }
    out.push_back(Make(Token::End, ""));
    return out;
  }

private:
  SourcePos Pos() const { return SourcePos{m_line, m_column}; }
  // Takes the position from the current place, so it has to run before Advance moves on.
  Token Make(Token::Kind kind, std::string text) const
  {
    Token t;
    t.kind = kind;
    t.text = std::move(text);
    t.pos = Pos();
    return t;
  }

  // Columns count characters: continuation bytes of UTF-8 do not move the column.
  void Advance(std::size_t n)
  {
    // Not for crossing a line break, since m_line is left alone. The text "äb" has three bytes and
    // moves the column by 2.
    for (std::size_t k = 0; k < n && m_i < m_src.size(); ++k, ++m_i)
      if ((static_cast<unsigned char>(m_src[m_i]) & 0xC0) != 0x80) ++m_column;
  }

  // Expects m_i to stand on a line break. A carriage return with a line feed behind it counts as
  // one break.
  void NewLine()
  {
    if (m_src[m_i] == '\r' && m_i + 1 < m_src.size() && m_src[m_i + 1] == '\n') ++m_i;
    ++m_i;
    ++m_line;
    m_column = 1;
  }

  void SkipToLineEnd()
  {
    while (m_i < m_src.size() && m_src[m_i] != '\r' && m_src[m_i] != '\n') Advance(1);
  }

  void Identifier(std::vector<Token>& out)
  {
    std::size_t j = m_i;
    while (j < m_src.size() && (IsLetter(m_src[j]) || IsDigit(m_src[j]) || m_src[j] == '_')) ++j;
    Token t = Make(Token::Ident, std::string(m_src.substr(m_i, j - m_i)));
    t.lower = LowerAscii(t.text);
    // The whole word is compared, so remark is an ordinary name, while Rem drops the rest of its
    // line and leaves no token.
    if (t.lower == "rem") {
      SkipToLineEnd();
      return;
    }
    Advance(j - m_i);
    out.push_back(std::move(t));
  }

  void NumberLiteral(std::vector<Token>& out)
  {
    std::size_t j = m_i;
    while (j < m_src.size() && IsDigit(m_src[j])) ++j;
    if (j < m_src.size() && m_src[j] == '.') {
      ++j;
      while (j < m_src.size() && IsDigit(m_src[j])) ++j;
    }
    if (j < m_src.size() && (m_src[j] == 'e' || m_src[j] == 'E')) {
      std::size_t k = j + 1;
      if (k < m_src.size() && (m_src[k] == '+' || m_src[k] == '-')) ++k;
      // The e is taken only if a digit follows its optional sign. 1e5 is read whole; in 1e+ the
      // index j stays on the e and the letter test below refuses the literal.
      if (k < m_src.size() && IsDigit(m_src[k])) {
        while (k < m_src.size() && IsDigit(m_src[k])) ++k;
        j = k;
      }
    }
    if (j < m_src.size() && (IsLetter(m_src[j]) || m_src[j] == '_')) Fail(Pos(), "Ende der Zahl erwartet");
    Token t = Make(Token::Number, std::string(m_src.substr(m_i, j - m_i)));
    if (!TextToNumber(t.text, t.number)) Fail(Pos(), "ungültige Zahl '" + t.text + "'");
    Advance(j - m_i);
    out.push_back(std::move(t));
  }

  // Run has already seen the &, the h and one hex digit, so reading starts two bytes on. &hFF
  // gives 255; a value beyond 64 bits makes TextToNumber fail.
  void HexLiteral(std::vector<Token>& out)
  {
    std::size_t j = m_i + 2;
    while (j < m_src.size() && IsHexDigit(m_src[j])) ++j;
    Token t = Make(Token::Number, std::string(m_src.substr(m_i, j - m_i)));
    if (!TextToNumber(t.text, t.number)) Fail(Pos(), "ungültige Zahl '" + t.text + "'");
    Advance(j - m_i);
    out.push_back(std::move(t));
  }

  // A doubled quote stands for one quote: "a""b" yields a"b. An unclosed string is reported at its
  // opening quote, because t.pos was taken before j moved.
  void StringLiteral(std::vector<Token>& out)
  {
    Token t = Make(Token::String, "");
    std::size_t j = m_i + 1;
    for (;;) {
      if (j >= m_src.size() || m_src[j] == '\r' || m_src[j] == '\n') Fail(t.pos, "Zeichenkette nicht abgeschlossen");
      if (m_src[j] == '"') {
        if (j + 1 < m_src.size() && m_src[j + 1] == '"') {
          t.text += '"';
          j += 2;
          continue;
        }
        ++j;
        break;
      }
      t.text += m_src[j++];
    }
    Advance(j - m_i);
    out.push_back(std::move(t));
  }

  void Operator(std::vector<Token>& out)
  {
    // Tried before the single signs; otherwise <= would become < and =, which no expression
    // accepts.
    static const char* const kTwo[] = {"<>", "<=", ">="};
    for (const char* op : kTwo) {
      if (m_src.substr(m_i, 2) == op) {
        out.push_back(Make(Token::Op, op));
        Advance(2);
        return;
      }
    }
    const char c = m_src[m_i];
    if (std::string_view("(),.=<>+-*/\\^&").find(c) == std::string_view::npos) {
      // Collects the continuation bytes too, so that the message shows a whole UTF-8 character and
      // not just its first byte.
      std::size_t len = 1;
      while (m_i + len < m_src.size() && (static_cast<unsigned char>(m_src[m_i + len]) & 0xC0) == 0x80) ++len;
      Fail(Pos(), "unerwartetes Zeichen '" + std::string(m_src.substr(m_i, len)) + "'");
    }
    out.push_back(Make(Token::Op, std::string(1, c)));
    Advance(1);
  }

  std::string_view m_src;
  // A byte index, unlike m_column, which counts characters.
  std::size_t m_i = 0;
  int m_line = 1;
  int m_column = 1;
};

// Words that Name and NamePrimary refuse as names, in lower case because they are looked up with
// Token::lower. explicit and default are not among them, so a script may use both as names.
const std::set<std::string> kReserved = {
  "and", "byref", "byval", "call", "case", "class", "const", "dim", "do", "each", "else", "elseif", "empty",
  "end", "exit", "false", "for", "function", "if", "in", "is", "loop", "mod", "new", "next", "not",
  "nothing", "null", "option", "or", "preserve", "private", "public", "redim", "select", "set", "step",
  "sub", "then", "to", "true", "until", "wend", "while", "with", "xor"};

// Statements of the language family that this engine does not run.
const std::set<std::string> kUnsupportedStatements = {"class", "with", "on", "erase", "randomize", "goto",
                                                      "property", "stop"};

// As a rule a method starts on the first token of its construct and stops on the first token
// behind it. References to tokens stay valid across Next, because m_t is not changed after
// construction.
class Parser {
public:
  explicit Parser(std::vector<Token> tokens) : m_t(std::move(tokens)) {}

  std::shared_ptr<vospa::Unit> WholeUnit()
  {
    auto unit = std::make_shared<vospa::Unit>();
    Context top;
    for (;;) {
      SkipSeparators();
      if (Peek().kind == Token::End) break;
      if (IsWord("option")) {
        Next();
        if (!IsWord("explicit")) Fail(Peek().pos, "'Explicit' erwartet");
        Next();
        unit->explicitVars = true;
      } else if (StartsProcedure()) {
        unit->procs.push_back(Procedure());
      } else {
        unit->statements.push_back(Statement(top));
      }
      EndOfStatement();
    }
    // Done after the whole text has been read, so that Option Explicit also covers procedures
    // standing above it.
    for (auto& p : unit->procs) p->explicitVars = unit->explicitVars;
    return unit;
  }

  // Line breaks and colons around the expression are tolerated, anything else behind it is an
  // error. A text without any expression fails in Primary.
  ExprPtr WholeExpression()
  {
    SkipSeparators();
    ExprPtr e = Expression();
    SkipSeparators();
    if (Peek().kind != Token::End) Fail(Peek().pos, "Ende des Ausdrucks erwartet");
    return e;
  }

private:
  enum class ProcKind { None, Function, Sub };
  // What a statement needs to know about its surroundings. It is copied where a loop or a one-line
  // If changes it, so the change ends with that construct and needs no undoing.
  struct Context {
    ProcKind proc = ProcKind::None;
    int forDepth = 0;
    int doDepth = 0;
    bool singleLine = false;
  };

  // ---- Tokens

  const Token& Peek(std::size_t ahead = 0) const
  {
    const std::size_t i = m_p + ahead;
    // Looking past the end yields the End token, so callers need no bounds check. This requires a
    // list with at least that token.
    return i < m_t.size() ? m_t[i] : m_t.back();
  }
  const Token& Next()
  {
    const Token& t = Peek();
    if (m_p < m_t.size() - 1) ++m_p;
    return t;
  }
  bool IsWord(const char* lower, std::size_t ahead = 0) const
  {
    const Token& t = Peek(ahead);
    return t.kind == Token::Ident && t.lower == lower;
  }
  bool IsOp(const char* op) const { return Peek().kind == Token::Op && Peek().text == op; }
  void ExpectWord(const char* lower, const char* shown)
  {
    if (!IsWord(lower)) Fail(Peek().pos, std::string("'") + shown + "' erwartet");
    Next();
  }
  void ExpectOp(const char* op)
  {
    if (!IsOp(op)) Fail(Peek().pos, std::string("'") + op + "' erwartet");
    Next();
  }
  void SkipSeparators()
  {
    while (Peek().kind == Token::Separator) Next();
  }
  // Else ends a statement only in a one-line If. In a block it is found by BlockUntil instead.
  bool AtStatementEnd(const Context& ctx) const
  {
    const Token& t = Peek();
    return t.kind == Token::Separator || t.kind == Token::End || (ctx.singleLine && IsWord("else"));
  }
  // Checks without consuming; the loop that reads the next statement skips the separator.
  void EndOfStatement()
  {
    const Token& t = Peek();
    if (t.kind == Token::Separator || t.kind == Token::End) return;
    Fail(t.pos, "Ende der Anweisung erwartet");
  }
  // Returns the lower-case form first and the spelling of the script second. Callers depend on
  // this order when they tie the pair to name and display.
  std::pair<std::string, std::string> Name()
  {
    const Token& t = Peek();
    if (t.kind != Token::Ident || kReserved.count(t.lower)) Fail(t.pos, "Name erwartet");
    Next();
    return {t.lower, t.text};
  }

  // Holds one level of depth for the life of a scope. Parentheses cost two levels, one in Primary
  // and one in Expression: in ParseExpression, 49 pairs around a 1 reach 1 + 2 * 49 = 99 and pass,
  // 50 pairs reach 101 and are refused.
  struct NestingGuard {
    explicit NestingGuard(Parser& p, const SourcePos& pos) : parser(p)
    {
      if (++parser.m_nesting > kMaxNesting) Fail(pos, "zu tief verschachtelt");
    }
    ~NestingGuard() { --parser.m_nesting; }
    Parser& parser;
  };

  // ---- Procedures

  bool StartsProcedure() const
  {
    // Looks past the modifiers without consuming them, since Private x is a declaration for
    // DimStatement and default = 1 an assignment.
    std::size_t k = 0;
    while (IsWord("public", k) || IsWord("private", k) || IsWord("default", k)) ++k;
    return IsWord("function", k) || IsWord("sub", k);
  }

  std::shared_ptr<Proc> Procedure()
  {
    while (IsWord("public") || IsWord("private") || IsWord("default")) Next();
    auto proc = std::make_shared<Proc>();
    proc->pos = Peek().pos;
    proc->isFunction = IsWord("function");
    Next();
    std::tie(proc->name, proc->display) = Name();
    if (IsOp("(")) {
      Next();
      if (!IsOp(")")) {
        for (;;) {
          Param param;
          if (IsWord("byval")) {
            param.byVal = true;
            Next();
          } else if (IsWord("byref")) {
            // ByRef leaves the same Param as no word at all.
            Next();
          }
          param.name = Name().first;
          // The empty parentheses of an array parameter are accepted but not recorded.
          if (IsOp("(")) {
            Next();
            ExpectOp(")");
          }
          proc->params.push_back(param);
          if (!IsOp(",")) break;
          Next();
        }
      }
      ExpectOp(")");
    }
    EndOfStatement();
    Context ctx;
    ctx.proc = proc->isFunction ? ProcKind::Function : ProcKind::Sub;
    const char* end = proc->isFunction ? "End Function" : "End Sub";
    // If and Select blocks in the body consume their own End, so the End that stops this block
    // belongs to the procedure.
    proc->body = BlockUntil(ctx, {"end"}, end);
    Next();
    ExpectWord(proc->isFunction ? "function" : "sub", end);
    return proc;
  }

  // Statements up to one of the terminating words (left unread); expected names the missing end.
  Block BlockUntil(const Context& ctx, std::initializer_list<const char*> words, const char* expected)
  {
    NestingGuard guard(*this, Peek().pos);
    Block block;
    for (;;) {
      SkipSeparators();
      const Token& t = Peek();
      if (t.kind == Token::End) Fail(t.pos, std::string("'") + expected + "' erwartet");
      // Asked before Statement is called, which would refuse words such as end or next as
      // reserved.
      for (const char* w : words)
        if (IsWord(w)) return block;
      block.push_back(Statement(ctx));
      EndOfStatement();
    }
  }

  // ---- Statements

  StmtPtr NewStmt(Stmt::Kind kind, const SourcePos& pos)
  {
    auto s = std::make_unique<Stmt>();
    s->kind = kind;
    s->pos = pos;
    return s;
  }

  StmtPtr Statement(const Context& ctx)
  {
    const Token& t = Peek();
    if (t.kind != Token::Ident) Fail(t.pos, "Anweisung erwartet");
    const std::string& w = t.lower;
    // Public and Private yield the same Dim statement; the word itself is not kept.
    if (w == "dim" || w == "public" || w == "private") return DimStatement(false);
    if (w == "redim") return DimStatement(true);
    if (w == "const") return ConstStatement();
    if (w == "if") return IfStatement(ctx);
    if (w == "exit") return ExitStatement(ctx);
    if (w == "call") {
      Next();
      return CallOrAssign(ctx, true);
    }
    if (w == "set") {
      // Set becomes an Unsupported node and its tokens are skipped, so the rest of the text is
      // still read and checked.
      StmtPtr s = NewStmt(Stmt::Unsupported, t.pos);
      s->display = "Set";
      Next();
      SkipToStatementEnd(ctx);
      return s;
    }
    // The bodies of these constructs are read by BlockUntil, which skips line breaks and would run
    // past the end of the one-line If.
    if (ctx.singleLine && (w == "select" || w == "for" || w == "do" || w == "while"))
      Fail(t.pos, "'" + t.text + "' ist in einer einzeiligen If-Anweisung nicht erlaubt");
    if (w == "select") return SelectStatement(ctx);
    if (w == "for") return ForStatement(ctx);
    if (w == "do") return DoStatement(ctx);
    if (w == "while") return WhileStatement(ctx);
    if (w == "function" || w == "sub") Fail(t.pos, "'" + t.text + "' ist hier nicht erlaubt");
    if (w == "option") Fail(t.pos, "'Option' ist hier nicht erlaubt");
    // Asked before kReserved, because class and with are in both sets and would otherwise be
    // reported as merely unexpected. Words such as stop are in this set alone: an expression can
    // use them as names, but a statement cannot start with them.
    if (kUnsupportedStatements.count(w)) Fail(t.pos, "'" + t.text + "' wird nicht unterstützt");
    if (kReserved.count(w)) Fail(t.pos, "unerwartetes '" + t.text + "'");
    return CallOrAssign(ctx, false);
  }

  void SkipToStatementEnd(const Context& ctx)
  {
    int depth = 0;
    // Inside parentheses an Else does not stop the skipping, but a separator does at any depth, so
    // an unclosed parenthesis cannot swallow the next statement.
    while (!(depth == 0 && AtStatementEnd(ctx)) && Peek().kind != Token::End && Peek().kind != Token::Separator) {
      if (IsOp("(")) ++depth;
      if (IsOp(")")) --depth;
      Next();
    }
  }

  // Dim a() sets isArray and leaves bounds empty, Dim a(2, 3) collects two expressions. ReDim
  // demands at least one bound for each item.
  StmtPtr DimStatement(bool redim)
  {
    StmtPtr s = NewStmt(redim ? Stmt::ReDim : Stmt::Dim, Peek().pos);
    Next();
    if (redim && IsWord("preserve")) {
      s->preserve = true;
      Next();
    }
    for (;;) {
      DimItem item;
      std::tie(item.name, item.display) = Name();
      if (IsOp("(")) {
        item.isArray = true;
        Next();
        if (!IsOp(")")) {
          for (;;) {
            item.bounds.push_back(Expression());
            if (!IsOp(",")) break;
            Next();
          }
        }
        ExpectOp(")");
      }
      if (redim && item.bounds.empty()) Fail(Peek().pos, "'(' erwartet");
      s->items.push_back(std::move(item));
      if (!IsOp(",")) break;
      Next();
    }
    return s;
  }

  StmtPtr ConstStatement()
  {
    StmtPtr s = NewStmt(Stmt::Const, Peek().pos);
    Next();
    for (;;) {
      DimItem item;
      std::tie(item.name, item.display) = Name();
      ExpectOp("=");
      // For a constant, bounds carries its value as the single entry.
      item.bounds.push_back(Expression());
      s->items.push_back(std::move(item));
      if (!IsOp(",")) break;
      Next();
    }
    return s;
  }

  // An enclosing loop of the right kind is enough, so Exit For is accepted from a Do inside a For.
  // While raises neither depth, so Exit Do inside a While needs a Do around it.
  StmtPtr ExitStatement(const Context& ctx)
  {
    StmtPtr s = NewStmt(Stmt::Exit, Peek().pos);
    Next();
    const Token& t = Peek();
    if (IsWord("function") && ctx.proc == ProcKind::Function) s->exitKind = Stmt::ExitFunction;
    else if (IsWord("sub") && ctx.proc == ProcKind::Sub) s->exitKind = Stmt::ExitSub;
    else if (IsWord("for") && ctx.forDepth > 0) s->exitKind = Stmt::ExitFor;
    else if (IsWord("do") && ctx.doDepth > 0) s->exitKind = Stmt::ExitDo;
    else if (IsWord("function") || IsWord("sub") || IsWord("for") || IsWord("do"))
      Fail(t.pos, "'Exit " + t.text + "' steht außerhalb von '" + t.text + "'");
    else Fail(t.pos, "'Function', 'Sub', 'For' oder 'Do' erwartet");
    Next();
    return s;
  }

  StmtPtr IfStatement(const Context& ctx)
  {
    StmtPtr s = NewStmt(Stmt::If, Peek().pos);
    Next();
    IfBranch first;
    first.condition = Expression();
    ExpectWord("then", "Then");
    // A line end behind Then opens a block, a colon does not. Comments leave no token, so one
    // behind Then does not change the form.
    const bool block = Peek().kind == Token::End || (Peek().kind == Token::Separator && Peek().text == "\n");
    if (block && ctx.singleLine) Fail(Peek().pos, "Anweisung erwartet");
    if (!block) {
      Context line = ctx;
      line.singleLine = true;
      first.body = SingleLine(line);
      s->branches.push_back(std::move(first));
      // In If a Then If b Then c Else d the inner If gets here first, so the Else belongs to it.
      if (IsWord("else")) {
        Next();
        s->hasElse = true;
        s->elseBody = SingleLine(line);
      }
      return s;
    }
    first.body = BlockUntil(ctx, {"elseif", "else", "end"}, "End If");
    s->branches.push_back(std::move(first));
    for (;;) {
      if (IsWord("elseif")) {
        Next();
        IfBranch b;
        b.condition = Expression();
        ExpectWord("then", "Then");
        EndOfStatement();
        b.body = BlockUntil(ctx, {"elseif", "else", "end"}, "End If");
        s->branches.push_back(std::move(b));
      } else if (IsWord("else")) {
        Next();
        s->hasElse = true;
        // With end as the only closing word, a further ElseIf or Else reaches Statement and is
        // refused as reserved.
        s->elseBody = BlockUntil(ctx, {"end"}, "End If");
      } else {
        Next();
        ExpectWord("if", "End If");
        return s;
      }
    }
  }

  // The statements of a one-line If or Else: separated by ":", up to the line end or Else.
  Block SingleLine(const Context& ctx)
  {
    NestingGuard guard(*this, Peek().pos);
    Block block;
    for (;;) {
      if (Peek().kind == Token::Separator && Peek().text == ":") {
        Next();
        continue;
      }
      // The closing token is left unread, so that IfStatement can see whether an Else follows.
      if (Peek().kind == Token::End || (Peek().kind == Token::Separator) || IsWord("else")) return block;
      block.push_back(Statement(ctx));
      if (!AtStatementEnd(ctx)) Fail(Peek().pos, "Ende der Anweisung erwartet");
    }
  }

  StmtPtr SelectStatement(const Context& ctx)
  {
    StmtPtr s = NewStmt(Stmt::Select, Peek().pos);
    Next();
    ExpectWord("case", "Case");
    s->value = Expression();
    EndOfStatement();
    SkipSeparators();
    while (IsWord("case")) {
      Next();
      if (IsWord("else")) {
        Next();
        s->hasElse = true;
        // Reads up to End Select, so a Case behind Case Else is refused by Statement.
        s->elseBody = BlockUntil(ctx, {"end"}, "End Select");
        break;
      }
      CaseBranch c;
      for (;;) {
        c.values.push_back(Expression());
        if (!IsOp(",")) break;
        Next();
      }
      c.body = BlockUntil(ctx, {"case", "end"}, "End Select");
      s->cases.push_back(std::move(c));
    }
    if (!IsWord("end")) Fail(Peek().pos, s->cases.empty() && !s->hasElse ? "'Case' erwartet" : "'End Select' erwartet");
    Next();
    ExpectWord("select", "End Select");
    return s;
  }

  StmtPtr ForStatement(const Context& ctx)
  {
    StmtPtr s = NewStmt(Stmt::For, Peek().pos);
    Next();
    if (IsWord("each")) Fail(Peek().pos, "'For Each' wird nicht unterstützt");
    std::tie(s->name, s->display) = Name();
    ExpectOp("=");
    s->value = Expression();
    ExpectWord("to", "To");
    s->limit = Expression();
    if (IsWord("step")) {
      Next();
      s->step = Expression();
    }
    EndOfStatement();
    Context inner = ctx;
    ++inner.forDepth;
    s->body = BlockUntil(inner, {"next"}, "Next");
    Next();
    // The name behind Next may be left out, but if present it has to be the loop variable.
    // Reserved words are left for EndOfStatement to refuse.
    if (Peek().kind == Token::Ident && !kReserved.count(Peek().lower)) {
      if (Peek().lower != s->name) Fail(Peek().pos, "'Next " + s->display + "' erwartet");
      Next();
    }
    return s;
  }

  StmtPtr DoStatement(const Context& ctx)
  {
    StmtPtr s = NewStmt(Stmt::Do, Peek().pos);
    Next();
    if (IsWord("while") || IsWord("until")) {
      s->preTest = IsWord("while") ? Stmt::TestWhile : Stmt::TestUntil;
      Next();
      s->preCondition = Expression();
    }
    EndOfStatement();
    Context inner = ctx;
    ++inner.doDepth;
    s->body = BlockUntil(inner, {"loop"}, "Loop");
    Next();
    if (IsWord("while") || IsWord("until")) {
      // A loop takes one condition: a test after Do rules out another after Loop.
      if (s->preTest != Stmt::NoTest) Fail(Peek().pos, "Ende der Anweisung erwartet");
      s->postTest = IsWord("while") ? Stmt::TestWhile : Stmt::TestUntil;
      Next();
      s->postCondition = Expression();
    }
    return s;
  }

  StmtPtr WhileStatement(const Context& ctx)
  {
    StmtPtr s = NewStmt(Stmt::While, Peek().pos);
    Next();
    s->value = Expression();
    EndOfStatement();
    s->body = BlockUntil(ctx, {"wend"}, "Wend");
    Next();
    return s;
  }

  // "name = value", "name(i) = value", "name args", "name(args)", "Call name(args)".
  StmtPtr CallOrAssign(const Context& ctx, bool viaCall)
  {
    const SourcePos pos = Peek().pos;
    auto [name, display] = Name();
    // Kept for going back, because name(a) and name (a) + b, c can only be told apart once the
    // closing parenthesis has been read.
    const std::size_t afterName = m_p;
    if (IsOp(".")) {
      StmtPtr s = NewStmt(Stmt::Unsupported, pos);
      s->display = display;
      while (IsOp(".")) {
        Next();
        s->display += "." + Peek().text;
        Next();
      }
      SkipToStatementEnd(ctx);
      return s;
    }
    ExprList args;
    bool parens = false;
    if (IsOp("(")) {
      parens = true;
      args = Arguments();
      if (IsOp(".")) {
        StmtPtr s = NewStmt(Stmt::Unsupported, pos);
        s->display = display + "(…)." + Peek(1).text;
        SkipToStatementEnd(ctx);
        return s;
      }
    }
    // The first = assigns and later ones compare, so a = b = c gets the comparison b = c as its
    // value. In a(1) = 2 the arguments already read become the indices.
    if (!viaCall && IsOp("=")) {
      Next();
      StmtPtr s = NewStmt(Stmt::Assign, pos);
      s->name = name;
      s->display = display;
      s->indices = std::move(args);
      s->value = Expression();
      return s;
    }
    StmtPtr s = NewStmt(Stmt::Call, pos);
    auto call = std::make_unique<Expr>();
    call->kind = Expr::Call;
    call->name = name;
    call->display = display;
    call->pos = pos;
    if (!parens && AtStatementEnd(ctx)) {
      // A bare name stays an Expr::Name, while name() becomes a Call without arguments, just as in
      // NamePrimary.
      call->kind = Expr::Name;
    } else if (parens && AtStatementEnd(ctx)) {
      call->args = std::move(args);
    } else if (!AtStatementEnd(ctx)) {
      if (viaCall) Fail(Peek().pos, "Ende der Anweisung erwartet");
      // Arguments without parentheses; a parenthesis after the name belongs to the first one.
      m_p = afterName;
      // For show (1) + 2, 3 this yields two arguments, (1) + 2 and 3; what Arguments read before
      // is dropped.
      for (;;) {
        call->args.push_back(Expression());
        if (!IsOp(",")) break;
        Next();
      }
    }
    s->value = std::move(call);
    return s;
  }

  ExprList Arguments()
  {
    NestingGuard guard(*this, Peek().pos);
    ExprList args;
    ExpectOp("(");
    if (!IsOp(")")) {
      // Each comma needs an expression behind it, so f(1,) is refused.
      for (;;) {
        args.push_back(Expression());
        if (!IsOp(",")) break;
        Next();
      }
    }
    ExpectOp(")");
    return args;
  }

  // ---- Expressions, lowest precedence first

  ExprPtr Expression()
  {
    NestingGuard guard(*this, Peek().pos);
    return Level(0);
  }

  // The binary levels: Xor, Or, And, (Not), comparisons, &, + -, Mod, \, * /.
  bool OpOfLevel(int level, BinaryOp& op) const
  {
    // Reports the operator without consuming it, so Level can ask twice at the same token. Level 3
    // has no entry because Not is a prefix, handled by NotLevel.
    const Token& t = Peek();
    auto word = [&](const char* w) { return t.kind == Token::Ident && t.lower == w; };
    auto sym = [&](const char* s) { return t.kind == Token::Op && t.text == s; };
    switch (level) {
      case 0: if (word("xor")) { op = BinaryOp::Xor; return true; } return false;
      case 1: if (word("or")) { op = BinaryOp::Or; return true; } return false;
      case 2: if (word("and")) { op = BinaryOp::And; return true; } return false;
      case 4:
        if (sym("=")) op = BinaryOp::Eq;
        else if (sym("<>")) op = BinaryOp::Ne;
        else if (sym("<")) op = BinaryOp::Lt;
        else if (sym(">")) op = BinaryOp::Gt;
        else if (sym("<=")) op = BinaryOp::Le;
        else if (sym(">=")) op = BinaryOp::Ge;
        else return false;
        return true;
      case 5: if (sym("&")) { op = BinaryOp::Concat; return true; } return false;
      case 6:
        if (sym("+")) op = BinaryOp::Add;
        else if (sym("-")) op = BinaryOp::Sub;
        else return false;
        return true;
      case 7: if (word("mod")) { op = BinaryOp::Mod; return true; } return false;
      case 8: if (sym("\\")) { op = BinaryOp::IntDiv; return true; } return false;
      case 9:
        if (sym("*")) op = BinaryOp::Mul;
        else if (sym("/")) op = BinaryOp::Div;
        else return false;
        return true;
      default: return false;
    }
  }

  // Operands come from the next higher level, which makes higher levels bind tighter. In 1 + 2 *
  // 3, level 6 takes the 1 and the +, and its second operand returns from level 7 with 2 * 3
  // complete.
  ExprPtr Level(int level)
  {
    if (level == 3) return NotLevel();
    if (level == 10) return UnaryLevel();
    ExprPtr first = Level(level + 1);
    BinaryOp op;
    if (!OpOfLevel(level, op)) return first;
    // A flat list instead of nested pairs: 1 - 2 - 3 gives three operands and two ops. However
    // long the chain, it adds no nesting depth.
    auto chain = std::make_unique<Expr>();
    chain->kind = Expr::Chain;
    chain->pos = first->pos;
    chain->operands.push_back(std::move(first));
    while (OpOfLevel(level, op)) {
      Next();
      chain->ops.push_back(op);
      chain->operands.push_back(Level(level + 1));
    }
    return chain;
  }

  ExprPtr NotLevel()
  {
    // Not binds looser than the comparisons, so Not a = b negates the whole comparison.
    if (!IsWord("not")) return Level(4);
    return Unary(UnaryOp::Not, &Parser::NotLevel);
  }

  ExprPtr UnaryLevel()
  {
    // The sign stays outside the power: -2 ^ 2 is the negation of 2 ^ 2.
    if (!IsOp("-") && !IsOp("+")) return PowerLevel();
    return Unary(IsOp("-") ? UnaryOp::Neg : UnaryOp::Plus, &Parser::UnaryLevel);
  }

  // The operator at the current token in front of what operand reads (which may start with
  // the operator again).
  ExprPtr Unary(UnaryOp op, ExprPtr (Parser::*operand)())
  {
    // Counted here because a row of signs or Nots recurses without passing through Expression.
    NestingGuard guard(*this, Peek().pos);
    auto e = std::make_unique<Expr>();
    e->kind = Expr::Unary;
    e->unary = op;
    e->pos = Peek().pos;
    Next();
    e->operands.push_back((this->*operand)());
    return e;
  }

  ExprPtr PowerLevel()
  {
    ExprPtr first = Primary();
    if (!IsOp("^")) return first;
    auto chain = std::make_unique<Expr>();
    chain->kind = Expr::Chain;
    chain->pos = first->pos;
    chain->operands.push_back(std::move(first));
    while (IsOp("^")) {
      Next();
      chain->ops.push_back(BinaryOp::Pow);
      chain->operands.push_back(PowerOperand());
    }
    return chain;
  }

  // The exponent may carry its own sign: 2 ^ -1.
  ExprPtr PowerOperand()
  {
    // Stops before a further ^, so 2 ^ -1 ^ 3 stays one chain with the operands 2, -1 and 3.
    if (!IsOp("-") && !IsOp("+")) return Primary();
    return Unary(IsOp("-") ? UnaryOp::Neg : UnaryOp::Plus, &Parser::PowerOperand);
  }

  ExprPtr Primary()
  {
    const Token& t = Peek();
    auto e = std::make_unique<Expr>();
    e->pos = t.pos;
    switch (t.kind) {
      case Token::Number:
        e->value = Value::FromNumber(t.number);
        Next();
        return e;
      case Token::String:
        e->value = Value::FromString(t.text);
        Next();
        return e;
      case Token::Op:
        if (t.text == "(") {
          // Parentheses leave no node of their own; the grouping survives because the inner tree
          // becomes a single operand.
          NestingGuard guard(*this, t.pos);
          Next();
          ExprPtr inner = Expression();
          ExpectOp(")");
          return inner;
        }
        break;
      case Token::Ident: return NamePrimary(std::move(e));
      default: break;
    }
    Fail(t.pos, "Ausdruck erwartet");
  }

  ExprPtr NamePrimary(ExprPtr e)
  {
    const Token& t = Peek();
    if (t.lower == "true" || t.lower == "false") {
      e->value = Value::FromBool(t.lower == "true");
      Next();
      return e;
    }
    if (t.lower == "empty") {
      Next();
      return e;
    }
    if (t.lower == "nothing" || t.lower == "null" || t.lower == "new") {
      // Accepted as syntax but marked Unsupported. The class name behind New is consumed as well,
      // or it would be taken for stray text.
      e->kind = Expr::Unsupported;
      e->display = t.text;
      Next();
      if (t.lower == "new" && Peek().kind == Token::Ident) Next();
      return e;
    }
    if (kReserved.count(t.lower)) Fail(t.pos, "Ausdruck erwartet");
    e->name = t.lower;
    e->display = t.text;
    Next();
    e->kind = Expr::Name;
    // a(1) becomes a Call whether a is an array or a function, since the text alone does not tell.
    if (IsOp("(")) {
      e->kind = Expr::Call;
      e->args = Arguments();
    }
    if (IsOp(".")) {
      e->kind = Expr::Unsupported;
      while (IsOp(".")) {
        Next();
        if (Peek().kind != Token::Ident) Fail(Peek().pos, "Name erwartet");
        e->display += "." + Next().text;
        // Checked for syntax and then dropped, so a.b(1).c is displayed as a.b.c.
        if (IsOp("(")) Arguments();
      }
    }
    return e;
  }

  std::vector<Token> m_t;
  std::size_t m_p = 0;
  int m_nesting = 0;
};

}  // namespace

std::shared_ptr<Unit> ParseUnit(std::string_view code)
{
  // The lexer has finished before the parser starts, and tokens hold copies of their text, so the
  // parser does not look at code again.
  Parser parser(Lexer(code).Run());
  return parser.WholeUnit();
}

ExprPtr ParseExpression(std::string_view text)
{
  Parser parser(Lexer(text).Run());
  return parser.WholeExpression();
}

}  // namespace vospa
