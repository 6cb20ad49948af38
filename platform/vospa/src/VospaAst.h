// The parsed form of script code: expressions, statements, procedures and the unit of one load.
#pragma once

#include "VospaValue.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vospa {

// A place in loaded code (1-based); 0 and 0 outside it.
struct SourcePos {
  int line = 0;
  int column = 0;
};

enum class BinaryOp { Pow, Mul, Div, IntDiv, Mod, Add, Sub, Concat, Eq, Ne, Lt, Gt, Le, Ge, And, Or, Xor };
enum class UnaryOp { Neg, Plus, Not };

struct Expr;
using ExprPtr = std::unique_ptr<Expr>;
using ExprList = std::vector<ExprPtr>;

struct Expr {
  enum Kind {
    Literal,      // value
    Name,         // name: a variable, or a function called without parentheses
    Call,         // name(args): a call, or an array element
    Unsupported,  // an object member, Nothing, New: refused when evaluated
    Unary,        // op, operands[0]
    Chain         // operands[0] then ops[i] with operands[i + 1], left to right
  };
  Kind kind = Literal;
  Value value;
  std::string name;     // lower case
  std::string display;  // as written
  ExprList args;
  UnaryOp unary = UnaryOp::Neg;
  std::vector<BinaryOp> ops;
  ExprList operands;
  SourcePos pos;
};

struct Stmt;
using StmtPtr = std::unique_ptr<Stmt>;
using Block = std::vector<StmtPtr>;

struct DimItem {
  std::string name, display;
  bool isArray = false;  // written with parentheses
  ExprList bounds;       // upper bounds; none for a dynamic array
};

struct IfBranch {
  ExprPtr condition;
  Block body;
};

struct CaseBranch {
  ExprList values;
  Block body;
};

struct Stmt {
  enum Kind { Dim, ReDim, Const, Assign, Call, If, Select, For, Do, While, Exit, Unsupported };
  enum ExitKind { ExitFunction, ExitSub, ExitFor, ExitDo };
  enum LoopTest { NoTest, TestWhile, TestUntil };
  Kind kind = Call;
  SourcePos pos;
  // Dim, ReDim (preserve), Const (items with one bound: the value)
  std::vector<DimItem> items;
  bool preserve = false;
  // Assign: target name(indices) = value; Call: the call expression
  std::string name, display;
  ExprList indices;
  ExprPtr value;
  // If: branches, then the else block; Select: value, cases, else block (hasElse)
  std::vector<IfBranch> branches;
  std::vector<CaseBranch> cases;
  Block elseBody;
  bool hasElse = false;
  // For: name = value To limit Step step; Do: pre and post tests; While: value
  ExprPtr limit, step;
  LoopTest preTest = NoTest, postTest = NoTest;
  ExprPtr preCondition, postCondition;
  Block body;
  ExitKind exitKind = ExitFunction;
};

struct Param {
  std::string name;
  bool byVal = false;
};

struct Proc {
  std::string name, display;
  bool isFunction = false;
  bool explicitVars = false;  // its unit said Option Explicit
  std::vector<Param> params;
  Block body;
  SourcePos pos;
};

// The code of one load: its procedures and its module-level statements.
struct Unit {
  std::vector<std::shared_ptr<Proc>> procs;
  Block statements;
  bool explicitVars = false;
};

}  // namespace vospa
